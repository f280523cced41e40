#pragma once
#include <string>

#include "ui/bridges/bridge.h"
#include "ui/controls/multi_column_list.h"

namespace korvande {

// Shows a text in one cell of a grid (row and column from 1). The heir gives the text.
class GridCellBridge : public Bridge {
public:
    int grid_row() const { return grid_row_; }
    int grid_column() const { return grid_column_; }
    // Null after detach.
    MultiColumnList* grid() const { return static_cast<MultiColumnList*>(window_control()); }

    // Writes the data string (or the empty text) into the cell when the cell shows something else.
    void refresh() override;
    // The cell's text; empty for a cell outside the grid.
    std::string control_text() const override;
    // Also needs the cell inside the grid.
    bool is_connected() const override;
    // Also forgets the cell (0, 0).
    void detach() override;

protected:
    GridCellBridge(
        ui::Interface& interface, MultiColumnList& grid, DataDispatcher& dispatcher, int grid_row, int grid_column)
        : Bridge(interface, grid, dispatcher)
        , grid_row_(grid_row)
        , grid_column_(grid_column)
    {
    }

private:
    bool cell_is_in_grid() const;

    int grid_row_;
    int grid_column_;
};

}  // namespace korvande
