#pragma once
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

// A list box ("LISTBOX"). With LBS_MULTICOLUMN the items fill columns of column_width from top to
// bottom, as many rows per column as whole items fit into the height. With LBS_OWNERDRAWFIXED
// the parent draws every item (on_draw_item) whenever the list paints.
class ListBox : public Control {
public:
    static constexpr std::uint32_t default_style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;

    ListBox(
        Window& parent, int x, int y, int width, int height, std::uint32_t style = default_style, int control_id = -1);

    int add_string(std::string_view text);
    int insert_string(int index, std::string_view text);  // -1 appends
    void delete_string(int index);
    void reset_content();
    int count() const { return static_cast<int>(items_.size()); }
    std::string item_text(int index) const;

    void set_item_height(int height);
    int item_height() const;
    void set_column_width(int width);
    int column_width() const { return column_width_; }
    int rows_per_column() const;
    // The height the list shows, as the platform's list box keeps an integral height: the whole
    // rows that fit inside its border, the border drawn over their outer edge. The rest of its
    // rectangle is neither drawn nor covered (a list made one row taller than its rows shows
    // its rows alone); a list lower than one row shows all of it.
    int shown_height() const;
    Rect item_rect(int index) const;
    int item_from_point(Point where) const;  // -1 when no item is there

    void set_selection(int index);
    int selection() const { return selection_; }

protected:
    // LBN_SELCHANGE (with LBS_NOTIFY). By default runs the command registered for WM_COMMAND.
    virtual void on_selection_change();
    void on_paint(DeviceContext& dc, const Rect& invalid) override;
    void default_click(Point where) override;
    void default_key_down(int virtual_key) override;

private:
    void changed_items();
    std::vector<std::string> items_;
    int item_height_ = 0;  // 0: the font's height
    int column_width_ = 0;
    int selection_ = -1;
};

}  // namespace platform
