/*
 * Presents an owner-drawn multi-column list box as a fixed grid of cells, addressed by 1-based row
 * and column. Items run down each column before the next column starts. Each cell's text is drawn
 * centred, with grid lines on its bottom and right edges except at the last row and column.
 */
#include "ui/controls/multi_column_list.h"

#include <string>

#include "foundation/errors/korvande_error.h"

namespace korvande {

namespace {

std::uint32_t list_style(bool selectable)
{
    std::uint32_t style
        = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_BORDER | platform::WS_VSCROLL | platform::LBS_NOTIFY;
    // Only a selectable grid joins the tab order.
    if (selectable)
        style |= platform::WS_GROUP | platform::WS_TABSTOP;
    return style | platform::LBS_OWNERDRAWFIXED | platform::LBS_HASSTRINGS | platform::LBS_MULTICOLUMN;
}

int checked_extent(int count, int cell, const char* what)
{
    // Rejects negative counts, non-positive cells and extents past 1 << 20 pixels, so count * cell
    // cannot overflow.
    if (count < 0 || cell <= 0 || count > (1 << 20) / cell) {
        throw KorvandeError(std::string("MultiColumnList: no grid of ") + std::to_string(count) + " " + what + " of "
            + std::to_string(cell) + " pixels");
    }
    return count * cell;
}

const platform::Pen& grid_pen()
{
    static const platform::Pen pen(platform::PS_SOLID, 1, platform::Colour{0, 0, 0});
    return pen;
}

}  // namespace

MultiColumnList::MultiColumnList(platform::Window& parent, int x, int y, int columns, int rows, int cell_width,
    int cell_height, int id, bool selectable)
    : PluvWindowControl(parent, x, y, checked_extent(columns, cell_width, "columns"),
        checked_extent(rows + 1, cell_height, "rows"), list_style(selectable), id)
    , selectable_(selectable)
    , cell_width_(cell_width)
    , cell_height_(cell_height)
{
    set_default_font();
    set_item_height(cell_height_);
    set_column_width(cell_width_);
    // Every slot starts as an empty string so that any cell index has an item to replace.
    const int slots = column_count() * rows_per_column();
    for (int i = 0; i < slots; ++i)
        add_string("");
}

int MultiColumnList::column_count() const { return width() / cell_width_; }

int MultiColumnList::rows_per_column() const { return height() / cell_height_; }

int MultiColumnList::cell_index(int row, int column) const
{
    if (row < 1 || row > rows_per_column() || column < 1 || column > column_count()) {
        throw KorvandeError("MultiColumnList: no cell (" + std::to_string(row) + ", " + std::to_string(column)
            + ") in a grid of " + std::to_string(rows_per_column()) + " by " + std::to_string(column_count()));
    }
    // Example: with 5 rows per column, row 2 of column 3 is index 5 * 2 + 2 - 1 = 11.
    return rows_per_column() * (column - 1) + row - 1;
}

std::string MultiColumnList::cell_text(int row, int column) const { return item_text(cell_index(row, column)); }

void MultiColumnList::set_cell_text(std::string_view text, int row, int column)
{
    const int index = cell_index(row, column);
    // The cell is replaced by a delete, then an insert at the same index, which keeps every other
    // cell in place.
    delete_string(index);
    insert_string(index, text);
}

int MultiColumnList::column_centre_x(int column) const { return x() + cell_width_ * column - cell_width_ / 2; }

int MultiColumnList::row_y(int row) const { return y() + cell_height_ * row - 20; }

platform::Rect MultiColumnList::cell_rectangle(int i) const
{
    const int rows = rows_per_column();
    // Example: index 11 with 5 rows lies in 0-based column 11 / 5 = 2 and row 11 % 5 = 1.
    const int left = cell_width_ * (i / rows);
    const int top = cell_height_ * (i % rows);
    return {left, top, left + cell_width_, top + cell_height_};
}

void MultiColumnList::draw_cell(int i)
{
    const std::string text = item_text(i);
    auto dc = get_dc();
    dc->select_font(&font());
    dc->select_pen(&grid_pen());
    const platform::Rect r = cell_rectangle(i);
    dc->draw_text(text, r, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
    const int rows = rows_per_column();
    // No bottom line is drawn under the last row of a column, and no right line on the last
    // column.
    if (i % rows != rows - 1) {
        dc->move_to(0, r.bottom);
        dc->line_to(width() - 1, r.bottom);
    }
    if (i / rows != column_count() - 1) {
        dc->move_to(r.right, 0);
        dc->line_to(r.right, height() - 1);
    }
}

platform::Default MultiColumnList::on_left_button_down(platform::Point)
{
    // A non-selectable grid suppresses the default handling of left clicks.
    return selectable_ ? platform::Default::process : platform::Default::suppress;
}

}  // namespace korvande
