#include "platform/rich_text_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/font_metrics.h"
#include "platform/line_breaks.h"
#include "platform/platform_error.h"
#include "platform/rounding.h"
#include "platform/win32_constants.h"

namespace platform {

namespace {

int twips_to_pixels(int twips, int pixels_per_inch)
{
    return static_cast<int>((static_cast<long long>(twips) * pixels_per_inch + 720) / 1440);
}

// The pixels of a length in twips that it covers whole.
int twips_to_whole_pixels(int twips, int pixels_per_inch)
{
    return static_cast<int>((static_cast<long long>(twips) * pixels_per_inch) / 1440);
}

// Across a line, positions are in pixels of the word processor's reference device, where a
// twip is a whole number of them.
constexpr long long reference_per_twip = ScaledFont::reference_pixels_per_inch / 1440;

long long twips_to_reference(int twips) { return twips * reference_per_twip; }

// A fragment of a line is drawn in one piece: tabs and page breaks end one.
constexpr char fragment_ends[] = {'\t', RichText::page_break_char, '\0'};

}  // namespace

std::string RichTextLayout::Fragment::drawn_text(std::string_view text, bool line_end_hyphenated)
{
    std::string drawn(text);
    const bool hyphen = line_end_hyphenated && !drawn.empty() && drawn.back() == RichText::soft_hyphen_char;
    std::erase(drawn, RichText::soft_hyphen_char);
    if (hyphen)
        drawn += '-';
    return drawn;
}

ScaledFont scaled_font(const CharFormat& format, int pixels_per_inch)
{
    return FontMetrics::shared().font(format.face, format.bold, format.italic, format.height, pixels_per_inch);
}

LogFont log_font_for(const CharFormat& format, int pixels_per_inch)
{
    LogFont lf;
    // A negative height asks for the character height, which is what a point size measures.
    lf.height = -std::max(1, twips_to_pixels(format.height, pixels_per_inch));
    lf.weight = format.bold ? FW_BOLD : FW_NORMAL;
    lf.italic = format.italic;
    lf.underline = format.underline;
    lf.charset = format.charset;
    lf.face = format.face;
    return lf;
}

LineMetric line_metric(
    const RichText& text, const std::vector<RichText::Run>& runs, int line_start, int pixels_per_inch)
{
    const auto metric_of = [&](const CharFormat& f) {
        const ScaledFont font = scaled_font(f, pixels_per_inch);
        return LineMetric{font.height(), font.ascent()};
    };
    LineMetric line{0, 0};
    for (const RichText::Run& run : runs) {
        const LineMetric m = metric_of(run.format);
        line.height = std::max(line.height, m.height);
        line.ascent = std::max(line.ascent, m.ascent);
    }
    if (line.height == 0) {
        const int at = text.length() == 0 ? 0 : std::min(line_start, text.length() - 1);
        line = metric_of(text.length() == 0 ? CharFormat{} : text.char_format_at(at));
    }
    return line;
}

RichTextLayout::RichTextLayout(
    const RichText& text, const Surface& device, int width, int from_position, int fill_height)
{
    set_device(device);
    width_ = std::max(1LL, reference_of_pixels(width));
    lay_out_from(text, text.paragraph_of(from_position), 0, from_position, fill_height);
}

RichTextLayout::RichTextLayout(
    const RichText& text, const Surface& device, WidthTwips width, int from_position, int fill_height)
    : width_(std::max(1LL, twips_to_reference(width.value)))
{
    set_device(device);
    lay_out_from(text, text.paragraph_of(from_position), 0, from_position, fill_height);
}

void RichTextLayout::set_device(const Surface& device)
{
    pixels_per_inch_x_ = pixels_per_inch(device, LOGPIXELSX);
    pixels_per_inch_y_ = pixels_per_inch(device, LOGPIXELSY);
}

long long RichTextLayout::reference_of_pixels(int pixels) const
{
    return divide_rounded(static_cast<long long>(pixels) * ScaledFont::reference_pixels_per_inch, pixels_per_inch_x_);
}

int RichTextLayout::pixel_of(long long x) const
{
    return static_cast<int>(divide_rounded(x * pixels_per_inch_x_, ScaledFont::reference_pixels_per_inch));
}

void RichTextLayout::lay_out_from(const RichText& text, int first, int top, int from_position, int fill_height)
{
    if (first >= text.paragraph_count())
        return;
    std::size_t first_line = lines_.size();
    RichText::Paragraph paragraph = text.paragraph(first);
    for (int p = first;; ++p) {
        lay_out_paragraph(text, p, paragraph, top);
        if (p + 1 >= text.paragraph_count())
            break;
        if (fill_height >= 0) {
            while (first_line < lines_.size() && lines_[first_line].end <= from_position)
                ++first_line;
            if (first_line < lines_.size() && top - lines_[first_line].top > fill_height)
                break;
        }
        paragraph = text.paragraph_from(p + 1, paragraph.end + 1);
    }
}

RichTextLayout::RichTextLayout(
    const RichText& text, const Surface& device, int width, const RichTextLayout& earlier, int first_changed)
{
    set_device(device);
    width_ = std::max(1LL, reference_of_pixels(width));
    lines_ = earlier.lines_;
    update(text, first_changed);
}

void RichTextLayout::update(const RichText& text, int first_changed)
{
    first_changed = std::clamp(first_changed, 0, text.paragraph_count());
    // Lines are in paragraph order, so the kept ones are a prefix.
    const auto kept = std::partition_point(
        lines_.begin(), lines_.end(), [&](const Line& line) { return line.paragraph < first_changed; });
    lines_.erase(kept, lines_.end());
    const int top = lines_.empty() ? 0 : lines_.back().top + lines_.back().height;
    lay_out_from(text, first_changed, top);
}

long long RichTextLayout::next_tab(const ParagraphFormat& format, long long x) const
{
    for (int stop : format.tab_stops) {
        const long long at = twips_to_reference(stop);
        if (at > x)
            return at;
    }
    const long long step = std::max(reference_per_twip, twips_to_reference(default_tab_twips));
    const long long last = format.tab_stops.empty() ? 0 : twips_to_reference(format.tab_stops.back());
    long long stop = last + step;
    while (stop <= x)
        stop += step;
    return stop;
}

int RichTextLayout::break_line(const RichText& text, const RichText::Paragraph& paragraph,
    const std::vector<LineBreak>& breaks, Line& line, long long left, long long right, Measuring& measuring) const
{
    // Characters add up in their reference advances: a line is as wide as the word processor
    // measures it, to its pixel, and only a position shown is rounded to the device's.
    const auto font_at = [&](int p) -> const ScaledFont& {
        const CharFormat f = text.char_format_at(p);
        if (!measuring.format || *measuring.format != f) {
            measuring.format = f;
            measuring.font = scaled_font(f, pixels_per_inch_x_);
        }
        return *measuring.font;
    };
    // The last place the line may end, and where its shown hyphen ends when that is a soft hyphen.
    int last_break = -1;
    long long hyphen_end = -1;
    // Where the line could end before its last place when that is right after a slash: a word
    // processor ends a line after a slash only when the character after it fits on the line too.
    int before_slash = -1;
    long long before_slash_hyphen_end = -1;
    // Where the line could end before the word it is in, for a place that moves the word whole.
    int before_word = -1;
    long long before_word_hyphen_end = -1;
    const auto end_at_last_break = [&] {
        line.x.resize(static_cast<std::size_t>(last_break - line.start + 1));
        if (hyphen_end >= 0) {
            line.x.back() = pixel_of(hyphen_end);
            line.hyphenated = true;
        }
        return last_break;
    };

    long long x = left;
    line.x.push_back(pixel_of(x));
    int p = line.start;
    for (; p < paragraph.end; ++p) {
        const char c = text.char_at(p);
        if (c == RichText::page_break_char) {
            // The page ends after it: so does the line.
            line.page_break = true;
            line.x.push_back(pixel_of(x));
            ++p;
            break;
        }
        long long next_x = x;
        if (c == '\t') {
            if (p > line.start) {
                last_break = p;
                hyphen_end = -1;
            }
            next_x = next_tab(paragraph.format, x);
            if (next_x > right && p > line.start)
                return end_at_last_break();
        } else if (c == RichText::soft_hyphen_char) {
            const long long shown = x + font_at(p).reference_advance('-');
            if (shown <= right) {
                last_break = p + 1;
                hyphen_end = shown;
            }
        } else {
            next_x = x + font_at(p).reference_advance(c);
            if (next_x > right && p > line.start && c != ' ') {
                if (last_break == p && text.char_at(p - 1) == '/') {
                    last_break = before_slash;
                    hyphen_end = before_slash_hyphen_end;
                }
                if (last_break > line.start
                    && breaks[static_cast<std::size_t>(last_break - paragraph.start)] == LineBreak::before_word) {
                    last_break = before_word;
                    hyphen_end = before_word_hyphen_end;
                }
                return last_break > line.start ? end_at_last_break() : p;
            }
        }
        if (breaks[static_cast<std::size_t>(p + 1 - paragraph.start)] != LineBreak::none) {
            if (c == '/') {
                before_slash = last_break;
                before_slash_hyphen_end = hyphen_end;
            }
            last_break = p + 1;
            hyphen_end = -1;
        }
        if (c == ' ' || c == '\t') {
            before_word = last_break;
            before_word_hyphen_end = hyphen_end;
        }
        x = next_x;
        line.x.push_back(pixel_of(x));
    }
    if (p < paragraph.end)
        return p;
    // The paragraph's break, when it has one, is the line's last position.
    if (paragraph.end < text.length()) {
        line.x.push_back(line.x.back());
        return paragraph.end + 1;
    }
    return paragraph.end;
}

void RichTextLayout::add_fragments(Line& line, const std::vector<RichText::Run>& runs)
{
    for (const RichText::Run& run : runs) {
        std::size_t from = 0;
        while (from < run.text.size()) {
            std::size_t to = run.text.find_first_of(fragment_ends, from);
            if (to == std::string::npos)
                to = run.text.size();
            if (to > from) {
                const int at = run.start + static_cast<int>(from) - line.start;
                line.fragments.push_back({line.start + at, line.x[static_cast<std::size_t>(at)],
                    run.text.substr(from, to - from), run.format});
            }
            from = to + 1;
        }
    }
}

void RichTextLayout::align(Line& line, int alignment, int text_end, int line_left, int right)
{
    const int used = line.x[static_cast<std::size_t>(text_end - line.start)] - line_left;
    const int room = right - line_left;
    int shift = 0;
    if (alignment == PFA_CENTER)
        shift = std::max(0, (room - used) / 2);
    if (alignment == PFA_RIGHT)
        shift = std::max(0, room - used);
    if (shift == 0)
        return;
    for (int& edge : line.x)
        edge += shift;
    for (Fragment& fr : line.fragments)
        fr.x += shift;
}

void RichTextLayout::lay_out_paragraph(const RichText& text, int index, const RichText::Paragraph& paragraph, int& top)
{
    // Across the line, positions are reference pixels, each the sum of the reference advances
    // before it; a position's device pixel is the nearest one.
    const ParagraphFormat& pf = paragraph.format;
    const long long left = twips_to_reference(pf.start_indent);
    const long long right = std::max(reference_per_twip, width_ - twips_to_reference(pf.right_indent));
    const long long first_left = left + twips_to_reference(pf.first_line_offset);
    Measuring measuring;
    const std::vector<LineBreak> breaks = line_breaks(text.text_range(paragraph.start, paragraph.end));

    int position = paragraph.start;
    bool first_line = true;
    do {
        Line line;
        line.paragraph = index;
        line.start = position;
        line.top = top;
        const long long line_left = first_line ? first_left : left;
        line.end = break_line(text, paragraph, breaks, line, line_left, right, measuring);

        // Fragments: runs of one format, cut at tabs and page breaks.
        const int text_end = std::min(line.end, paragraph.end);
        const std::vector<RichText::Run> runs = text.runs(line.start, text_end);
        add_fragments(line, runs);
        const LineMetric metric = line_metric(text, runs, line.start, pixels_per_inch_y_);
        line.height = metric.height;
        line.ascent = metric.ascent;
        // Alignment moves the whole line within the margins.
        align(line, pf.alignment, text_end, pixel_of(line_left), pixel_of(right));

        top += line.height;
        position = line.end;
        first_line = false;
        lines_.push_back(std::move(line));
    } while (position < paragraph.end);
}

int RichTextLayout::line_of(int position) const
{
    if (lines_.empty())
        throw PlatformError("rich text layout without lines");
    // Lines follow one another without gaps, so the only candidate is the last one starting at or
    // before the position.
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), position, [](int p, const Line& line) { return p < line.start; });
    if (after != lines_.begin()) {
        const Line& line = *(after - 1);
        if (position >= line.start && position < line.end)
            return static_cast<int>(after - 1 - lines_.begin());
    }
    return static_cast<int>(lines_.size()) - 1;
}

Point RichTextLayout::position_of(int position) const
{
    const Line& line = lines_[static_cast<std::size_t>(line_of(position))];
    const int offset = std::clamp(position - line.start, 0, static_cast<int>(line.x.size()) - 1);
    return {line.x[static_cast<std::size_t>(offset)], line.top};
}

int pixels_per_inch(const Surface& device, int index)
{
    const int value = device.capability(index);
    return value > 0 ? value : 96;
}

// ---- Pages ----

void draw_lines(DeviceContext& dc, const RichTextLayout& layout, std::size_t first, std::size_t last, Point origin,
    int end_position, TextSpan highlighted)
{
    const int dpi = pixels_per_inch(dc.surface(), LOGPIXELSY);
    const Font* previous_font = nullptr;
    bool font_selected = false;
    const unsigned previous_align = dc.set_text_align(TA_LEFT | TA_TOP);
    const int top0 = first < layout.lines().size() ? layout.lines()[first].top : 0;
    for (std::size_t i = first; i < last; ++i) {
        const RichTextLayout::Line& line = layout.lines()[i];
        const int top = origin.y + line.top - top0;
        const auto x_of
            = [&](int position) { return origin.x + line.x[static_cast<std::size_t>(position - line.start)]; };
        // The highlight covers the selected part of the line, its tabs and break included.
        const int lit_start = std::max(highlighted.start, line.start);
        const int lit_end = std::min({highlighted.end, line.end, end_position});
        if (lit_end > lit_start)
            dc.fill_rect({x_of(lit_start), top, x_of(lit_end), top + line.height}, highlight_colour);
        for (const RichTextLayout::Fragment& fragment : line.fragments) {
            if (fragment.start >= end_position)
                break;
            const int end
                = fragment.start + std::min<int>(static_cast<int>(fragment.text.size()), end_position - fragment.start);
            const Font font(log_font_for(fragment.format, dpi));
            const Font* before = dc.select_font(&font);
            if (!font_selected)
                previous_font = before;
            font_selected = true;
            const int y = top + line.ascent - dc.text_metrics().ascent;
            // The fragment in up to three pieces: before the highlight, in it, after it.
            const int cut1 = std::clamp(highlighted.start, fragment.start, end);
            const int cut2 = std::clamp(highlighted.end, cut1, end);
            // Each character where the layout put it, as the caret and the selection are. A soft
            // hyphen shows only where the line breaks at it, drawn with the text before it.
            const auto draw_piece = [&](int from, int to) {
                const bool hyphen_shown = line.hyphenated && to == line.end;
                const std::string drawn = RichTextLayout::Fragment::drawn_text(
                    std::string_view(fragment.text)
                        .substr(static_cast<std::size_t>(from - fragment.start), static_cast<std::size_t>(to - from)),
                    hyphen_shown);
                std::vector<int> offsets;
                offsets.reserve(drawn.size());
                for (int p = from; p < to; ++p) {
                    const bool hidden
                        = fragment.text[static_cast<std::size_t>(p - fragment.start)] == RichText::soft_hyphen_char
                        && !(hyphen_shown && p + 1 == to);
                    if (!hidden)
                        offsets.push_back(x_of(p) - x_of(from));
                }
                dc.placed_text_out(x_of(from), y, drawn, offsets);
            };
            if (cut1 > fragment.start)
                draw_piece(fragment.start, cut1);
            if (cut2 > cut1) {
                const Colour previous_colour = dc.set_text_colour(highlight_text_colour);
                draw_piece(cut1, cut2);
                dc.set_text_colour(previous_colour);
            }
            if (end > cut2)
                draw_piece(cut2, end);
        }
    }
    dc.set_text_align(previous_align);
    if (font_selected)
        dc.select_font(previous_font);
}

int format_range(const RichText& text, DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render)
{
    const int n = text.length();
    end = end < 0 || end > n ? n : end;
    start = std::clamp(start, 0, n);
    if (start >= end)
        return start;
    const Surface& device = dc.surface();
    const int dpi_x = pixels_per_inch(device, LOGPIXELSX);
    const int dpi_y = pixels_per_inch(device, LOGPIXELSY);
    // The area's whole pixels from its top-left one: lines fit in its height as they fit in its
    // height in twips; the layout measures its width in twips.
    const int left = twips_to_whole_pixels(rect_twips.left, dpi_x);
    const int top = twips_to_whole_pixels(rect_twips.top, dpi_y);
    const Rect px{left, top, left + twips_to_whole_pixels(rect_twips.right - rect_twips.left, dpi_x),
        top + twips_to_whole_pixels(rect_twips.bottom - rect_twips.top, dpi_y)};
    if (px.is_empty())
        return start;
    const RichTextLayout::WidthTwips width{rect_twips.right - rect_twips.left};
    // Only as much as fills the page is laid out, so a page loop stays linear in the text.
    const RichTextLayout layout(text, device, width, start, px.height());
    const auto& lines = layout.lines();
    std::size_t first = 0;
    while (first < lines.size() && lines[first].end <= start)
        ++first;
    std::size_t last = first;
    int next = start;
    // A line that holds nothing but a page break ends the page wherever it stands: it needs no
    // room on it.
    const auto fits = [&](const RichTextLayout::Line& line) {
        return line.top - lines[first].top + line.height <= px.height() || (line.page_break && line.fragments.empty());
    };
    bool page_ended = false;
    while (last < lines.size() && lines[last].start < end && fits(lines[last])) {
        next = std::min(lines[last].end, end);
        if (lines[last++].page_break) {
            page_ended = true;
            break;
        }
    }
    if (!page_ended && last < lines.size() && lines[last].start < end) {
        // The next line does not fit: the paragraphs before it that keep with the next go on to
        // the next page with it, unless they fill the page.
        std::size_t kept = last;
        while (kept > first && lines[kept - 1].paragraph != lines[kept].paragraph
            && text.paragraph(lines[kept - 1].paragraph).format.keep_with_next) {
            const int paragraph = lines[kept - 1].paragraph;
            while (kept > first && lines[kept - 1].paragraph == paragraph)
                --kept;
        }
        if (kept > first) {
            last = kept;
            next = std::min(lines[last - 1].end, end);
        }
    }
    if (render && last > first)
        draw_lines(dc, layout, first, last, {px.left, px.top}, end);
    return next;
}

Rect page_rect_twips(const Surface& device, int margin_twips)
{
    // A word processor measures the text area on the sheet: A4's is 559.3 points wide, where the
    // whole points of the sheet leave 559.
    if (const std::optional<PaperSize> sheet = device.sheet())
        return {margin_twips, margin_twips, sheet->width - margin_twips, sheet->height - margin_twips};
    // Whole twips of the printable area, however many pixels the device has to the inch.
    const auto extent = [&](int pixels, int index) {
        return static_cast<int>(static_cast<long long>(pixels) * 1440 / pixels_per_inch(device, index));
    };
    return {margin_twips, margin_twips, extent(device.capability(HORZRES), LOGPIXELSX) - margin_twips,
        extent(device.capability(VERTRES), LOGPIXELSY) - margin_twips};
}

int page_of(const RichText& text, int position, Surface& device, int margin_twips)
{
    DeviceContext dc(device);
    const Rect page = page_rect_twips(device, margin_twips);
    const int n = text.length();
    int number = 1;
    for (int start = 0;; ++number) {
        const int next = format_range(text, dc, page, start, n, false);
        // On this page; or the last one: a page that takes nothing ends the print, as does the text.
        if (position < next || next <= start || next >= n)
            return number;
        start = next;
    }
}

}  // namespace platform
