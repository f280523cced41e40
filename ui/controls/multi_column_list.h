#pragma once
#include <string>
#include <string_view>

#include "platform/list_box.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A grid of equal cells, each holding one text drawn centred on one line, with 1-pixel black
// grid lines. Built on an owner-drawn multi-column list box whose items are the cells, column by
// column. The window is one cell row taller than the rows asked for; that last row is never
// addressed and stays empty.
//
// The owning window draws the grid: for every owner-draw request of the grid it calls
// draw_cell(request.item).
class MultiColumnList : public PluvWindowControl<platform::ListBox> {
public:
    MultiColumnList(platform::Window& parent, int x, int y, int columns, int rows, int cell_width, int cell_height,
        int id, bool selectable);

    bool selectable() const { return selectable_; }
    int cell_width() const { return cell_width_; }
    int cell_height() const { return cell_height_; }
    // Window width // cell width, and window height // cell height (rows asked for + 1).
    int column_count() const;
    int rows_per_column() const;

    // Row and column are 1-based; a cell outside the grid is a program error.
    int cell_index(int row, int column) const;
    std::string cell_text(int row, int column) const;
    void set_cell_text(std::string_view text, int row, int column);

    // In the parent's coordinates: where a column heading is centred, and where a row's label goes
    // (20 pixels above the row's bottom).
    int column_centre_x(int column) const;
    int row_y(int row) const;

    void disable_selection() { selectable_ = false; }

    // Slot i in the list's client coordinates.
    platform::Rect cell_rectangle(int i) const;
    // Draws slot i: its text, the line below it (unless it is the bottom slot of its column) across
    // the whole list, the line right of it (unless it is in the last column) down the whole list.
    void draw_cell(int i);

protected:
    // A click on a grid that is not selectable neither selects a cell nor takes the focus.
    platform::Default on_left_button_down(platform::Point where) override;

private:
    bool selectable_;
    int cell_width_;
    int cell_height_;
};

}  // namespace korvande
