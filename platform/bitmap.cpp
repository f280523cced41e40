/*
 * Reads uncompressed 1, 4, 8 and 24-bit BMP files into a Bitmap of colours, stored with the top
 * row first. read_file reads only the headers, lets read_layout check them and find where the
 * pixel rows end, and then reads just that many bytes. parse checks the layout again against the
 * whole buffer, then decodes the palette and the pixels. Every rejection throws BitmapError.
 */
#include "platform/bitmap.h"

#include <fstream>

namespace platform {

namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t bi_rgb = 0;
// 256 MiB: the largest end of pixel data that read_file will read.
constexpr std::uint64_t max_file_size = 256u * 1024u * 1024u;

// The value is little-endian, the lowest byte first. Callers keep at + 3 inside the buffer.
std::uint32_t read_u32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]))
        | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8
        | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16
        | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t read_u16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::int32_t read_i32(std::string_view b, std::size_t at)
{
    const std::uint32_t u = read_u32(b, at);
    // Converts to a signed value without a narrowing cast. For 0xFFFFFFFF, ~u is 0, which gives
    // -1. For 0x80000000, ~u is 0x7FFFFFFF, which gives the minimum int32.
    return u <= 0x7FFFFFFFu ? static_cast<std::int32_t>(u) : -static_cast<std::int32_t>(~u) - 1;
}

[[noreturn]] void reject(const std::string& why) { throw BitmapError("bitmap rejected: " + why); }

// 54 bytes: the file header plus the 40-byte info header, which covers every field read_layout
// reads (the last one ends at byte 49).
constexpr std::size_t headers_size = file_header_size + 40;

// What the headers say of the bitmap, checked against the limits. It needs the first
// headers_size bytes only, so that a bitmap too large is refused before its bytes are read.
struct Layout {
    std::uint64_t data_offset = 0;
    std::uint32_t info_size = 0;
    std::uint32_t colours_used = 0;
    int width = 0;
    int height = 0;
    bool top_down = false;
    std::uint16_t bits_per_pixel = 0;
    std::uint64_t stride = 0;

    std::uint64_t palette_offset() const { return file_header_size + info_size; }
    std::uint64_t data_size() const { return stride * static_cast<std::uint64_t>(height); }
    // Where the bitmap's bytes end: the last of its pixel rows.
    std::uint64_t end() const { return data_offset + data_size(); }
};

Layout read_layout(std::string_view b)
{
    if (b.size() < headers_size)
        reject("file shorter than its headers");
    if (b[0] != 'B' || b[1] != 'M')
        reject("signature");
    Layout layout;
    layout.data_offset = read_u32(b, 10);
    layout.info_size = read_u32(b, 14);
    // The Windows 3 header and its two later extensions; the older OS/2 core header is not used.
    if (layout.info_size != 40 && layout.info_size != 108 && layout.info_size != 124)
        reject("header size");
    const std::int32_t width = read_i32(b, 18);
    const std::int32_t raw_height = read_i32(b, 22);
    const std::uint16_t planes = read_u16(b, 26);
    layout.bits_per_pixel = read_u16(b, 28);
    const std::uint32_t compression = read_u32(b, 30);
    layout.colours_used = read_u32(b, 46);
    if (planes != 1)
        reject("plane count");
    const std::uint16_t bpp = layout.bits_per_pixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24)
        reject("bit depth");
    if (compression != bi_rgb)
        reject("compression");
    if (width < 1 || width > Bitmap::max_dimension)
        reject("width");
    // A negative height marks rows stored from the top down.
    if (raw_height == 0 || raw_height < -Bitmap::max_dimension || raw_height > Bitmap::max_dimension)
        reject("height");
    layout.width = width;
    layout.top_down = raw_height < 0;
    layout.height = layout.top_down ? -raw_height : raw_height;
    // Each row is padded to a multiple of 4 bytes. Width 10 at 4 bpp gives 40 bits, so (40+31)/32
    // = 2 words, or 8 bytes. Width 3 at 24 bpp gives 72 bits, so 3 words, or 12 bytes.
    layout.stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    return layout;
}

}  // namespace

Bitmap Bitmap::read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BitmapError("bitmap file cannot be opened: " + path);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string bytes(headers_size, '\0');
    // A failed tellg gives a negative size. This is reported the same way as a short file.
    if (size < 0 || !in.read(bytes.data(), static_cast<std::streamsize>(headers_size)))
        reject("file shorter than its headers");
    // The headers are checked before anything else is read, and only the bytes they place inside
    // the file and the limits are read then; anything after them is left.
    const std::uint64_t end = read_layout(bytes).end();
    // Both limits are checked before the buffer grows, so a header that claims a huge image
    // allocates nothing.
    if (end > static_cast<std::uint64_t>(size))
        reject("pixel data beyond the end of the file");
    if (end > max_file_size)
        reject("file size");
    if (end > headers_size) {
        bytes.resize(static_cast<std::size_t>(end));
        if (!in.read(bytes.data() + headers_size, static_cast<std::streamsize>(end - headers_size)))
            throw BitmapError("bitmap file cannot be read: " + path);
    }
    return parse(bytes);
}

Bitmap Bitmap::parse(std::string_view b)
{
    // The layout is read again because parse may be called directly on bytes that read_file never
    // saw.
    const Layout layout = read_layout(b);
    const std::uint32_t info_size = layout.info_size;
    if (file_header_size + info_size > b.size())
        reject("header beyond the end of the file");
    const int width = layout.width;
    const int height = layout.height;
    const bool top_down = layout.top_down;
    const std::uint16_t bpp = layout.bits_per_pixel;
    const std::uint32_t colours_used = layout.colours_used;
    const std::uint64_t data_offset = layout.data_offset;

    Bitmap bitmap;
    bitmap.width_ = width;
    bitmap.height_ = height;
    bitmap.bits_per_pixel_ = bpp;

    const std::uint64_t palette_offset = layout.palette_offset();
    if (bpp <= 8) {
        const std::uint32_t full = 1u << bpp;
        // A count of zero means the full palette for the depth. For example, 4 bpp gives 16
        // entries, or 64 bytes.
        const std::uint32_t count = colours_used == 0 ? full : colours_used;
        if (count > full)
            reject("palette count");
        const std::uint64_t palette_end = palette_offset + 4ull * count;
        // The palette must lie inside the buffer and end before the pixel data begins.
        if (palette_end > b.size() || palette_end > data_offset)
            reject("palette beyond its bounds");
        bitmap.palette_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = static_cast<std::size_t>(palette_offset + 4ull * i);
            // Each palette entry is stored as blue, green, red and one unused byte, so the first
            // three bytes are read in reverse.
            bitmap.palette_.push_back({static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                static_cast<std::uint8_t>(b[at])});
        }
    } else if (colours_used > 256) {
        reject("palette count");
    }

    if (data_offset < palette_offset)
        reject("pixel data overlaps the headers");
    const std::uint64_t stride = layout.stride;
    const std::uint64_t data_size = layout.data_size();
    // The check is written as a subtraction so that data_offset + data_size cannot overflow.
    // data_offset is known not to exceed the size by then.
    if (data_offset > b.size() || data_size > b.size() - data_offset)
        reject("pixel data beyond the end of the file");

    bitmap.pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Bottom-up files store the bottom row first. With height 4, file row 0 becomes row 3.
        const int target_row = top_down ? row : height - 1 - row;
        const std::size_t line = static_cast<std::size_t>(data_offset + stride * static_cast<std::uint64_t>(row));
        for (int x = 0; x < width; ++x) {
            Colour c;
            if (bpp == 24) {
                const std::size_t at = line + 3 * static_cast<std::size_t>(x);
                c = {static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                    static_cast<std::uint8_t>(b[at])};
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bpp;
                const auto byte = static_cast<unsigned char>(b[line + bit / 8]);
                // Pixels are packed from the high bit down. At 4 bpp, x = 3 is bit 12: byte 1 with
                // shift 0, which is the low nibble. At 1 bpp, x = 0 takes shift 7.
                const unsigned shift = 8 - bpp - static_cast<unsigned>(bit % 8);
                const unsigned index = (byte >> shift) & ((1u << bpp) - 1);
                // A palette given fewer entries than the depth allows can leave an index with no
                // colour, which rejects the file.
                if (index >= bitmap.palette_.size())
                    reject("pixel outside the palette");
                c = bitmap.palette_[index];
            }
            bitmap.pixels_[static_cast<std::size_t>(target_row) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(x)]
                = c;
        }
    }
    return bitmap;
}

Colour Bitmap::pixel(int x, int y) const
{
    // Out-of-range coordinates throw PlatformError rather than BitmapError.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw PlatformError("pixel outside the bitmap");
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace platform
