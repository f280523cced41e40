#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/bridges/grid_cell_bridge.h"

namespace korvande {

// A grid cell whose text comes from a routine of the data side. Note the order of the arguments:
// the routine comes before the data item.
class ActiveGridCellBridge : public GridCellBridge {
public:
    using StringFunction = std::function<std::optional<std::string>()>;

    ActiveGridCellBridge(ui::Interface& interface, MultiColumnList& grid, StringFunction string_function,
        DataDispatcher& dispatcher, int grid_row, int grid_column);

    std::optional<std::string> data_string() const override;
    // Also needs the routine.
    bool is_connected() const override;
    // Also forgets the routine.
    void detach() override;

private:
    StringFunction string_function_;
};

}  // namespace korvande
