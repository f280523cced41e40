/*
 * A grid-cell bridge whose text comes from a callback instead of a data item; detach drops the
 * callback, after which data_string is nullopt and is_connected is false.
 */
#include "ui/bridges/active_grid_cell_bridge.h"

#include <utility>

namespace korvande {

ActiveGridCellBridge::ActiveGridCellBridge(ui::Interface& interface, MultiColumnList& grid,
    StringFunction string_function, DataDispatcher& dispatcher, int grid_row, int grid_column)
    : GridCellBridge(interface, grid, dispatcher, grid_row, grid_column)
    , string_function_(std::move(string_function))
{
}

std::optional<std::string> ActiveGridCellBridge::data_string() const
{
    return string_function_ ? string_function_() : std::nullopt;
}

bool ActiveGridCellBridge::is_connected() const
{
    return GridCellBridge::is_connected() && static_cast<bool>(string_function_);
}

void ActiveGridCellBridge::detach()
{
    GridCellBridge::detach();
    string_function_ = nullptr;
}

}  // namespace korvande
