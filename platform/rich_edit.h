#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/rich_text.h"
#include "platform/rich_text_layout.h"

namespace platform {

// A rich-edit control ("RichEdit"): a rich-text document with a selection, typing and insertion
// at the caret in the current character format, paragraph formats, character positions laid
// out on the screen within its formatting rectangle, page rendering on any device context and
// output as RTF.
class RichEdit : public Control {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE;

    RichEdit(
        Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = 0);
    ~RichEdit() override;

    const RichText& document() const { return document_; }
    std::string text() const override { return document_.text(); }
    // The whole text in the default character format; the caret goes to the start.
    void set_text(std::string_view text) override;
    int length() const { return document_.length(); }

    // The font becomes the default character format and the format of all the text.
    void set_font(const Font& font, bool redraw = true) override;
    const CharFormat& default_char_format() const { return default_format_; }

    // end -1: to the end of the text.
    void select(int start, int end);
    int selection_start() const { return selection_start_; }
    int selection_end() const { return selection_end_; }
    std::string selected_text() const { return document_.text_range(selection_start_, selection_end_); }
    // The text takes the insertion format when one was set at the caret, else the format of the
    // first replaced character, else that of the character before the caret. The caret ends after it.
    void replace_selection(std::string_view text);

    // On an empty selection this sets the format the next inserted text takes.
    void set_selection_char_format(const CharFormatChange& change);
    CharFormat selection_char_format() const;
    void set_selection_paragraph_format(const ParagraphFormatChange& change);
    ParagraphFormat selection_paragraph_format() const;

    // The rectangle the text is laid out in, in client pixels; the client area until set.
    void set_formatting_rect(const Rect& rect);
    Rect formatting_rect() const;
    Point position_from_char(int position) const;
    int line_from_char(int position) const;
    int line_count() const;

    // Lays out the text from start (up to end) into rect, given in twips of the device, and draws
    // it when render is set. Returns the first position that did not fit, or end; start when not
    // even one line fits, so a caller's page loop can see that it makes no progress.
    int format_range(DeviceContext& dc, const Rect& rect_twips, int start, int end, bool render) const;

    // The text as RTF; with page margins, asking a word processor for them (see to_rtf).
    std::string rtf(std::optional<int> page_margin_twips = std::nullopt) const;

protected:
    void on_paint(DeviceContext& dc, const Rect& invalid) override;
    void default_char(char character) override;
    void default_key_down(int virtual_key) override;
    void default_click(Point where) override;

private:
    const RichTextLayout& screen_layout() const;
    void content_changed();

    RichText document_;
    CharFormat default_format_;
    std::optional<CharFormat> insertion_format_;
    int selection_start_ = 0;
    int selection_end_ = 0;
    std::optional<Rect> formatting_rect_;
    mutable std::unique_ptr<RichTextLayout> layout_;
    mutable unsigned layout_version_ = 0;
    mutable int layout_width_ = -1;
};

}  // namespace platform
