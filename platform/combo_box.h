#pragma once
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

// A drop-down list ("COMBOBOX", CBS_DROPDOWNLIST): a closed box showing the selected entry and a
// list the user opens to choose another. Its text is the selected entry's text.
class ComboBox : public Control {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;

    ComboBox(
        Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = -1);

    std::string text() const override;
    void set_text(std::string_view) override { }  // a drop-down list's text is its selection

    int add_string(std::string_view text);  // the new entry's index
    void reset_content();
    int count() const { return static_cast<int>(items_.size()); }
    std::string item_text(int index) const;
    int find_string_exact(std::string_view text) const;  // -1 when no entry has this text

    // CB_SETCURSEL: -1 (or an index out of range) clears the selection. No notification.
    void set_selection(int index);
    int selection() const { return selection_; }

    bool dropped() const { return dropped_; }
    // The entry marked in the open list (-1: none).
    int highlight() const { return highlight_; }
    void show_dropdown(bool show);

    // The user picks an entry from the open list: the list closes, and when the selection
    // changed the box reports it (CBN_SELCHANGE).
    void choose(int index);

protected:
    // CBN_SELCHANGE. By default runs the command registered for WM_COMMAND, with the box.
    virtual void on_selection_change();
    void default_click(Point where) override;
    void default_key_down(int virtual_key) override;
    void default_focus_lost() override;

private:
    std::vector<std::string> items_;
    int selection_ = -1;
    int highlight_ = -1;  // the entry marked in the open list
    bool dropped_ = false;
};

}  // namespace platform
