#pragma once
#include "platform/control.h"
#include "platform/text_selection.h"

namespace platform {

// A single-line edit control ("EDIT"): text, a selection from an anchor to the caret, typing,
// Delete, Backspace and pasting that replace the selection, ES_UPPERCASE, ES_RIGHT and
// ES_READONLY (it selects and copies, nothing changes it). The user selects with the mouse (a
// drag, Shift with a click, a double-click for a word) and with Shift and the keys that move the
// caret; Ctrl+A selects all; the clipboard keys copy, cut and paste (see run_edit_command).
class Edit : public Control {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;

    Edit(Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = -1);

    // Setting the text puts the caret at its start with nothing selected.
    void set_text(std::string_view text) override;

    // EM_SETREADONLY: sets or clears ES_READONLY.
    void set_read_only(bool read_only);
    bool is_read_only() const { return has_style(ES_READONLY); }

    // EM_SETSEL: the anchor at start, the caret at end; end -1 means the end of the text; start -1
    // removes the selection, the caret staying.
    void select(int start, int end);
    void select_all() { select(0, -1); }
    // EM_GETSEL: the selection's first position and the one after it, whichever end the caret is.
    int selection_start() const { return selection_.start(); }
    int selection_end() const { return selection_.end(); }
    int caret() const { return selection_.caret; }
    std::string selected_text() const;
    void replace_selection(std::string_view text);
    // How many pixels a text wider than the box is shown scrolled to the left. The view moves only
    // as far as it must to keep the caret in sight, as an edit control's does; painting and the
    // mouse both read it here, so a click falls on the character shown.
    int text_scroll() const;

protected:
    void default_char(char character) override;
    void default_key_down(int virtual_key) override;
    void default_click(Point where) override;
    void default_drag(Point where) override;
    void default_release(Point where) override;
    // The clipboard's text as typed: only its first line, no control characters, upper case in
    // an ES_UPPERCASE box; nothing in a read-only box.
    void default_paste(std::string_view text) override;

private:
    int caret_from_x(int x) const;
    // The selection changed by the user: shown, and offered as the primary selection.
    void selection_changed(bool by_user);

    TextSelection selection_;
    // A press in the box placed the caret: moving the mouse with the button held selects.
    bool dragging_ = false;
    mutable int scroll_ = 0;
};

}  // namespace platform
