#pragma once
#include <optional>
#include <string>

#include "foundation/measures/public_triple_measure.h"
#include "ui/bridges/grid_cell_bridge.h"

namespace korvande {

// A cell of a grid that shows one part of a public triple: the heirs choose the part. It listens
// to that part's data item; while the triple lives, that item is the triple's own, so a bridge
// whose item is gone has no triple either.
class PublicTripleGridCellBridge : public GridCellBridge {
public:
    PublicTripleMeasure* triple_measure() const;
    bool is_connected() const override;
    void detach() override;

protected:
    PublicTripleGridCellBridge(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple,
        DataDispatcher& dispatcher, int row, int column);

private:
    PublicTripleMeasure* triple_measure_;
};

// Column 1: the minimum in display form, empty when it is null.
class MinimumGridCellBridge : public PublicTripleGridCellBridge {
public:
    MinimumGridCellBridge(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row);
    std::optional<std::string> data_string() const override;
};

// Column 2: the nominal value in display form, empty when it is null.
class NominalGridCellBridge : public PublicTripleGridCellBridge {
public:
    NominalGridCellBridge(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row);
    std::optional<std::string> data_string() const override;
};

// Column 3: the maximum in display form, empty when it is null.
class MaximumGridCellBridge : public PublicTripleGridCellBridge {
public:
    MaximumGridCellBridge(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row);
    std::optional<std::string> data_string() const override;
};

// Column 4: the unit.
class UomGridCellBridge : public PublicTripleGridCellBridge {
public:
    UomGridCellBridge(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row);
    std::optional<std::string> data_string() const override;
};

}  // namespace korvande
