/*
 * Implements the rich-edit control on top of a RichText document: the edits TextEditor asks for
 * become document replacements in the current character format, and every change to the text or
 * selection goes through content_changed, which a ChangeBatch can hold back. The screen layout is
 * built lazily by screen_layout and cached; it is updated or rebuilt whenever the document's
 * version or the line width changes. Positions, points, the caret and the scroll bar are all
 * worked out from that layout through a view that starts at the first visible line. Printing and
 * RTF output pass the document to free functions.
 */
#include "platform/rich_edit.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/rtf_writer.h"
#include "platform/window_system.h"

namespace platform {

namespace {

// The text one character a position: a paragraph break as one line feed.
std::string position_text(const RichText& document)
{
    std::string text = document.text();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR directly before an LF is skipped, so "a\r\nb" becomes "a\nb", three characters.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        // The text is compacted in place; kept never passes i, so a write never overtakes a read.
        text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

}  // namespace

// The x, y, width and height become a rectangle by its edges: (10, 20, 100, 50) gives {10, 20,
// 110, 70}.
RichEdit::RichEdit(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : TextEditor(parent, "RichEdit", style, Rect{x, y, x + width, y + height}, control_id)
{
}

RichEdit::~RichEdit() = default;

RichEdit::ChangeBatch::ChangeBatch(RichEdit& edit)
    : edit_(edit)
{
    // Batches nest; only the outermost one to close reports a change.
    ++edit_.open_batches_;
}

RichEdit::ChangeBatch::~ChangeBatch()
{
    // A change is reported only if one was recorded while the batch was open, and only while the
    // window still exists.
    if (--edit_.open_batches_ == 0 && edit_.batched_change_) {
        edit_.batched_change_ = false;
        if (edit_.exists())
            edit_.content_changed();
    }
}

void RichEdit::content_changed()
{
    // Inside a batch the change is only recorded; the closing batch reports it once.
    if (open_batches_ > 0) {
        batched_change_ = true;
        return;
    }
    changed(WindowChange::content);
    invalidate();
}

void RichEdit::set_text(std::string_view text)
{
    if (!exists())
        return;
    // The old text is cleared first and the new text goes in whole in the default format, so no
    // earlier character format survives.
    document_.clear();
    document_.replace(0, 0, text, default_format_);
    text_reset();
    insertion_format_.reset();
    // The view returns to the top and any remembered column for Up and Down is forgotten.
    first_line_ = 0;
    goal_x_.reset();
    content_changed();
}

void RichEdit::set_font(const Font& font, bool redraw)
{
    Window::set_font(font, redraw);
    if (!exists())
        return;
    const LogFont& lf = font.log_font();
    const int dpi = pixels_per_inch(window_system().backend().measuring_surface(), LOGPIXELSY);
    default_format_.face = lf.face;
    // The pixel height becomes twips: -16 at 96 dpi gives 16 * 1440 / 96 = 240. The absolute value
    // covers negative heights, and a height of 0 becomes 200 twips.
    default_format_.height = lf.height == 0 ? 200 : std::abs(lf.height) * 1440 / dpi;
    default_format_.bold = lf.weight >= FW_SEMIBOLD;
    default_format_.italic = lf.italic;
    default_format_.underline = lf.underline;
    default_format_.charset = lf.charset;
    // Every attribute of the default format is applied to the whole text, from 0 to length().
    CharFormatChange all{default_format_.face, default_format_.height, default_format_.bold, default_format_.italic,
        default_format_.underline, default_format_.charset};
    document_.apply_char_format(0, document_.length(), all);
    insertion_format_.reset();
    content_changed();
}

void RichEdit::selection_moved(bool by_user)
{
    // Any move of the selection discards an insertion format set at the old caret, along with the
    // column kept for vertical moves.
    insertion_format_.reset();
    goal_x_.reset();
    content_changed();
    // Only moves made by the user bring the caret into view.
    if (by_user)
        scroll_to_caret();
}

CharFormat RichEdit::selection_char_format() const
{
    if (insertion_format_)
        return *insertion_format_;
    if (document_.length() == 0)
        return default_format_;
    const int start = selection_start();
    // With a selection, its first character gives the format.
    if (start != selection_end())
        return document_.char_format_at(start);
    // At an empty selection the character before the caret gives the format: caret 5 reads
    // character 4, and caret 0 reads character 0.
    return document_.char_format_at(start > 0 ? start - 1 : 0);
}

int RichEdit::replace_range(int start, int end, std::string_view text)
{
    // The format is read before the replacement, while the replaced characters still exist.
    const CharFormat format = selection_char_format();
    const int before = length();
    document_.replace(start, end, text, format);
    // Returns the end of the inserted text. With start 2, end 5, before 10 and an inserted length
    // of 2, length() becomes 9, so 2 + (9 - 10) + 3 = 4.
    return start + length() - before + (end - start);
}

// A range with its character and paragraph formats.
class RichEdit::FormattedCopy : public TextEditor::RangeCopy {
public:
    // Keeps the plain text for RangeCopy, together with a slice that carries the formats for
    // put_back.
    FormattedCopy(std::string text, RichText::Slice slice)
        : RangeCopy(std::move(text))
        , slice_(std::move(slice))
    {
    }
    const RichText::Slice& slice() const { return slice_; }

private:
    RichText::Slice slice_;
};

std::unique_ptr<TextEditor::RangeCopy> RichEdit::copy_range(int start, int end) const
{
    return std::make_unique<FormattedCopy>(document_.text_range(start, end), document_.slice(start, end));
}

int RichEdit::put_back(int start, int end, const RangeCopy& copy)
{
    // The copy must come from copy_range; any other RangeCopy makes the reference cast throw
    // std::bad_cast.
    return document_.replace(start, end, dynamic_cast<const FormattedCopy&>(copy).slice());
}

void RichEdit::set_selection_char_format(const CharFormatChange& change)
{
    if (!exists())
        return;
    if (selection_start() == selection_end()) {
        // On an empty selection only the insertion format changes; the text is untouched, so
        // nothing is reported.
        insertion_format_ = change.applied_to(selection_char_format());
        return;
    }
    document_.apply_char_format(selection_start(), selection_end(), change);
    content_changed();
}

void RichEdit::set_selection_paragraph_format(const ParagraphFormatChange& change)
{
    if (!exists())
        return;
    document_.apply_paragraph_format(selection_start(), selection_end(), change);
    content_changed();
}

ParagraphFormat RichEdit::selection_paragraph_format() const
{
    // Only the paragraph holding the selection's start gives the format.
    return document_.paragraph(document_.paragraph_of(selection_start())).format;
}

void RichEdit::set_formatting_rect(const Rect& rect)
{
    formatting_rect_ = rect;
    // The next screen_layout compares the new width with the cached one and lays the text out
    // again.
    invalidate();
}

void RichEdit::set_line_width_twips(int twips)
{
    line_width_twips_ = twips;
    invalidate();
}

Rect RichEdit::formatting_rect() const
{
    if (formatting_rect_)
        return *formatting_rect_;
    // Text laid out under the scroll bar could not be seen.
    const Rect bar = scroll_bar_rect();
    return {0, 0, bar.is_empty() ? client_width() : bar.left, client_height()};
}

Rect RichEdit::scroll_bar_rect() const
{
    if (!has_style(WS_VSCROLL))
        return {};
    // The bar sits inside a one-pixel border when WS_BORDER is set, at the right edge, and is as
    // wide as the system's scroll bar width.
    const int border = has_style(WS_BORDER) ? 1 : 0;
    const int right = client_width() - border;
    return {right - window_system().system_metric(SM_CXVSCROLL), border, right, client_height() - border};
}

Rect RichEdit::view_rect() const
{
    const int border = has_style(WS_BORDER) ? 1 : 0;
    const Rect bar = scroll_bar_rect();
    const Rect r = formatting_rect();
    const int right = bar.is_empty() ? client_width() - border : bar.left;
    // The bottom is at least the top, so the view never has a negative height.
    return {std::max(r.left, border), std::max(r.top, border), std::min(r.right, right),
        std::max(std::max(r.top, border), std::min(r.bottom, client_height() - border))};
}

int RichEdit::lines_in_view(int first) const
{
    const auto& lines = screen_layout().lines();
    const int room = view_rect().bottom - formatting_rect().top;
    const int top = lines[static_cast<std::size_t>(first)].top;
    int count = 0;
    for (auto i = static_cast<std::size_t>(first); i < lines.size() && lines[i].top + lines[i].height - top <= room;
         ++i)
        ++count;
    // At least one line is reported, so a page key always moves.
    return std::max(1, count);
}

int RichEdit::last_first_line() const
{
    const auto& lines = screen_layout().lines();
    const int room = view_rect().bottom - formatting_rect().top;
    const int bottom = lines.back().top + lines.back().height;
    std::size_t first = lines.size() - 1;
    // Steps back while the span from the earlier line's top down to the last line's bottom still
    // fits, which leaves the last page full.
    while (first > 0 && bottom - lines[first - 1].top <= room)
        --first;
    return static_cast<int>(first);
}

// first_line_ may lie past the last page after the text shrinks or the view grows, so it is
// clamped each time it is read.
int RichEdit::first_visible_line() const { return std::clamp(first_line_, 0, last_first_line()); }

ScrollBar RichEdit::vertical_scroll_bar() const
{
    const int first = first_visible_line();
    return {has_style(WS_VSCROLL), 0, last_first_line(), first, 1, lines_in_view(first)};
}

void RichEdit::scroll_to_line(int line)
{
    if (!exists())
        return;
    const int first = std::clamp(line, 0, last_first_line());
    // An unchanged view only normalises the stored line, and sends no scroll notice.
    if (first == first_visible_line()) {
        first_line_ = first;
        return;
    }
    first_line_ = first;
    changed(WindowChange::scroll);
    invalidate();
}

void RichEdit::scroll_to_caret()
{
    const auto& lines = screen_layout().lines();
    const int line = line_from_char(caret());
    int first = first_visible_line();
    // A caret above the view puts its line at the top.
    if (line < first) {
        scroll_to_line(line);
        return;
    }
    const int room = view_rect().bottom - formatting_rect().top;
    const RichTextLayout::Line& caret_line = lines[static_cast<std::size_t>(line)];
    const int bottom = caret_line.top + caret_line.height;
    // Otherwise the view moves down the fewest lines that bring the caret line's bottom within the
    // room.
    while (first < line && bottom - lines[static_cast<std::size_t>(first)].top > room)
        ++first;
    scroll_to_line(first);
}

const RichTextLayout& RichEdit::screen_layout() const
{
    const int width = formatting_rect().width();
    const bool same_width = layout_width_ == width && layout_width_twips_ == line_width_twips_;
    // The layout is redone when there is none yet, when the document has changed, or when the
    // pixel or twips width has changed.
    if (!layout_ || layout_version_ != document_.version() || !same_width) {
        Surface& device = window_system().backend().measuring_surface();
        // A width change needs a full rebuild; only edits at the same width can be updated in
        // place.
        if (layout_ && same_width) {
            // Only the paragraphs from the first one changed since are laid out again.
            layout_->update(document_, document_.changed_from(layout_version_));
        } else if (line_width_twips_) {
            layout_
                = std::make_unique<RichTextLayout>(document_, device, RichTextLayout::WidthTwips{*line_width_twips_});
        } else {
            layout_ = std::make_unique<RichTextLayout>(document_, device, width);
        }
        layout_version_ = document_.version();
        layout_width_ = width;
        layout_width_twips_ = line_width_twips_;
    }
    return *layout_;
}

Point RichEdit::position_from_char(int position) const
{
    const RichTextLayout& layout = screen_layout();
    const Point p = layout.position_of(std::clamp(position, 0, length()));
    const Rect r = formatting_rect();
    // Subtracting the first visible line's top turns layout coordinates into view coordinates.
    const int scrolled = layout.lines()[static_cast<std::size_t>(first_visible_line())].top;
    return {r.left + p.x, r.top + p.y - scrolled};
}

int RichEdit::position_in_line(int line, int x) const
{
    const auto& lines = screen_layout().lines();
    const RichTextLayout::Line& l = lines[static_cast<std::size_t>(line)];
    // The last line ends with the text; the others end before their break or wrap, which the
    // next line's first position follows.
    const int last = static_cast<std::size_t>(line) + 1 == lines.size() ? l.end : std::max(l.start, l.end - 1);
    int best = l.start;
    // Picks the position whose edge is nearest to x; on a tie the strict < keeps the earlier
    // position.
    for (int p = l.start; p <= last; ++p) {
        const int edge = l.x[static_cast<std::size_t>(p - l.start)];
        if (std::abs(edge - x) < std::abs(l.x[static_cast<std::size_t>(best - l.start)] - x))
            best = p;
    }
    return best;
}

int RichEdit::char_from_position(Point where) const
{
    const auto& lines = screen_layout().lines();
    const Rect r = formatting_rect();
    // The client y becomes a layout y by undoing the formatting offset and the scrolling.
    const int y = where.y - r.top + lines[static_cast<std::size_t>(first_visible_line())].top;
    std::size_t line = 0;
    while (line + 1 < lines.size() && lines[line].top + lines[line].height <= y)
        ++line;
    return position_in_line(static_cast<int>(line), where.x - r.left);
}

Rect RichEdit::caret_rect() const
{
    const int line = line_from_char(caret());
    const int first = first_visible_line();
    const RichTextLayout::Line& l = screen_layout().lines()[static_cast<std::size_t>(line)];
    const Point p = position_from_char(caret());
    // Empty when the caret's line is above the first visible line or starts at or below the view's
    // bottom.
    if (line < first || p.y >= view_rect().bottom)
        return {};
    return {p.x, p.y, p.x + 1, p.y + l.height};
}

int RichEdit::line_from_char(int position) const { return screen_layout().line_of(std::clamp(position, 0, length())); }

int RichEdit::line_count() const { return static_cast<int>(screen_layout().lines().size()); }

int RichEdit::format_range(DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render) const
{
    return platform::format_range(document_, dc, rect_twips, start, end, render);
}

int RichEdit::page_of(int position, Surface& device, int margin_twips) const
{
    return platform::page_of(document_, position, device, margin_twips);
}

std::string RichEdit::rtf(std::optional<PageSetup> page) const { return to_rtf(document_, page); }

void RichEdit::on_paint(DeviceContext& dc, const Rect&)
{
    const RichTextLayout& layout = screen_layout();
    const Rect r = formatting_rect();
    const auto first = static_cast<std::size_t>(first_visible_line());
    const int room = view_rect().bottom - r.top;
    std::size_t last = first;
    // Unlike lines_in_view, this also paints a last line that is only partly in view.
    while (last < layout.lines().size() && layout.lines()[last].top - layout.lines()[first].top < room)
        ++last;
    // The selection is highlighted only while the control has the focus.
    const TextSpan highlighted = has_focus() ? TextSpan{selection_start(), selection_end()} : TextSpan{0, 0};
    draw_lines(dc, layout, first, last, {r.left, r.top}, length(), highlighted);
}

std::string RichEdit::position_text() const { return platform::position_text(document_); }

int RichEdit::home_position(int from, bool control) const
{
    return control ? 0 : screen_layout().lines()[static_cast<std::size_t>(line_from_char(from))].start;
}

int RichEdit::end_position(int from, bool control) const
{
    // An x of max()/2 selects the line's last position while keeping edge - x from overflowing.
    return control ? length() : position_in_line(line_from_char(from), std::numeric_limits<int>::max() / 2);
}

void RichEdit::other_key(int virtual_key, bool shift, bool control)
{
    if (virtual_key == VK_TAB) {
        // Tab types a tab; with Ctrl the focus goes on to the next (with Shift, the previous)
        // control, so a window's other controls can be reached from the keyboard.
        if (control && parent() != nullptr) {
            // Focus stays put when no other tab item is found.
            if (Window* next = next_tab_item(*parent(), this, shift); next != nullptr && next != this)
                window_system().set_focus(next);
        }
        return;
    }
    const auto& lines = screen_layout().lines();
    const int caret_at = caret();
    const int line = line_from_char(caret_at);
    const int last_line = static_cast<int>(lines.size()) - 1;
    // Up, Down and the page keys keep the column they started from.
    const auto to_line = [&](int target) {
        // The column comes from the first vertical move of a run, so passing through a short line
        // does not lose it.
        const int x = goal_x_ ? *goal_x_ : screen_layout().position_of(caret_at).x;
        move_caret(position_in_line(std::clamp(target, 0, last_line), x), shift);
        // The column is set after the move, since the move's selection change clears it.
        goal_x_ = x;
    };
    switch (virtual_key) {
    case VK_UP:
        to_line(line - 1);
        break;
    case VK_DOWN:
        to_line(line + 1);
        break;
    case VK_PRIOR:
    case VK_NEXT: {
        // The view moves a page and the caret with it, keeping its place in the view.
        const int first = first_visible_line();
        const int page = lines_in_view(first);
        const int step = virtual_key == VK_NEXT ? page : -page;
        // The view and the caret move by the same step, so the caret keeps its row; both are
        // clamped at the ends.
        scroll_to_line(first + step);
        to_line(line + step);
        break;
    }
    default:
        break;
    }
}

void RichEdit::default_focus_lost()
{
    TextEditor::default_focus_lost();
    // The selection shows only while the control has the focus.
    if (selection_start() != selection_end())
        invalidate();
}

void RichEdit::on_set_focus()
{
    if (selection_start() != selection_end())
        invalidate();
}

void RichEdit::default_scroll(int bar, int code, int position)
{
    // Only the vertical bar is handled, and only when the control has one.
    if (bar != SB_VERT || !has_style(WS_VSCROLL))
        return;
    if (const std::optional<int> target = scroll_target(vertical_scroll_bar(), code, position))
        scroll_to_line(*target);
}

// Each notch moves wheel_scroll_lines lines; scroll_to_line clamps the result.
void RichEdit::default_wheel(int notches) { scroll_to_line(first_visible_line() + notches * wheel_scroll_lines); }

}  // namespace platform
