#pragma once
#include "platform/text_editor.h"

namespace platform {

// A single-line edit control ("EDIT"): the shared editing of a TextEditor on a line of text,
// with ES_UPPERCASE, ES_RIGHT and ES_READONLY. Ctrl+A selects all; the clipboard keys copy, cut
// and paste; Ctrl+Z undoes the last edit.
class Edit : public TextEditor {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
    // Pixels between the box's edges and its text: its frame and a pixel of space.
    static constexpr int text_margin = 3;

    Edit(Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = -1);

    // Setting the text puts the caret at its start with nothing selected.
    void set_text(std::string_view text) override;

    // How many pixels a text wider than the box is shown scrolled to the left. The view moves only
    // as far as it must to keep the caret in sight, as an edit control's does; painting and the
    // mouse both read it here, so a click falls on the character shown.
    int text_scroll() const;

protected:
    int position_count() const override { return text_length(); }
    std::string position_text() const override { return text(); }
    std::string text_range(int start, int end) const override;
    int replace_range(int start, int end, std::string_view text) override;
    int position_at(Point where) const override;

private:
    mutable int scroll_ = 0;
};

}  // namespace platform
