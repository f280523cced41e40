#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/font_metrics.h"
#include "platform/geometry.h"
#include "platform/line_breaks.h"
#include "platform/rich_text.h"
#include "platform/surface.h"
#include "platform/text_selection.h"

namespace platform {

// The font a character format asks for on a device of the given vertical resolution.
LogFont log_font_for(const CharFormat& format, int pixels_per_inch);
// A character format's font as the layout measures it on a device of that resolution.
ScaledFont scaled_font(const CharFormat& format, int pixels_per_inch);

// The height and ascent of a line whose characters are these runs, on a device of that vertical
// resolution: those of its tallest font. A line without characters has those of the character at
// line_start (its paragraph's break), or of the last one at the end of the text.
struct LineMetric {
    int height;
    int ascent;
};
LineMetric line_metric(
    const RichText& text, const std::vector<RichText::Run>& runs, int line_start, int pixels_per_inch);

// Rich text broken into lines of a given width on one device, where a word processor breaks them:
// at the last place that fits where the Unicode line-breaking rules allow a break (line_breaks:
// after blanks, which may stand past the edge, after a hyphen, a dash, a slash, "!" or "?"...;
// after a slash only when the character after it fits too, and not at all where the line would
// hold 65 characters of the slash's word or fewer: the word goes whole to the next line), before
// a tab, or at a soft hyphen, shown there as a hyphen that must fit too; else inside a word longer
// than the line. A tab moves to the next tab stop; one whose stop is past the edge starts the next
// line. A page break ends its line and the page. Every paragraph has at least one line.
// Coordinates are device pixels from the top-left corner of the formatting rectangle.
//
// Text is measured with the real metrics of its fonts (FontMetrics), not by the device, which
// gives only its resolution: the same text lays out alike on every backend, and as a word
// processor lays out the same text saved as RTF.
class RichTextLayout {
public:
    struct Fragment {
        int start;  // position of its first character
        int x;
        std::string text;  // a character a position, soft hyphens included
        CharFormat format;
        // Characters of a fragment's text as they are drawn: without its soft hyphens, but one that
        // ends a line broken there (line_end_hyphenated), which shows as a hyphen.
        static std::string drawn_text(std::string_view text, bool line_end_hyphenated);
    };
    struct Line {
        int paragraph;
        int start;  // first position
        int end;  // position after the last one, the paragraph break included
        int top;
        int height;
        int ascent;
        bool page_break = false;  // the line ends with a page break
        bool hyphenated = false;  // the line ends at a soft hyphen, drawn as a hyphen
        std::vector<int> x;  // left edge of each position from start to end, and the end's
        std::vector<Fragment> fragments;
    };

    // Lays out the paragraphs from the one holding from_position to the end of the document, or,
    // with a fill height, only until the lines from the one holding from_position are taller than it.
    RichTextLayout(const RichText& text, const Surface& device, int width, int from_position = 0, int fill_height = -1);
    // A width in twips: a page whose text area ends inside a pixel.
    struct WidthTwips {
        int value;
    };
    RichTextLayout(
        const RichText& text, const Surface& device, WidthTwips width, int from_position = 0, int fill_height = -1);
    // The same for the whole text, taking the lines of the paragraphs before first_changed from an
    // earlier layout of it (same device and width).
    RichTextLayout(
        const RichText& text, const Surface& device, int width, const RichTextLayout& earlier, int first_changed);

    // Lays out again the paragraphs from first_changed on, after the text changed; those before
    // keep their lines.
    void update(const RichText& text, int first_changed);

    const std::vector<Line>& lines() const { return lines_; }
    // The line holding a position (the last line for the document's length).
    int line_of(int position) const;
    Point position_of(int position) const;

private:
    void lay_out_from(const RichText& text, int first, int top, int from_position = 0, int fill_height = -1);
    void lay_out_paragraph(const RichText& text, int index, const RichText::Paragraph& paragraph, int& top);

    // The font last measured with, kept across the lines of a paragraph.
    struct Measuring {
        std::optional<CharFormat> format;
        std::optional<ScaledFont> font;
    };
    // The position after the next tab stop past x (reference pixels) in a paragraph of that format.
    long long next_tab(const ParagraphFormat& format, long long x) const;
    // Fills the line's x from its start, the first at left, until the paragraph's end, a page
    // break or the right edge (reference pixels); answers the position after the line. breaks: where
    // the paragraph's lines may end (line_breaks of its text).
    int break_line(const RichText& text, const RichText::Paragraph& paragraph, const std::vector<LineBreak>& breaks,
        Line& line, long long left, long long right, Measuring& measuring) const;
    static void add_fragments(Line& line, const std::vector<RichText::Run>& runs);
    // Moves the line right within line_left to right (pixels) as the alignment asks.
    static void align(Line& line, int alignment, int text_end, int line_left, int right);

    void set_device(const Surface& device);
    // A width in the device's pixels in reference pixels, and a position across a line as the
    // device's nearest pixel.
    long long reference_of_pixels(int pixels) const;
    int pixel_of(long long x) const;

    long long width_;  // in reference pixels
    int pixels_per_inch_x_;
    int pixels_per_inch_y_;
    std::vector<Line> lines_;
};

// A device's resolution (LOGPIXELSX or LOGPIXELSY) in pixels to the inch; 96 where it tells none.
int pixels_per_inch(const Surface& device, int index);

// ---- Pages ----

// Draws lines [first, last) of a layout with their top-left at origin, the first line's top there,
// up to end_position; the characters of highlighted on the highlight colour.
void draw_lines(DeviceContext& dc, const RichTextLayout& layout, std::size_t first, std::size_t last, Point origin,
    int end_position, TextSpan highlighted = {0, 0});

// Lays out a text from start (up to end) into rect, given in twips of the device, and draws it when
// render is set. Returns the first position that did not fit, or end; start when not even one line
// fits, so a caller's page loop can see that it makes no progress. Paragraphs that keep with the
// next, right before a line that does not fit, go on to the next page with it, unless nothing else
// is on the page.
int format_range(const RichText& text, DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render);
// The rectangle, in twips, that a page of the device holds text in: its sheet (or, when it does not
// tell it, its printable area) less the margin on each side.
Rect page_rect_twips(const Surface& device, int margin_twips);
// The page (from 1) that printing the text from its start puts the character at a position on, on
// pages of the device less that margin, broken as format_range breaks them; the last page for the
// text's end.
int page_of(const RichText& text, int position, Surface& device, int margin_twips);

}  // namespace platform
