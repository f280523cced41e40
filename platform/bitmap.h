#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/platform_error.h"

namespace platform {

class BitmapError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A device-independent bitmap read from a BMP file: 1, 4 and 8 bits with a palette, or 24 bits.
// The file is outside input: every size, offset and count in its headers is checked against the
// file before anything is allocated or read, and a file that fails a check is rejected with a
// BitmapError, never partly trusted. A bitmap wider or higher than max_dimension is refused from
// its headers alone, before its pixels take any memory.
class Bitmap {
public:
    static constexpr int max_dimension = 4096;

    static Bitmap read_file(const std::string& path);
    static Bitmap parse(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    int bits_per_pixel() const { return bits_per_pixel_; }
    const std::vector<Colour>& palette() const { return palette_; }
    // Row 0 is the top row, whatever the file's row order.
    Colour pixel(int x, int y) const;

private:
    Bitmap() = default;
    int width_ = 0;
    int height_ = 0;
    int bits_per_pixel_ = 0;
    std::vector<Colour> palette_;
    std::vector<Colour> pixels_;
};

}  // namespace platform
