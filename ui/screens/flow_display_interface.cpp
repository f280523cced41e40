/*
 * Binds rows of the "Meter Type" window's flow-info table to the customer application's data. Each
 * FlowDisplayInterface subclass fixes one row and one triple: pressure, temperature, Reynolds
 * number, velocity or flow rate. The row gets four cells: minimum, nominal, maximum and unit. The
 * density and viscosity rows come from FluidInterface instead, so their bridges are rebuilt on the
 * fluid current at each fluid-type change. Neither row is bound while the application has no
 * fluid.
 */
#include "ui/screens/flow_display_interface.h"

#include <functional>
#include <optional>
#include <string>

#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "ui/bridges/active_grid_cell_bridge.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/public_triple_grid_cell_bridge.h"

namespace korvande {

namespace {

// The four cells of a triple's row: minimum, nominal, maximum, unit.
void make_triple_row_bridges(ui::Interface& interface, MultiColumnList& grid, PublicTripleMeasure& triple, int row)
{
    // Only the row is passed; each bridge type supplies its own column and reads its own part of
    // the triple.
    Bridge::make<MinimumGridCellBridge>(interface, grid, triple, row);
    Bridge::make<NominalGridCellBridge>(interface, grid, triple, row);
    Bridge::make<MaximumGridCellBridge>(interface, grid, triple, row);
    Bridge::make<UomGridCellBridge>(interface, grid, triple, row);
}

}  // namespace

// The subclasses fix the row: 1, 2, 5, 6 and 7. Rows 3 and 4 are left to the density and viscosity
// interfaces.
FlowDisplayInterface::FlowDisplayInterface(MeterTypeWindow& window, CustomerApplication& customer_application, int row)
    : ChildInterface(window, customer_application)
    , window_(&window)
    , customer_application_(&customer_application)
    , row_(row)
{
}

// Looked up through the window at every call rather than kept.
MultiColumnList& FlowDisplayInterface::grid() const { return window_->flow_info_list(); }

// triple() is called once here, so the bridges stay on the object it returns now until they are
// made again.
void FlowDisplayInterface::make_bridges() { make_triple_row_bridges(*this, grid(), triple(), row_); }

// Each override hands out a reference to a member of the application, so the row follows that
// object's changes in place.
PublicTripleMeasure& PressureDisplayInterface::triple() const { return customer_application().pressure(); }
PublicTripleMeasure& TemperatureDisplayInterface::triple() const { return customer_application().temperature(); }
PublicTripleMeasure& ReynoldsDisplayInterface::triple() const { return customer_application().reynolds_number(); }
PublicTripleMeasure& VelocityDisplayInterface::triple() const { return customer_application().velocity(); }
PublicTripleMeasure& FlowRateDisplayInterface::triple() const { return customer_application().flow_rate(); }

DensityDisplayInterface::DensityDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
    : FluidInterface(window, application)
    , window_(&window)
{
}

void DensityDisplayInterface::make_bridges()
{
    Fluid* current = fluid();
    // Without a fluid no bridge is made, and the row's cells are not touched here.
    if (current == nullptr)
        return;
    CustomerApplication* application = &customer_application();
    // The texts are read from the fluid of the moment, never from a copy taken earlier.
    auto cell = [application](std::string (*text)(const TripleDensity&)) {
        // A fluid that is gone by refresh time yields no text instead of a dereference of null.
        // The plain function pointer lets the captureless lambdas below be passed in.
        return [application, text]() -> std::optional<std::string> {
            const Fluid* f = application->fluid();
            return f != nullptr ? std::optional(text(f->density_triple())) : std::nullopt;
        };
    };
    MultiColumnList& grid = window_->flow_info_list();
    // The dispatchers belong to the fluid current now. A later fluid's dispatchers are bound only
    // when the interface rebuilds. Columns 1 to 4 follow the order of make_triple_row_bridges:
    // minimum, nominal, maximum, unit.
    Bridge::make<ActiveGridCellBridge>(*this, grid,
        cell([](const TripleDensity& d) { return d.displayed_minimum_text(); }), current->minimum_density_dispatcher(),
        row, 1);
    Bridge::make<ActiveGridCellBridge>(*this, grid,
        cell([](const TripleDensity& d) { return d.displayed_value_text(); }), current->nominal_density_dispatcher(),
        row, 2);
    Bridge::make<ActiveGridCellBridge>(*this, grid,
        cell([](const TripleDensity& d) { return d.displayed_maximum_text(); }), current->maximum_density_dispatcher(),
        row, 3);
    Bridge::make<ActiveGridCellBridge>(*this, grid, cell([](const TripleDensity& d) { return d.unit_text(); }),
        current->density_uom_dispatcher(), row, 4);
}

ViscosityDisplayInterface::ViscosityDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
    : FluidInterface(window, application)
    , window_(&window)
{
}

void ViscosityDisplayInterface::make_bridges()
{
    // The viscosity triple uses the same four-cell helper as the application's triples; with no
    // fluid the row stays unbound.
    if (Fluid* current = fluid())
        make_triple_row_bridges(*this, window_->flow_info_list(), current->viscosity(), row);
}

}  // namespace korvande
