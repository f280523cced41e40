#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/scroll_bar.h"

namespace platform {

// The entry a character typed on a drop-down list goes to: the next after `from` (-1: none) whose
// text begins with it in either case, round to the first; -1 when no entry does, or when the
// character is a blank or a control character.
int entry_starting_with(std::span<const std::string> entries, int from, char character);

// A drop-down list ("COMBOBOX", CBS_DROPDOWNLIST): a closed box showing the selected entry and a
// list the user opens to choose another. Its text is the selected entry's text.
//
// The control's height is that of the box with its list open: the list shows as many whole rows
// as fit below the closed box and scrolls through the others. It opens below the box, or above
// it when only there it fits the parent's client area, and is widened to its longest entry.
class ComboBox : public Control {
public:
    static constexpr std::uint32_t default_style
        = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
    static constexpr int selection_field_height = 24;  // the closed box
    static constexpr int text_margin = 4;  // left of an entry's text, and right of the longest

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

    // The open list, in the parent's client coordinates: its frame, the rows inside it, the
    // scroll bar at its right when it has more entries than rows.
    int item_height() const;
    int visible_rows() const;
    Rect list_rect() const;
    Rect list_scroll_bar_rect() const;  // empty when the list does not scroll
    ScrollBar list_scroll_bar() const;  // positions: the entry shown first
    // The row of an entry; empty when the entry is scrolled out of the list.
    Rect entry_rect(int index) const;
    // The entry at a point of the parent's client area; -1 when there is none (the list closed,
    // the point outside its rows).
    int entry_at(Point where) const;
    // The entry shown first in the open list (CB_GETTOPINDEX / CB_SETTOPINDEX).
    int top_index() const { return top_index_; }
    void set_top_index(int index);

    void set_font(const Font& font, bool redraw = true) override;

    // The user picks an entry from the open list: the list closes, and when the selection
    // changed the box reports it (CBN_SELCHANGE).
    void choose(int index);

protected:
    // CBN_SELCHANGE. By default runs the command registered for WM_COMMAND, with the box.
    virtual void on_selection_change();
    void default_click(Point where) override;
    void default_key_down(int virtual_key) override;
    // A letter or digit chooses the next entry that begins with it (either case), after the
    // selected one and round to the first; in the open list it marks that entry.
    void default_char(char character) override;
    void default_focus_lost() override;
    // The open list's scroll bar and the wheel scroll its entries; a closed list ignores them.
    void default_scroll(int bar, int code, int position) override;
    void default_wheel(int notches) override;

private:
    // Marks an entry in the open list and scrolls it into sight.
    void move_highlight(int index);
    int widest_entry() const;

    std::vector<std::string> items_;
    int selection_ = -1;
    int highlight_ = -1;  // the entry marked in the open list
    int top_index_ = 0;
    bool dropped_ = false;
    mutable int widest_ = -1;  // the longest entry's width in the font; -1: not measured
};

}  // namespace platform
