#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FrameWindow;

// A menu built in code: a menu bar whose items are pop-up menus, or a pop-up menu of command
// items and separators. "&" in an item's text marks its mnemonic letter. Positions count from 0.
class Menu {
public:
    Menu() = default;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    void append_string(std::string_view text, int id);
    void append_separator();
    // A new pop-up menu, owned by this one, as the next item.
    Menu& append_popup(std::string_view text);

    int count() const { return static_cast<int>(items_.size()); }
    std::string item_text(int position) const;
    int item_id(int position) const;  // -1 for separators and pop-ups
    bool is_separator(int position) const;
    Menu* popup_menu(int position) const;  // null when the item is not a pop-up
    void enable_item(int position);
    void disable_item(int position);  // disabled and shown grayed
    bool is_item_enabled(int position) const;
    bool is_item_grayed(int position) const;

    // The position of the enabled pop-up whose text marks this letter as its mnemonic ("&File":
    // F or f); -1 when none does.
    int mnemonic_popup(char letter) const;
    // The position of the first enabled pop-up; -1 when there is none.
    int first_popup() const;

    // An enabled command item with this id exists here or in an enabled pop-up below.
    bool is_command_enabled(int id) const;
    bool has_command(int id) const;

private:
    friend class FrameWindow;
    struct Item {
        std::string text;
        int id = -1;
        bool separator = false;
        bool enabled = true;
        bool grayed = false;
        std::unique_ptr<Menu> popup;
    };
    const Item& item(int position) const;
    void changed();

    std::vector<Item> items_;
    Menu* parent_ = nullptr;
    FrameWindow* frame_ = nullptr;  // the window whose menu bar this is
};

}  // namespace platform
