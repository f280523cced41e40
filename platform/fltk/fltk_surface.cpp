/*
 * Records what the core paints on a window as a list of drawing operations and replays them when
 * FLTK draws that window; the paint_ functions draw one primitive at once on FLTK's current device
 * and serve the replay. Each recorded operation calls the surface's change callback, so its window
 * is asked to draw again. Text is converted to UTF-8 and bitmaps to RGB bytes when recorded, so a
 * replay only draws. Measuring goes to the fltk_text functions with the same fonts the drawing
 * selects.
 */
#include "platform/fltk/fltk_surface.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cstddef>

#include "platform/bitmap.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/visible_text.h"
#include "platform/win32_constants.h"

namespace platform::fltk {

std::shared_ptr<const RgbImage> rgb_image(const Bitmap& bitmap)
{
    auto image = std::make_shared<RgbImage>();
    image->width = bitmap.width();
    image->height = bitmap.height();
    // The product is taken in size_t so that a large bitmap's byte count does not overflow int; a
    // 2 by 2 bitmap reserves 12 bytes.
    image->pixels.reserve(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const Colour c = bitmap.pixel(x, y);
            image->pixels.push_back(c.red);
            image->pixels.push_back(c.green);
            image->pixels.push_back(c.blue);
        }
    }
    return image;
}

void paint_text(Point at, const std::string& utf8, const LogFont& font, Colour colour)
{
    select_font(font);
    fl_color(colour.red, colour.green, colour.blue);
    // The point given is the top of the text cell: with at.y 10, a line height of 17 and a descent
    // of 4, the baseline is at 23.
    const int baseline = at.y + fl_height() - fl_descent();
    draw_visible_text(utf8, at.x, baseline);
    if (font.underline) {
        // The underline spans the rounded advance, one pixel below the baseline, ending on the
        // text's last pixel column.
        const int width = static_cast<int>(text_advance(utf8) + 0.5);
        fl_line(at.x, baseline + 1, at.x + width - 1, baseline + 1);
    }
}

void paint_placed_text(
    Point at, const std::string& utf8, const LogFont& font, Colour colour, const std::vector<int>& offsets)
{
    select_font(font);
    fl_color(colour.red, colour.green, colour.blue);
    const int baseline = at.y + fl_height() - fl_descent();
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    int right = at.x;
    // Each offset places one character; offsets left over when the text runs out are ignored, and
    // characters beyond the last offset are not drawn.
    for (const int offset : offsets) {
        if (p >= end)
            break;
        // An invalid lead byte counts as one byte, and the length is clamped to the bytes left, so
        // a truncated sequence never reads past the end.
        const int length = std::max(1, fl_utf8len1(*p));
        const int n = static_cast<int>(std::min<std::ptrdiff_t>(length, end - p));
        fl_draw(p, n, at.x + offset, baseline);
        // The right edge of the last drawn character, where the underline stops.
        right = at.x + offset + static_cast<int>(fl_width(p, n) + 0.5);
        p += n;
    }
    if (font.underline && right > at.x)
        fl_line(at.x, baseline + 1, right - 1, baseline + 1);
}

void paint_line(Point from, Point to, Colour colour, int width)
{
    fl_color(colour.red, colour.green, colour.blue);
    fl_line_style(FL_SOLID, width);
    fl_line(from.x, from.y, to.x, to.y);
    // Restores FLTK's default line style, so a wide pen does not carry into later drawing.
    fl_line_style(0);
}

void paint_image(Point at, const RgbImage& image)
{
    if (image.width <= 0 || image.height <= 0)
        return;
    // Three bytes a pixel, rows packed with no padding.
    fl_draw_image(image.pixels.data(), at.x, at.y, image.width, image.height, 3, 0);
}

TextMetric MeasuringSurface::text_metrics(const LogFont& font) const { return measure_metrics(font); }

int MeasuringSurface::text_width(const LogFont& font, std::string_view text) const { return measure_width(font, text); }

int ScreenSurface::capability(int index) const
{
    // The screen at 96 pixels to the inch.
    return device_capability(index, Fl::w(), Fl::h(), 96);
}

void ScreenSurface::add(Op op)
{
    ops_.push_back(std::move(op));
    // The measuring surface is built with no callback, hence the check.
    if (changed_)
        changed_();
}

void ScreenSurface::draw_text(Point at, std::string_view text, const LogFont& font)
{
    draw_coloured_text(at, text, font, {});
}

void ScreenSurface::draw_coloured_text(Point at, std::string_view text, const LogFont& font, Colour colour)
{
    draw_placed_text(at, text, font, colour, {});
}

void ScreenSurface::draw_placed_text(
    Point at, std::string_view text, const LogFont& font, Colour colour, const std::vector<int>& offsets)
{
    Op op;
    op.kind = Op::Kind::text;
    op.at = at;
    // Converted from Windows-1252 once here, not on every replay.
    op.text = to_utf8(text);
    op.font = font;
    op.colour = colour;
    op.offsets = offsets;
    add(std::move(op));
}

void ScreenSurface::fill_rect(const Rect& rect, Colour colour)
{
    Op op;
    op.kind = Op::Kind::coloured_fill;
    op.at = {rect.left, rect.top};
    op.to = {rect.right, rect.bottom};
    op.colour = colour;
    add(std::move(op));
}

void ScreenSurface::draw_line(Point from, Point to, const Pen& pen)
{
    Op op;
    op.kind = Op::Kind::line;
    op.at = from;
    op.to = line_end(from, to);
    op.colour = pen.colour();
    op.width = pen.width();
    add(std::move(op));
}

void ScreenSurface::draw_bitmap(Point at, const Bitmap& bitmap)
{
    Op op;
    op.kind = Op::Kind::image;
    op.at = at;
    // Shared, so copies of the operation do not copy the pixels.
    op.image = rgb_image(bitmap);
    add(std::move(op));
}

void ScreenSurface::erase(const Rect& rect)
{
    // Erasing the whole area starts a new drawing; a part of it is filled.
    if (rect.left <= 0 && rect.top <= 0)
        ops_.clear();
    Op op;
    op.kind = Op::Kind::fill;
    op.at = {rect.left, rect.top};
    op.to = {rect.right, rect.bottom};
    add(std::move(op));
}

void ScreenSurface::replay(int x, int y, Colour background) const
{
    for (const Op& op : ops_) {
        const Point at{op.at.x + x, op.at.y + y};
        switch (op.kind) {
        case Op::Kind::text:
            if (op.offsets.empty())
                paint_text(at, op.text, op.font, op.colour);
            else
                paint_placed_text(at, op.text, op.font, op.colour, op.offsets);
            break;
        case Op::Kind::line:
            paint_line(at, {op.to.x + x, op.to.y + y}, op.colour, op.width);
            break;
        case Op::Kind::image:
            paint_image(at, *op.image);
            break;
        // A plain erase fills with the background passed to replay, not a colour fixed when
        // recorded; the size comes from the unshifted corners.
        case Op::Kind::fill:
            fl_color(background.red, background.green, background.blue);
            fl_rectf(at.x, at.y, op.to.x - op.at.x, op.to.y - op.at.y);
            break;
        case Op::Kind::coloured_fill:
            fl_color(op.colour.red, op.colour.green, op.colour.blue);
            fl_rectf(at.x, at.y, op.to.x - op.at.x, op.to.y - op.at.y);
            break;
        }
    }
}

}  // namespace platform::fltk
