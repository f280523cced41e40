/*
 * Builds the model grid on the meter-type window and makes one bridge per cell for the meter
 * type's grid text. The control group owns the grid and registers it with the window when it is
 * created. destroy unregisters the grid before freeing it, and close calls destroy before the base
 * close, so the window's draw handler never reaches a freed grid.
 */
#include "ui/screens/meter_type_selection_interface.h"

#include <optional>
#include <string>

#include "foundation/errors/korvande_error.h"
#include "sizing/meters/meter_type.h"
#include "ui/bridges/active_grid_cell_bridge.h"
#include "ui/screens/meter_type_window.h"

namespace korvande {

MeterTypeSelectionControlGroup::MeterTypeSelectionControlGroup(MeterTypeWindow& window, int rows, int columns)
    : window_(&window)
    , row_count_(rows)
    , column_count_(columns)
{
    // This check comes before the division below, which a zero column count would make undefined.
    if (columns < 1 || rows < 1) {
        throw KorvandeError("MeterTypeSelectionControlGroup: no grid of " + std::to_string(rows) + " rows and "
            + std::to_string(columns) + " columns");
    }
    // Integer division drops the remainder: with 3 columns, 730 / 3 gives 243 pixels each, and 1
    // pixel of the width goes unused.
    column_width_ = grid_width / columns;
    grid_ = std::make_unique<MultiColumnList>(
        window, grid_x, grid_y, columns, rows, column_width_, cell_height, MeterTypeWindow::models_list_id, false);
    // The model grid only displays text, so its rows cannot be selected.
    grid_->disable_selection();
    window.set_models_list(*grid_);
}

MeterTypeSelectionControlGroup::~MeterTypeSelectionControlGroup() = default;

void MeterTypeSelectionControlGroup::destroy()
{
    // A second destroy does nothing.
    if (!grid_)
        return;
    // The window's pointer is cleared only if it still points at this grid, so a grid registered
    // later by another group keeps its place.
    if (window_->models_list() == grid_.get())
        window_->clear_models_list();
    grid_.reset();
}

std::shared_ptr<MeterTypeSelectionInterface> MeterTypeSelectionInterface::make_on(
    MeterTypeWindow& window, MeterType& meter_type, int rows, int columns)
{
    return ChildInterface::make<MeterTypeSelectionInterface>(
        std::make_unique<MeterTypeSelectionControlGroup>(window, rows, columns), meter_type);
}

MeterTypeSelectionInterface::MeterTypeSelectionInterface(
    std::unique_ptr<MeterTypeSelectionControlGroup> group, MeterType& meter_type)
    : ChildInterface(*group, meter_type)
    , group_(std::move(group))
    , meter_type_(&meter_type)
{
}

MeterTypeSelectionInterface::~MeterTypeSelectionInterface() = default;

void MeterTypeSelectionInterface::make_bridges()
{
    // The grid is null after destroy, and then no bridges are made.
    MultiColumnList* grid = group_->grid();
    if (grid == nullptr)
        return;
    // The lambdas capture the raw meter type pointer, and each one captures its own row and column
    // by value.
    MeterType* meter_type = meter_type_;
    // Rows and columns count from 1; for example, a 2 by 3 grid gets six bridges, for cells (1,1)
    // through (2,3).
    for (int row = 1; row <= row_count(); ++row) {
        for (int column = 1; column <= column_count(); ++column) {
            Bridge::make<ActiveGridCellBridge>(
                *this, *grid,
                [meter_type, row, column]() -> std::optional<std::string> {
                    return meter_type->grid_text(row, column);
                },
                meter_type->grid_dispatcher(), row, column);
        }
    }
}

void MeterTypeSelectionInterface::close()
{
    // The grid is destroyed before the bridges are closed, as the header requires.
    group_->destroy();
    ChildInterface::close();
}

}  // namespace korvande
