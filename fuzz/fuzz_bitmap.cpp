// The logo bitmap: any bytes are either rejected with BitmapError or give a bitmap whose sizes
// lie within bounds, whose palette fits its depth, and whose every pixel is the one a second
// reading of the bytes finds.
#include "platform/bitmap.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::uint32_t le(std::string_view b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return value;
}

platform::Colour expected_pixel(std::string_view b, platform::Bitmap const& bitmap, int x, int y)
{
    int const bpp = bitmap.bits_per_pixel();
    bool const top_down = static_cast<std::int32_t>(le(b, 22, 4)) < 0;
    std::size_t const row = static_cast<std::size_t>(top_down ? y : bitmap.height() - 1 - y);
    std::size_t const stride = (static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bpp) + 31) / 32 * 4;
    std::size_t const line = le(b, 10, 4) + row * stride;
    if (bpp == 24) {
        std::size_t const at = line + 3 * static_cast<std::size_t>(x);
        return {static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
            static_cast<std::uint8_t>(b[at])};
    }
    std::size_t const bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp);
    unsigned const byte = static_cast<unsigned char>(b[line + bit / 8]);
    unsigned const index = (byte >> (8 - static_cast<unsigned>(bpp) - bit % 8)) & ((1u << bpp) - 1);
    FUZZ_CHECK(index < bitmap.palette().size());
    return bitmap.palette()[index];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    try {
        auto const bitmap = platform::Bitmap::parse(bytes);
        int const bpp = bitmap.bits_per_pixel();
        FUZZ_CHECK(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24);
        FUZZ_CHECK(bitmap.width() >= 1 && bitmap.width() <= platform::Bitmap::max_dimension);
        FUZZ_CHECK(bitmap.height() >= 1 && bitmap.height() <= platform::Bitmap::max_dimension);
        if (bpp == 24)
            FUZZ_CHECK(bitmap.palette().empty());
        else
            FUZZ_CHECK(!bitmap.palette().empty() && bitmap.palette().size() <= (1u << bpp));
        // Every pixel stands in the file, so their count is bounded by the input's bits.
        FUZZ_CHECK(static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height())
                * static_cast<std::size_t>(bpp)
            <= size * 8);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                FUZZ_CHECK(bitmap.pixel(x, y) == expected_pixel(bytes, bitmap, x, y));
        for (auto [x, y] :
            {std::pair{-1, 0}, std::pair{0, -1}, std::pair{bitmap.width(), 0}, std::pair{0, bitmap.height()}}) {
            bool refused = false;
            try {
                (void)bitmap.pixel(x, y);
            } catch (platform::PlatformError const&) {
                refused = true;
            }
            FUZZ_CHECK(refused);
        }
    } catch (platform::BitmapError const&) {
        // Rejected whole: nothing else to hold.
    }
    return 0;
}
