#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/paper.h"

namespace platform {

class Bitmap;

// The drawing primitives a backend supplies for one device: a window's client area, or a printer.
// Everything above them (alignment, centring, fonts selected, scrolling, page layout of rich
// text) is the core's, so both backends draw alike.
class Surface {
public:
    virtual ~Surface() = default;

    virtual TextMetric text_metrics(const LogFont& font) const = 0;
    virtual int text_width(const LogFont& font, std::string_view text) const = 0;
    // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, HORZSIZE, VERTSIZE.
    virtual int capability(int index) const = 0;
    // The sheet a printer's pages are, in twips, where the device knows it: a page's text area is
    // then measured on the sheet, as a word processor measures it, and not in its whole pixels.
    virtual std::optional<PaperSize> sheet() const { return std::nullopt; }

    // at: the top-left corner of the text's cell.
    virtual void draw_text(Point at, std::string_view text, const LogFont& font) = 0;
    // A text in another colour than black; a device without colours draws it black.
    virtual void draw_coloured_text(Point at, std::string_view text, const LogFont& font, Colour)
    {
        draw_text(at, text, font);
    }
    // A text laid out elsewhere: each character at its offset from at.x (one offset a character),
    // where the layout measured it. A device whose fonts advance as the layout's does (a printer
    // with the same font files) draws it as one text; a screen whose fonts come only in whole
    // pixel sizes places each character, so that the text stands where the caret and the
    // selection are put.
    virtual void draw_placed_text(
        Point at, std::string_view text, const LogFont& font, Colour colour, const std::vector<int>& offsets)
    {
        (void)offsets;
        if (colour == Colour{})
            draw_text(at, text, font);
        else
            draw_coloured_text(at, text, font, colour);
    }
    // A rectangle filled with a colour (a selection's background); a printer leaves it out.
    virtual void fill_rect(const Rect&, Colour) { }
    virtual void draw_line(Point from, Point to, const Pen& pen) = 0;
    virtual void draw_bitmap(Point at, const Bitmap& bitmap) = 0;
    virtual void erase(const Rect&) { }

    // Printers only; a screen ignores them. A page call answers false when the device failed it.
    virtual void start_document(std::string_view) { }
    virtual bool start_page() { return true; }
    virtual bool end_page() { return true; }
    virtual void end_document() { }
    // The document ends unfinished: the device drops what it holds of it, where it can.
    virtual void abort_document() { }
};

// A line to (x, y) stops short of that point, as the core's device contexts draw lines.
Point line_end(Point from, Point to);
// HORZRES, VERTRES, LOGPIXELSX/Y and the size in millimetres of a device.
int device_capability(int index, int width, int height, int pixels_per_inch);

}  // namespace platform
