/*
 * Binds the four cells of a flow-table row to one triple measure. Columns 1 to 4 show its minimum,
 * nominal, maximum and unit text, and each cell listens to the dispatcher of its own part. The
 * shared base keeps the triple pointer but returns it only while the dispatcher is still linked,
 * so each data_string gives no text once the triple is gone. detach drops the pointer after the
 * base detaches.
 */
#include "ui/screens/public_triple_grid_cell_bridge.h"

namespace korvande {

PublicTripleGridCellBridge::PublicTripleGridCellBridge(ui::Interface& interface, MultiColumnList& grid,
    PublicTripleMeasure& triple, DataDispatcher& dispatcher, int row, int column)
    : GridCellBridge(interface, grid, dispatcher, row, column)
    , triple_measure_(&triple)
{
}

PublicTripleMeasure* PublicTripleGridCellBridge::triple_measure() const
{
    // The data item belongs to the triple: once it is gone (unlinked), so is the triple.
    return dispatcher() != nullptr ? triple_measure_ : nullptr;
}

bool PublicTripleGridCellBridge::is_connected() const
{
    // The triple is checked first, so a bridge whose dispatcher was unlinked reports itself
    // disconnected without asking the base.
    return triple_measure() != nullptr && GridCellBridge::is_connected();
}

void PublicTripleGridCellBridge::detach()
{
    GridCellBridge::detach();
    // Once this is cleared, triple_measure returns null whether or not a dispatcher is still set.
    triple_measure_ = nullptr;
}

// This is column 1, fed by the minimum's dispatcher; for example, a bridge built for row 3 fills
// cell (3,1).
MinimumGridCellBridge::MinimumGridCellBridge(
    ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row)
    : PublicTripleGridCellBridge(interface, grid, triple, triple.minimum_value_dispatcher(), row, 1)
{
}

std::optional<std::string> MinimumGridCellBridge::data_string() const
{
    const PublicTripleMeasure* triple = triple_measure();
    if (triple == nullptr)
        return std::nullopt;
    return triple->displayed_minimum_text();
}

// This is column 2, fed by the nominal value's dispatcher.
NominalGridCellBridge::NominalGridCellBridge(
    ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row)
    : PublicTripleGridCellBridge(interface, grid, triple, triple.nominal_value_dispatcher(), row, 2)
{
}

std::optional<std::string> NominalGridCellBridge::data_string() const
{
    const PublicTripleMeasure* triple = triple_measure();
    if (triple == nullptr)
        return std::nullopt;
    // The nominal column shows the triple's main value text.
    return triple->displayed_value_text();
}

// This is column 3, fed by the maximum value's dispatcher.
MaximumGridCellBridge::MaximumGridCellBridge(
    ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row)
    : PublicTripleGridCellBridge(interface, grid, triple, triple.maximum_value_dispatcher(), row, 3)
{
}

std::optional<std::string> MaximumGridCellBridge::data_string() const
{
    const PublicTripleMeasure* triple = triple_measure();
    if (triple == nullptr)
        return std::nullopt;
    return triple->displayed_maximum_text();
}

// This is column 4, fed by the unit-of-measure dispatcher, and it shows the unit text rather than
// a number.
UomGridCellBridge::UomGridCellBridge(
    ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row)
    : PublicTripleGridCellBridge(interface, grid, triple, triple.unit_of_measure_dispatcher(), row, 4)
{
}

std::optional<std::string> UomGridCellBridge::data_string() const
{
    const PublicTripleMeasure* triple = triple_measure();
    if (triple == nullptr)
        return std::nullopt;
    return triple->unit_text();
}

}  // namespace korvande
