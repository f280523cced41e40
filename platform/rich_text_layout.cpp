#include "platform/rich_text_layout.h"

#include <algorithm>
#include <optional>

#include "platform/font_metrics.h"
#include "platform/platform_error.h"
#include "platform/win32_constants.h"

namespace platform {

namespace {

int twips_to_pixels(int twips, int pixels_per_inch)
{
    return static_cast<int>((static_cast<long long>(twips) * pixels_per_inch + 720) / 1440);
}

// Rounded to the nearest, halves away from zero.
long long divide_rounded(long long value, long long divisor)
{
    return value >= 0 ? (value + divisor / 2) / divisor : -((-value + divisor / 2) / divisor);
}

long long twips_to_64(int twips, int pixels_per_inch)
{
    return divide_rounded(static_cast<long long>(twips) * pixels_per_inch * 64, 1440);
}

int pixel_of(long long x_64) { return static_cast<int>(divide_rounded(x_64, 64)); }

// A fragment of a line is drawn in one piece: tabs and page breaks end one.
constexpr char fragment_ends[] = {'\t', RichText::page_break_char, '\0'};

}  // namespace

ScaledFont scaled_font(const CharFormat& format, int pixels_per_inch)
{
    return FontMetrics::shared().font(
        format.face, format.bold, format.italic, FontMetrics::em_64_for(format.height, pixels_per_inch));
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
    : width_(std::max(1, width))
{
    pixels_per_inch_x_ = device.capability(LOGPIXELSX) > 0 ? device.capability(LOGPIXELSX) : 96;
    pixels_per_inch_y_ = device.capability(LOGPIXELSY) > 0 ? device.capability(LOGPIXELSY) : 96;
    lay_out_from(text, text.paragraph_of(from_position), 0, from_position, fill_height);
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
    : width_(std::max(1, width))
{
    pixels_per_inch_x_ = device.capability(LOGPIXELSX) > 0 ? device.capability(LOGPIXELSX) : 96;
    pixels_per_inch_y_ = device.capability(LOGPIXELSY) > 0 ? device.capability(LOGPIXELSY) : 96;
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

void RichTextLayout::lay_out_paragraph(const RichText& text, int index, const RichText::Paragraph& paragraph, int& top)
{
    // Across the line, positions add up in 1/64 pixel, as the font's advances come; a position's
    // pixel is the nearest one.
    const ParagraphFormat& pf = paragraph.format;
    const long long left = twips_to_64(pf.start_indent, pixels_per_inch_x_);
    const long long right = std::max<long long>(64, width_ * 64LL - twips_to_64(pf.right_indent, pixels_per_inch_x_));
    const long long first_left = left + twips_to_64(pf.first_line_offset, pixels_per_inch_x_);
    const bool has_break = paragraph.end < text.length();
    const int end_with_break = paragraph.end + (has_break ? 1 : 0);

    auto next_tab = [&](long long x) {
        for (int stop : pf.tab_stops) {
            const long long at = twips_to_64(stop, pixels_per_inch_x_);
            if (at > x)
                return at;
        }
        const long long step = std::max<long long>(64, twips_to_64(default_tab_twips, pixels_per_inch_x_));
        const long long last = pf.tab_stops.empty() ? 0 : twips_to_64(pf.tab_stops.back(), pixels_per_inch_x_);
        long long stop = last + step;
        while (stop <= x)
            stop += step;
        return stop;
    };
    std::optional<CharFormat> measured_format;
    std::optional<ScaledFont> measuring;

    int position = paragraph.start;
    bool first_line = true;
    do {
        Line line;
        line.paragraph = index;
        line.start = position;
        line.top = top;
        long long x = first_line ? first_left : left;
        line.x.push_back(pixel_of(x));
        int last_blank = -1;  // position after the last blank of this line
        int p = position;
        for (; p < paragraph.end; ++p) {
            const char c = text.char_at(p);
            if (c == RichText::page_break_char) {
                // The page ends after it: so does the line.
                line.page_break = true;
                line.x.push_back(pixel_of(x));
                ++p;
                break;
            }
            long long next_x;
            if (c == '\t') {
                next_x = next_tab(x);
            } else {
                const CharFormat f = text.char_format_at(p);
                if (!measured_format || *measured_format != f) {
                    measured_format = f;
                    measuring = scaled_font(f, pixels_per_inch_x_);
                }
                next_x = x + measuring->advance_64(c);
                if (next_x > right && p > line.start && c != ' ') {
                    // Break after the last blank that fits, else here.
                    if (last_blank > line.start) {
                        line.x.resize(static_cast<std::size_t>(last_blank - line.start + 1));
                        p = last_blank;
                    }
                    break;
                }
            }
            if (c == ' ')
                last_blank = p + 1;
            x = next_x;
            line.x.push_back(pixel_of(x));
        }
        if (p >= paragraph.end) {
            p = end_with_break;
            if (has_break)
                line.x.push_back(line.x.back());
        }
        line.end = p;

        // Fragments: runs of one format, cut at tabs and page breaks.
        const int text_end = std::min(line.end, paragraph.end);
        const std::vector<RichText::Run> runs = text.runs(line.start, text_end);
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
        const LineMetric metric = line_metric(text, runs, line.start, pixels_per_inch_y_);
        line.height = metric.height;
        line.ascent = metric.ascent;

        // Alignment moves the whole line within the margins.
        const int line_left = pixel_of(first_line ? first_left : left);
        const int used = line.x[static_cast<std::size_t>(text_end - line.start)] - line_left;
        const int room = pixel_of(right) - line_left;
        int shift = 0;
        if (pf.alignment == PFA_CENTER)
            shift = std::max(0, (room - used) / 2);
        if (pf.alignment == PFA_RIGHT)
            shift = std::max(0, room - used);
        if (shift != 0) {
            for (int& edge : line.x)
                edge += shift;
            for (Fragment& fr : line.fragments)
                fr.x += shift;
        }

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

}  // namespace platform
