#pragma once
#include "platform/control.h"

namespace platform {

// A single-line edit control ("EDIT"): text, a selection (caret at its end), typing that
// replaces the selection, ES_UPPERCASE, ES_RIGHT and ES_READONLY.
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

    // EM_SETSEL: end -1 means the end of the text; start -1 removes the selection.
    void select(int start, int end);
    void select_all() { select(0, -1); }
    int selection_start() const { return selection_start_; }
    int selection_end() const { return selection_end_; }
    int caret() const { return selection_end_; }
    std::string selected_text() const;
    void replace_selection(std::string_view text);

protected:
    void default_char(char character) override;
    void default_key_down(int virtual_key) override;
    void default_click(Point where) override;

private:
    int caret_from_x(int x) const;

    int selection_start_ = 0;
    int selection_end_ = 0;
};

}  // namespace platform
