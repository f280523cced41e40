/*
 * Keeps a menu as a vector of items. Each item is a command, a separator, or a pop-up Menu that
 * this menu owns through unique_ptr and that points back through parent_. Every change to the
 * items ends in changed(), which climbs the parent_ links to the top menu and, when a FrameWindow
 * is attached there, calls its menu_changed(). The destructor clears that window's pointer back to
 * the menu, so the window is not left holding a freed one. Queries look items up by position
 * through item(), which throws PlatformError outside 0..count()-1.
 */
#include "platform/menu.h"

#include <cctype>

#include "platform/frame_window.h"
#include "platform/platform_error.h"

namespace platform {

Menu::~Menu()
{
    if (frame_ != nullptr)
        frame_->menu_ = nullptr;
}

void Menu::append_string(std::string_view text, int id)
{
    Item item;
    item.text = text;
    item.id = id;
    items_.push_back(std::move(item));
    changed();
}

void Menu::append_separator()
{
    Item item;
    item.separator = true;
    items_.push_back(std::move(item));
    changed();
}

Menu& Menu::append_popup(std::string_view text)
{
    Item item;
    item.text = text;
    item.popup = std::make_unique<Menu>();
    item.popup->parent_ = this;
    // The reference is taken before the move. The Menu lives on the heap behind unique_ptr, so it
    // keeps its address when items_ grows and reallocates.
    Menu& popup = *item.popup;
    items_.push_back(std::move(item));
    changed();
    return popup;
}

const Menu::Item& Menu::item(int position) const
{
    if (position < 0 || position >= count()) {
        throw PlatformError("menu item position " + std::to_string(position) + " out of range");
    }
    return items_[static_cast<std::size_t>(position)];
}

std::string Menu::item_text(int position) const { return item(position).text; }

int Menu::item_id(int position) const
{
    const Item& i = item(position);
    // Separators and pop-ups answer -1 whatever their id field holds.
    return i.separator || i.popup ? -1 : i.id;
}

bool Menu::is_separator(int position) const { return item(position).separator; }

Menu* Menu::popup_menu(int position) const { return item(position).popup.get(); }

void Menu::enable_item(int position)
{
    // This call is made only for its range check: it throws before items_ is indexed with a bad
    // position.
    item(position);
    Item& i = items_[static_cast<std::size_t>(position)];
    i.enabled = true;
    i.grayed = false;
    changed();
}

void Menu::disable_item(int position)
{
    item(position);
    Item& i = items_[static_cast<std::size_t>(position)];
    i.enabled = false;
    i.grayed = true;
    changed();
}

bool Menu::is_item_enabled(int position) const { return item(position).enabled; }

bool Menu::is_item_grayed(int position) const { return item(position).grayed; }

int Menu::mnemonic_popup(char letter) const
{
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        // Disabled pop-ups and command items never match.
        if (!item.popup || !item.enabled)
            continue;
        // "&&" is an ampersand shown, not a mark.
        for (std::size_t at = 0; at + 1 < item.text.size(); ++at) {
            if (item.text[at] != '&')
                continue;
            // For "&&Edit &Tools" and 't', the pair at 0 is stepped over by ++at, and the '&'
            // before 'T' matches once both letters are folded to lower case. A trailing '&' is
            // never read, since at + 1 must stay inside the text.
            if (item.text[at + 1] != '&' && folded(item.text[at + 1]) == folded(letter))
                return static_cast<int>(i);
            ++at;
        }
    }
    return -1;
}

int Menu::first_popup() const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].popup && items_[i].enabled)
            return static_cast<int>(i);
    }
    return -1;
}

bool Menu::is_command_enabled(int id) const
{
    for (const Item& i : items_) {
        if (!i.enabled)
            continue;
        // A disabled pop-up hides every command beneath it, whatever their own flags say.
        if (i.popup ? i.popup->is_command_enabled(id) : (!i.separator && i.id == id))
            return true;
    }
    return false;
}

bool Menu::has_command(int id) const
{
    for (const Item& i : items_) {
        // Unlike is_command_enabled, this ignores enabled flags.
        if (i.popup ? i.popup->has_command(id) : (!i.separator && i.id == id))
            return true;
    }
    return false;
}

void Menu::changed()
{
    const Menu* root = this;
    // Only the top menu's frame_ is consulted, so a change anywhere in the tree reaches the
    // window; with no window attached, nothing happens.
    while (root->parent_ != nullptr)
        root = root->parent_;
    if (root->frame_ != nullptr)
        root->frame_->menu_changed();
}

}  // namespace platform
