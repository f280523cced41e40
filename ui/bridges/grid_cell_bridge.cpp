/*
 * Reads and writes one cell of the grid that is the bridge's control. Each call checks the stored
 * cell against the grid's current size, so a detached bridge (cell 0, 0) or a shrunk grid leaves
 * refresh idle and control_text empty.
 */
#include "ui/bridges/grid_cell_bridge.h"

namespace korvande {

bool GridCellBridge::cell_is_in_grid() const
{
    const MultiColumnList* list = grid();
    // The limits are read from the grid on every call, so row 3 fails once rows_per_column drops
    // to 2.
    return list != nullptr && grid_row_ >= 1 && grid_row_ <= list->rows_per_column() && grid_column_ >= 1
        && grid_column_ <= list->column_count();
}

void GridCellBridge::refresh()
{
    if (!cell_is_in_grid() || !control_differs_from_data())
        return;
    grid()->set_cell_text(data_string().value_or(std::string()), grid_row_, grid_column_);
}

std::string GridCellBridge::control_text() const
{
    return cell_is_in_grid() ? grid()->cell_text(grid_row_, grid_column_) : std::string();
}

bool GridCellBridge::is_connected() const { return Bridge::is_connected() && cell_is_in_grid(); }

void GridCellBridge::detach()
{
    Bridge::detach();
    grid_row_ = 0;
    grid_column_ = 0;
}

}  // namespace korvande
