#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform::fltk {

// A bitmap as FLTK draws it: rows top first, three bytes per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};
std::shared_ptr<const RgbImage> rgb_image(const Bitmap& bitmap);

// The primitives of a window's drawing, drawn at once on FLTK's current device.
void paint_text(Point at, const std::string& utf8, const LogFont& font, Colour colour = {});
// The same with each character at its offset from at.x (one offset a character).
void paint_placed_text(
    Point at, const std::string& utf8, const LogFont& font, Colour colour, const std::vector<int>& offsets);
void paint_line(Point from, Point to, Colour colour, int width);
void paint_image(Point at, const RgbImage& image);

// A device that measures text with the FLTK fonts that stand for the logical ones.
class MeasuringSurface : public Surface {
public:
    TextMetric text_metrics(const LogFont& font) const override;
    int text_width(const LogFont& font, std::string_view text) const override;
};

// One window's client area. FLTK draws a window only from inside its own draw(), while the
// core paints whenever it likes; so the surface keeps what was painted since the last erase of
// the whole area, and the window replays it when FLTK draws.
class ScreenSurface : public MeasuringSurface {
public:
    // changed: the surface's content changed and its window must be drawn again.
    explicit ScreenSurface(std::function<void()> changed)
        : changed_(std::move(changed))
    {
    }

    int capability(int index) const override;
    void draw_text(Point at, std::string_view text, const LogFont& font) override;
    void draw_coloured_text(Point at, std::string_view text, const LogFont& font, Colour colour) override;
    void draw_placed_text(
        Point at, std::string_view text, const LogFont& font, Colour colour, const std::vector<int>& offsets) override;
    void fill_rect(const Rect& rect, Colour colour) override;
    void draw_line(Point from, Point to, const Pen& pen) override;
    void draw_bitmap(Point at, const Bitmap& bitmap) override;
    void erase(const Rect& rect) override;

    // Draws the content with its origin at (x, y) of the current FLTK window; background is
    // the colour an erase fills with.
    void replay(int x, int y, Colour background) const;
    bool empty() const { return ops_.empty(); }

private:
    struct Op {
        enum class Kind { text, line, image, fill, coloured_fill };
        Kind kind = Kind::text;
        Point at;
        Point to;
        std::string text;
        LogFont font;
        Colour colour;
        int width = 1;
        std::shared_ptr<const RgbImage> image;
        // A placed text's offsets, one a character; empty for a text drawn as FLTK advances.
        std::vector<int> offsets;
    };
    void add(Op op);

    std::function<void()> changed_;
    std::vector<Op> ops_;
};

}  // namespace platform::fltk
