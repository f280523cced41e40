#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/paper.h"
#include "platform/rich_text.h"
#include "platform/rich_text_layout.h"
#include "platform/scroll_bar.h"
#include "platform/text_editor.h"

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
// The user edits as in an edit control (the shared editing of a TextEditor), and Up, Down and the
// page keys move from line to line; the selection shows highlighted while the control has the
// focus. Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next or previous
// control.
class RichEdit : public TextEditor {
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

    // Text put in the selection (by the program or the user) takes the insertion format when one
    // was set at the caret, else the format of the first replaced character, else that of the
    // character before the caret.

    // On an empty selection this sets the format the next inserted text takes.
    void set_selection_char_format(const CharFormatChange& change);
    CharFormat selection_char_format() const;
    void set_selection_paragraph_format(const ParagraphFormatChange& change);
    ParagraphFormat selection_paragraph_format() const;

    // The rectangle the text is laid out in, in client pixels; until set, the client area beside
    // the scroll bar.
    void set_formatting_rect(const Rect& rect);
    Rect formatting_rect() const;
    // Lines as wide as a page's text area, in twips, as a print lays them out, so that they break
    // on the screen where they break in print; until set, as wide as the formatting rectangle.
    void set_line_width_twips(int twips);
    // Where a position's character stands in the client area, the view's scrolling included.
    Point position_from_char(int position) const;
    // The position nearest to a point of the client area.
    int char_from_position(Point where) const;
    int line_from_char(int position) const;
    int line_count() const;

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

    // The control's text laid out into a rectangle of a device (see platform::format_range), and
    // the page a position of it is printed on (see platform::page_of).
    int format_range(DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render) const;
    int page_of(int position, Surface& device, int margin_twips) const;

    // The text as RTF; with a page, asking a word processor for its paper and margins (see to_rtf).
    std::string rtf(std::optional<PageSetup> page = std::nullopt) const;

protected:
    void on_paint(DeviceContext& dc, const Rect& invalid) override;
    int position_count() const override { return length(); }
    std::string position_text() const override;
    std::string text_range(int start, int end) const override { return document_.text_range(start, end); }
    int replace_range(int start, int end, std::string_view text) override;
    int position_at(Point where) const override { return char_from_position(where); }
    std::unique_ptr<RangeCopy> copy_range(int start, int end) const override;
    int put_back(int start, int end, const RangeCopy& copy) override;
    bool takes_tabs() const override { return true; }
    bool takes_line_breaks() const override { return has_style(ES_MULTILINE); }
    int home_position(int from, bool control) const override;
    int end_position(int from, bool control) const override;
    void other_key(int virtual_key, bool shift, bool control) override;
    void selection_moved(bool by_user) override;
    // The selection kept while the focus was away shows again; the selection shows only while
    // the control has the focus.
    void on_set_focus() override;
    void default_focus_lost() override;
    void default_scroll(int bar, int code, int position) override;
    void default_wheel(int notches) override;

private:
    class FormattedCopy;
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

    int open_batches_ = 0;
    bool batched_change_ = false;
    RichText document_;
    CharFormat default_format_;
    std::optional<CharFormat> insertion_format_;
    std::optional<Rect> formatting_rect_;
    int first_line_ = 0;
    // The column Up, Down and the page keys keep while they move the caret from line to line.
    std::optional<int> goal_x_;
    mutable std::unique_ptr<RichTextLayout> layout_;
    mutable unsigned layout_version_ = 0;
    mutable int layout_width_ = -1;
    std::optional<int> line_width_twips_;
    mutable std::optional<int> layout_width_twips_;
};

}  // namespace platform
