#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/paper.h"
#include "platform/rich_text.h"
#include "platform/rich_text_layout.h"
#include "platform/scroll_bar.h"
#include "platform/text_selection.h"

namespace platform {

// A rich-edit control ("RichEdit"): a rich-text document with a selection, typing and insertion
// at the caret in the current character format, paragraph formats, character positions laid
// out on the screen within its formatting rectangle, page rendering on any device context and
// output as RTF.
//
// The screen shows the text through a view: the part of the formatting rectangle that lies inside
// the border and beside the vertical scroll bar (WS_VSCROLL). The view scrolls by whole lines,
// from the first visible line on; the keys that move the caret and the typing bring the caret
// into the view, the scroll bar and the wheel move the view alone.
//
// The user selects as in an edit control (a drag, Shift with a click, a double-click, Shift with
// the keys that move the caret, Ctrl+A) and copies, cuts and pastes with the clipboard keys; the
// selection shows highlighted while the control has the focus. ES_READONLY: nothing changes the
// text.
class RichEdit : public Control {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE;

    RichEdit(
        Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = 0);
    ~RichEdit() override;

    // While one is open, the changes of the text and selection are told to the window system once,
    // when the last one closes: a text written piece by piece is repainted and its scroll bar
    // mirrored (which lays it out for the screen) once, not after every piece.
    class ChangeBatch {
    public:
        explicit ChangeBatch(RichEdit& edit);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        RichEdit& edit_;
    };

    const RichText& document() const { return document_; }
    std::string text() const override { return document_.text(); }
    // The whole text in the default character format; the caret goes to the start.
    void set_text(std::string_view text) override;
    int length() const { return document_.length(); }

    // The font becomes the default character format and the format of all the text.
    void set_font(const Font& font, bool redraw = true) override;
    const CharFormat& default_char_format() const { return default_format_; }

    // The anchor at start, the caret at end; end -1: to the end of the text.
    void select(int start, int end);
    void select_all() { select(0, -1); }
    int selection_start() const { return selection_.start(); }
    int selection_end() const { return selection_.end(); }
    std::string selected_text() const { return document_.text_range(selection_start(), selection_end()); }
    bool is_read_only() const { return has_style(ES_READONLY); }
    // The text takes the insertion format when one was set at the caret, else the format of the
    // first replaced character, else that of the character before the caret. The caret ends after it.
    void replace_selection(std::string_view text);

    // On an empty selection this sets the format the next inserted text takes.
    void set_selection_char_format(const CharFormatChange& change);
    CharFormat selection_char_format() const;
    void set_selection_paragraph_format(const ParagraphFormatChange& change);
    ParagraphFormat selection_paragraph_format() const;

    // The rectangle the text is laid out in, in client pixels; until set, the client area beside
    // the scroll bar.
    void set_formatting_rect(const Rect& rect);
    Rect formatting_rect() const;
    // Where a position's character stands in the client area, the view's scrolling included.
    Point position_from_char(int position) const;
    // The position nearest to a point of the client area.
    int char_from_position(Point where) const;
    int line_from_char(int position) const;
    int line_count() const;

    int caret() const { return selection_.caret; }
    // The caret in the client area: its place and its line's height; empty when it lies outside
    // the view.
    Rect caret_rect() const;

    // The view and its scroll bar, whose positions are the first visible line's.
    Rect view_rect() const;
    Rect scroll_bar_rect() const;  // empty without WS_VSCROLL
    ScrollBar vertical_scroll_bar() const;
    int first_visible_line() const;
    // Lines before the last page's first are kept in the view's range, so the last page is full.
    void scroll_to_line(int line);
    // Scrolls the least that shows the caret's whole line.
    void scroll_to_caret();

    // Lays out the text from start (up to end) into rect, given in twips of the device, and draws
    // it when render is set. Returns the first position that did not fit, or end; start when not
    // even one line fits, so a caller's page loop can see that it makes no progress. Paragraphs
    // that keep with the next, right before a line that does not fit, go on to the next page with
    // it, unless nothing else is on the page.
    int format_range(DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render) const;

    // The text as RTF; with a page, asking a word processor for its paper and margins (see to_rtf).
    std::string rtf(std::optional<PageSetup> page = std::nullopt) const;

protected:
    void on_paint(DeviceContext& dc, const Rect& invalid) override;
    void default_char(char character) override;
    void default_key_down(int virtual_key) override;
    void default_click(Point where) override;
    void default_drag(Point where) override;
    void default_release(Point where) override;
    void default_paste(std::string_view text) override;
    void default_focus_lost() override;
    void default_scroll(int bar, int code, int position) override;
    void default_wheel(int notches) override;

private:
    const RichTextLayout& screen_layout() const;
    // Tells the window system of a change of the text or selection, and repaints; within a batch,
    // when it closes.
    void content_changed();
    // The lines wholly in the view when it starts at first (at least one).
    int lines_in_view(int first) const;
    // The first line of the last page.
    int last_first_line() const;
    // The caret position of a line nearest to x (formatting-rectangle pixels).
    int position_in_line(int line, int x) const;
    // The caret moved by a key or the mouse: the selection collapses there, or with extend
    // reaches there from its anchor; the view follows.
    void move_caret(int position, bool extend = false);

    int open_batches_ = 0;
    bool batched_change_ = false;
    RichText document_;
    CharFormat default_format_;
    std::optional<CharFormat> insertion_format_;
    TextSelection selection_;
    // A press in the text placed the caret: moving the mouse with the button held selects.
    bool dragging_ = false;
    std::optional<Rect> formatting_rect_;
    int first_line_ = 0;
    // The column Up, Down and the page keys keep while they move the caret from line to line.
    std::optional<int> goal_x_;
    mutable std::unique_ptr<RichTextLayout> layout_;
    mutable unsigned layout_version_ = 0;
    mutable int layout_width_ = -1;
};

}  // namespace platform
