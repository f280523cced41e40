/*
 * Builds BMP files in memory with make_bmp and checks that Bitmap::parse and Bitmap::read_file
 * return their size, depth, palette and pixels, top row first, at 1, 4, 8 and 24 bits in either
 * row order. A good file with one header field spoiled must raise BitmapError, as must a side
 * above 4096 pixels or headers that promise more pixels than follow. The last test draws a bitmap
 * on a page of the headless backend's printer and reads back the recorded operation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/bitmap.h"
#include "platform/print_dialog.h"

namespace platform::testing {
namespace {

// Writes the low 16 bits of v little-endian at at and at + 1; s must already be that long, since
// operator[] grows nothing.
void put16(std::string& s, std::size_t at, std::uint32_t v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::size_t at, std::uint32_t v)
{
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
}

// A BMP file: width x height, bpp bits, the given palette, rows of pixel values (palette index or
// 0xRRGGBB), top row first in rows; stored bottom-up unless top_down.
std::string make_bmp(int width, int height, int bpp, const std::vector<Colour>& palette,
    const std::vector<std::vector<std::uint32_t>>& rows, bool top_down = false)
{
    // Each row is padded to whole 4-byte words: 3 pixels of 4 bits are 12 bits, (12 + 31) / 32 = 1
    // word, 4 bytes; 3 pixels of 24 bits are 72 bits, 3 words, 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    // Pixel data starts right after the 14-byte file header, the 40-byte info header and 4 bytes
    // per palette entry; an 8-bit file with two colours starts at 62.
    const std::size_t offset = 14 + 40 + 4 * palette.size();
    std::string s(offset + stride * static_cast<std::size_t>(height), '\0');
    s[0] = 'B';
    s[1] = 'M';
    put32(s, 2, static_cast<std::uint32_t>(s.size()));
    put32(s, 10, static_cast<std::uint32_t>(offset));
    put32(s, 14, 40);
    put32(s, 18, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored top first; -2 is written as its two's complement,
    // 0xFFFFFFFE.
    put32(s, 22, static_cast<std::uint32_t>(top_down ? -height : height));
    put16(s, 26, 1);
    put16(s, 28, static_cast<std::uint32_t>(bpp));
    put32(s, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        s[54 + 4 * i] = static_cast<char>(palette[i].blue);
        s[54 + 4 * i + 1] = static_cast<char>(palette[i].green);
        s[54 + 4 * i + 2] = static_cast<char>(palette[i].red);
    }
    for (int y = 0; y < height; ++y) {
        // rows holds the top row first, so in a bottom-up file of height 2 the top row y = 0 goes
        // to file row 1.
        const int file_row = top_down ? y : height - 1 - y;
        const std::size_t line = offset + stride * static_cast<std::size_t>(file_row);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (bpp == 24) {
                // Stored blue, green, red: 0xFF0000 is red and gives the bytes 00 00 FF.
                s[line + 3 * x] = static_cast<char>(v & 0xFF);
                s[line + 3 * x + 1] = static_cast<char>((v >> 8) & 0xFF);
                s[line + 3 * x + 2] = static_cast<char>((v >> 16) & 0xFF);
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bpp;
                // Packed pixels fill each byte from its high bits: at 4 bits, x = 1 gets shift 8 -
                // 4 - 4 = 0, the low nibble; at 1 bit, x = 2 gets shift 5. v must fit in bpp bits,
                // since it is ORed in unmasked.
                const unsigned shift = 8 - bpp - bit % 8;
                s[line + bit / 8] = static_cast<char>(static_cast<unsigned char>(s[line + bit / 8]) | (v << shift));
            }
        }
    }
    return s;
}

const Colour black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};

TEST(BitmapTest, ReadsEveryDepthWithItsPaletteAndRowOrder)
{
    struct Case {
        int bpp;
        std::vector<Colour> palette;
        std::vector<std::vector<std::uint32_t>> rows;
        bool top_down;
        std::vector<std::vector<Colour>> expected;
    };
    // Every case is 3 by 2 pixels; the 8-bit case is stored top-down and the rest bottom-up, and
    // expected lists the top row first, as rows does.
    const std::vector<Case> cases = {
        {1, {black, white}, {{1, 0, 1}, {0, 1, 0}}, false, {{white, black, white}, {black, white, black}}},
        {4, {black, red, blue}, {{2, 1, 0}, {0, 0, 2}}, false, {{blue, red, black}, {black, black, blue}}},
        {8, {black, red, blue, white}, {{3, 2, 1}, {1, 2, 3}}, true, {{white, blue, red}, {red, blue, white}}},
        {24, {}, {{0xFF0000, 0x0000FF, 0xFFFFFF}, {0, 0xFF0000, 0}}, false, {{red, blue, white}, {black, red, black}}},
    };
    for (const Case& c : cases) {
        const Bitmap bitmap = Bitmap::parse(make_bmp(3, 2, c.bpp, c.palette, c.rows, c.top_down));
        EXPECT_EQ(bitmap.width(), 3);
        EXPECT_EQ(bitmap.height(), 2);
        EXPECT_EQ(bitmap.bits_per_pixel(), c.bpp);
        EXPECT_EQ(bitmap.palette().size(), c.palette.size());
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(bitmap.pixel(x, y), c.expected[y][x]) << c.bpp << " bits at " << x << "," << y;
            }
        }
    }
}

TEST(BitmapTest, ADamagedOrHostileFileIsRejected)
{
    // A 3 by 2, 8-bit file with two colours: rows of 4 bytes, data at 62, 70 bytes in all; each
    // case below spoils it in one way.
    const std::string good = make_bmp(3, 2, 8, {black, white}, {{0, 1, 0}, {1, 0, 1}});
    ASSERT_NO_THROW(Bitmap::parse(good));
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto with = [&](std::size_t at, std::uint32_t v, bool sixteen = false) {
        std::string s = good;
        sixteen ? put16(s, at, v) : put32(s, at, v);
        return s;
    };
    // Fields by offset: 10 data offset, 14 header size, 18 width, 22 height, 26 planes, 28 bits
    // per pixel, 30 compression, 46 palette count. 0xFFFFFFFF as a signed width is -1, 0x80000000
    // is a height whose negation does not fit in 32 bits, and 200 entries end at byte 854, past
    // the data at 62.
    const Case cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 30)},
        {"truncated pixels", good.substr(0, good.size() - 3)},
        {"signature", "XM" + good.substr(2)},
        {"core header", with(14, 12)},
        {"header size beyond file", with(14, 124)},
        {"huge width", with(18, 100000)},
        {"zero width", with(18, 0)},
        {"negative width", with(18, 0xFFFFFFFF)},
        {"huge height", with(22, 0x7FFFFFFF)},
        {"most negative height", with(22, 0x80000000)},
        {"zero height", with(22, 0)},
        {"planes", with(26, 2, true)},
        {"16 bits", with(28, 16, true)},
        {"32 bits", with(28, 32, true)},
        {"run-length compression", with(30, 1)},
        {"palette larger than the depth allows", with(46, 257)},
        {"palette over the pixel data", with(46, 200)},
        {"data offset beyond the file", with(10, 0xFFFFFFF0)},
        {"data offset inside the headers", with(10, 20)},
        {"pixel outside the palette", make_bmp(1, 1, 8, {black, white}, {{7}})},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Bitmap::parse(c.bytes), BitmapError) << c.what;
    }
}

TEST(BitmapTest, AMissingFileIsAnError)
{
    EXPECT_THROW(Bitmap::read_file("/nonexistent/zavologo.bmp"), BitmapError);
    const auto path = std::filesystem::temp_directory_path() / "platform_bitmap_test.bmp";
    {
        // The stream is scoped so it is closed, and its bytes written, before read_file opens the
        // file.
        std::ofstream out(path, std::ios::binary);
        const std::string bmp = make_bmp(2, 1, 24, {}, {{0xFF0000, 0x0000FF}});
        out.write(bmp.data(), static_cast<std::streamsize>(bmp.size()));
    }
    const Bitmap logo = Bitmap::read_file(path.string());
    EXPECT_EQ(logo.pixel(1, 0), blue);
    // x = 2 is past a width of 2; an out-of-range pixel raises PlatformError, not BitmapError.
    EXPECT_THROW(logo.pixel(2, 0), PlatformError);
    std::filesystem::remove(path);
}

// A logo is at most 4096 pixels wide and high; a larger one is refused from its headers, and a file
// that claims more than it holds is refused before its pixels are read.
TEST(BitmapTest, ABitmapAbove4096PixelsIsRefused)
{
    const auto path = std::filesystem::temp_directory_path() / "platform_bitmap_size_test.bmp";
    auto write = [&path](const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    // Each side is accepted at 4096 and refused at 4097; at 1 bit a row of 4096 pixels is 512
    // bytes.
    const struct {
        int width;
        int height;
        bool accepted;
    } cases[] = {{4096, 1, true}, {4097, 1, false}, {1, 4096, true}, {1, 4097, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        write(make_bmp(c.width, c.height, 1, {black, white},
            std::vector<std::vector<std::uint32_t>>(
                static_cast<std::size_t>(c.height), std::vector<std::uint32_t>(static_cast<std::size_t>(c.width)))));
        if (c.accepted) {
            EXPECT_EQ(Bitmap::read_file(path.string()).width(), c.width);
        } else {
            EXPECT_THROW(Bitmap::read_file(path.string()), BitmapError);
        }
    }
    // The headers of 4096 x 4096 pixels of 24 bits, and nothing after them.
    std::string headers = make_bmp(1, 1, 24, {}, {{0}}).substr(0, 54);
    // The first 54 bytes of a 1 by 1, 24-bit file are its headers alone, as it has no palette;
    // raising both sides to 4096 claims 48 MiB of pixels that are not there.
    put32(headers, 18, 4096);
    put32(headers, 22, 4096);
    write(headers);
    EXPECT_THROW(Bitmap::read_file(path.string()), BitmapError);
    std::filesystem::remove(path);
}

using BitmapDrawingTest = HeadlessTest;

TEST_F(BitmapDrawingTest, ABitmapIsDrawnUnscaledAtItsPlace)
{
    backend().answer_print_dialog(true);
    const Bitmap logo = Bitmap::parse(make_bmp(3, 2, 4, {black, red}, {{1, 0, 1}, {0, 1, 0}}));
    PrintDialog dialog;
    ASSERT_TRUE(dialog.show(nullptr));
    PrinterDc* printer = dialog.dc();
    printer->start_document("KORVANDE");
    printer->start_page();
    // Drawn at (140, 50); the recorded operation ends at (143, 52), the bitmap's 3 by 2 pixels
    // added, so nothing was scaled.
    printer->draw_bitmap(logo, 140, 50);
    printer->end_document();
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    ASSERT_EQ(backend().print_jobs()[0].pages.size(), 1u);
    ASSERT_FALSE(backend().print_jobs()[0].pages[0].ops.empty());
    const auto& op = backend().print_jobs()[0].pages[0].ops[0];
    EXPECT_EQ(op.kind, headless::DrawOp::Kind::bitmap);
    EXPECT_EQ(op.at, (Point{140, 50}));
    EXPECT_EQ(op.to, (Point{143, 52}));
}

}  // namespace
}  // namespace platform::testing
