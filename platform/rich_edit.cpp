#include "platform/rich_edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtf_writer.h"
#include "platform/window_system.h"

namespace platform {

namespace {

int twips_to_pixels(int twips, int pixels_per_inch)
{
    return static_cast<int>((static_cast<long long>(twips) * pixels_per_inch) / 1440);
}

int resolution(const Surface& device, int index)
{
    const int value = device.capability(index);
    return value > 0 ? value : 96;
}

// Draws lines [first, last) of a layout with their top-left at origin, the first line's top there.
void draw_lines(DeviceContext& dc, const RichTextLayout& layout, std::size_t first, std::size_t last, Point origin,
    int end_position)
{
    const int dpi = resolution(dc.surface(), LOGPIXELSY);
    const Font* previous_font = nullptr;
    bool font_selected = false;
    const unsigned previous_align = dc.set_text_align(TA_LEFT | TA_TOP);
    const int top0 = first < layout.lines().size() ? layout.lines()[first].top : 0;
    for (std::size_t i = first; i < last; ++i) {
        const RichTextLayout::Line& line = layout.lines()[i];
        for (const RichTextLayout::Fragment& fragment : line.fragments) {
            if (fragment.start >= end_position)
                break;
            const std::string text = fragment.text.substr(0,
                static_cast<std::size_t>(
                    std::min<int>(static_cast<int>(fragment.text.size()), end_position - fragment.start)));
            const Font font(log_font_for(fragment.format, dpi));
            const Font* before = dc.select_font(&font);
            if (!font_selected)
                previous_font = before;
            font_selected = true;
            const int ascent = dc.text_metrics().ascent;
            dc.text_out(origin.x + fragment.x, origin.y + line.top - top0 + line.ascent - ascent, text);
        }
    }
    dc.set_text_align(previous_align);
    if (font_selected)
        dc.select_font(previous_font);
}

}  // namespace

RichEdit::RichEdit(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "RichEdit", "", style, Rect{x, y, x + width, y + height}, control_id)
{
}

RichEdit::~RichEdit() = default;

void RichEdit::content_changed()
{
    changed(WindowChange::content);
    invalidate();
}

void RichEdit::set_text(std::string_view text)
{
    if (!exists())
        return;
    document_.clear();
    document_.replace(0, 0, text, default_format_);
    selection_start_ = selection_end_ = 0;
    insertion_format_.reset();
    content_changed();
}

void RichEdit::set_font(const Font& font, bool redraw)
{
    Window::set_font(font, redraw);
    if (!exists())
        return;
    const LogFont& lf = font.log_font();
    const int dpi = resolution(window_system().backend().measuring_surface(), LOGPIXELSY);
    default_format_.face = lf.face;
    default_format_.height = lf.height == 0 ? 200 : std::abs(lf.height) * 1440 / dpi;
    default_format_.bold = lf.weight >= FW_SEMIBOLD;
    default_format_.italic = lf.italic;
    default_format_.underline = lf.underline;
    default_format_.charset = lf.charset;
    CharFormatChange all{default_format_.face, default_format_.height, default_format_.bold, default_format_.italic,
        default_format_.underline, default_format_.charset};
    document_.apply_char_format(0, document_.length(), all);
    insertion_format_.reset();
    content_changed();
}

void RichEdit::select(int start, int end)
{
    if (!exists())
        return;
    const int n = length();
    if (end < 0 || end > n)
        end = n;
    start = std::clamp(start, 0, n);
    selection_start_ = std::min(start, end);
    selection_end_ = std::max(start, end);
    insertion_format_.reset();
    changed(WindowChange::content);
}

CharFormat RichEdit::selection_char_format() const
{
    if (insertion_format_)
        return *insertion_format_;
    if (document_.length() == 0)
        return default_format_;
    if (selection_start_ != selection_end_)
        return document_.char_format_at(selection_start_);
    return document_.char_format_at(selection_start_ > 0 ? selection_start_ - 1 : 0);
}

void RichEdit::replace_selection(std::string_view text)
{
    if (!exists())
        return;
    const CharFormat format = selection_char_format();
    const int before = length();
    document_.replace(selection_start_, selection_end_, text, format);
    const int inserted = length() - before + (selection_end_ - selection_start_);
    selection_start_ = selection_end_ = selection_start_ + inserted;
    insertion_format_.reset();
    content_changed();
}

void RichEdit::set_selection_char_format(const CharFormatChange& change)
{
    if (!exists())
        return;
    if (selection_start_ == selection_end_) {
        insertion_format_ = change.applied_to(selection_char_format());
        return;
    }
    document_.apply_char_format(selection_start_, selection_end_, change);
    content_changed();
}

void RichEdit::set_selection_paragraph_format(const ParagraphFormatChange& change)
{
    if (!exists())
        return;
    document_.apply_paragraph_format(selection_start_, selection_end_, change);
    content_changed();
}

ParagraphFormat RichEdit::selection_paragraph_format() const
{
    return document_.paragraph(document_.paragraph_of(selection_start_)).format;
}

void RichEdit::set_formatting_rect(const Rect& rect)
{
    formatting_rect_ = rect;
    invalidate();
}

Rect RichEdit::formatting_rect() const
{
    if (formatting_rect_)
        return *formatting_rect_;
    return {0, 0, client_width(), client_height()};
}

const RichTextLayout& RichEdit::screen_layout() const
{
    const int width = formatting_rect().width();
    if (!layout_ || layout_version_ != document_.version() || layout_width_ != width) {
        Surface& device = window_system().backend().measuring_surface();
        if (layout_ && layout_width_ == width) {
            // Only the paragraphs from the first one changed since are laid out again.
            layout_->update(document_, document_.changed_from(layout_version_));
        } else {
            layout_ = std::make_unique<RichTextLayout>(document_, device, width);
        }
        layout_version_ = document_.version();
        layout_width_ = width;
    }
    return *layout_;
}

Point RichEdit::position_from_char(int position) const
{
    const Point p = screen_layout().position_of(std::clamp(position, 0, length()));
    const Rect r = formatting_rect();
    return {r.left + p.x, r.top + p.y};
}

int RichEdit::line_from_char(int position) const { return screen_layout().line_of(std::clamp(position, 0, length())); }

int RichEdit::line_count() const { return static_cast<int>(screen_layout().lines().size()); }

int RichEdit::format_range(DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render) const
{
    const int n = length();
    end = end < 0 || end > n ? n : end;
    start = std::clamp(start, 0, n);
    if (start >= end)
        return start;
    const Surface& device = dc.surface();
    const int dpi_x = resolution(device, LOGPIXELSX);
    const int dpi_y = resolution(device, LOGPIXELSY);
    const Rect px{twips_to_pixels(rect_twips.left, dpi_x), twips_to_pixels(rect_twips.top, dpi_y),
        twips_to_pixels(rect_twips.right, dpi_x), twips_to_pixels(rect_twips.bottom, dpi_y)};
    if (px.is_empty())
        return start;
    // Only as much as fills the page is laid out, so a page loop stays linear in the text.
    const RichTextLayout layout(document_, device, px.width(), start, px.height());
    const auto& lines = layout.lines();
    std::size_t first = 0;
    while (first < lines.size() && lines[first].end <= start)
        ++first;
    std::size_t last = first;
    int next = start;
    while (last < lines.size() && lines[last].start < end
        && lines[last].top - lines[first].top + lines[last].height <= px.height()) {
        next = std::min(lines[last].end, end);
        if (lines[last++].page_break)
            break;
    }
    if (render && last > first)
        draw_lines(dc, layout, first, last, {px.left, px.top}, end);
    return next;
}

std::string RichEdit::rtf(std::optional<int> page_margin_twips) const { return to_rtf(document_, page_margin_twips); }

void RichEdit::on_paint(DeviceContext& dc, const Rect&)
{
    const RichTextLayout& layout = screen_layout();
    const Rect r = formatting_rect();
    std::size_t last = 0;
    while (last < layout.lines().size() && layout.lines()[last].top < r.height())
        ++last;
    draw_lines(dc, layout, 0, last, {r.left, r.top}, length());
}

void RichEdit::default_char(char character)
{
    if (has_style(ES_READONLY))
        return;
    if (character == '\b') {
        if (selection_start_ == selection_end_ && selection_start_ > 0)
            --selection_start_;
        replace_selection("");
        return;
    }
    if (character == '\r' && !has_style(ES_MULTILINE))
        return;
    if (character != '\r' && character != '\t' && static_cast<unsigned char>(character) < 32)
        return;
    replace_selection(std::string_view(&character, 1));
}

void RichEdit::default_key_down(int virtual_key)
{
    int caret = selection_end_;
    switch (virtual_key) {
    case VK_LEFT:
        caret = std::max(0, caret - 1);
        break;
    case VK_RIGHT:
        caret = std::min(length(), caret + 1);
        break;
    case VK_HOME:
        caret = 0;
        break;
    case VK_END:
        caret = length();
        break;
    case VK_DELETE:
        if (has_style(ES_READONLY))
            return;
        if (selection_start_ == selection_end_ && selection_end_ < length())
            ++selection_end_;
        replace_selection("");
        return;
    default:
        return;
    }
    select(caret, caret);
}

void RichEdit::default_click(Point) { take_focus_for_click(); }

}  // namespace platform
