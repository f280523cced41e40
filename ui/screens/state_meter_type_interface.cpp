/*
 * Builds the Meter Type screen and lets the work order's meter type attach or drop its model grid
 * through the MeterTypeScreen overrides. make_child_interfaces first attaches a factory child and
 * has it manufacture the meter type, then adds ten display children for fluid type, tag, pipe and
 * the application's measured values. add_meter_type_selection and remove_meter_type_selection keep
 * meter_type_interface_exists_ and the footnote in step with the grid. calculation_shown_ records
 * the sizing's calculation count at build time, so shows_last_calculation can tell whether a
 * calculation has run since.
 */
#include "ui/screens/state_meter_type_interface.h"

#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/flow_display_interface.h"
#include "ui/screens/fluid_type_display_interface.h"
#include "ui/screens/meter_factory_interface.h"
#include "ui/screens/meter_tag_interface.h"
#include "ui/screens/meter_type_selection_interface.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/pipe_display_interface.h"

namespace korvande {

StateMeterTypeInterface::StateMeterTypeInterface(
    platform::Window& parent_window, SizingSpecification& sizing_specification)
    : StateManagerInterface(parent_window, sizing_specification)
    , sizing_specification_(&sizing_specification)
{
    // The id is screen_index, 3 for this screen.
    set_interface_id(screen_index);
}

StateMeterTypeInterface::~StateMeterTypeInterface() = default;

// Null when there is no window or the window is not a MeterTypeWindow.
MeterTypeWindow* StateMeterTypeInterface::meter_type_window() const { return window_terminal_as<MeterTypeWindow>(); }

std::shared_ptr<ui::InterfaceWindow> StateMeterTypeInterface::make_window()
{
    return std::make_shared<MeterTypeWindow>(parent_window(), *this);
}

void StateMeterTypeInterface::make_child_interfaces()
{
    MeterTypeWindow& window = *meter_type_window();
    // The order comes from the sizing held by this view, while the application comes from
    // SizingSpecification's static accessor.
    ZavoOrder& order = sizing_specification_->order();
    CustomerApplication& application = SizingSpecification::customer_application();

    // For example, a count of 5 here and 6 after a later calculation makes shows_last_calculation
    // return false.
    calculation_shown_ = SizingSpecification::calculation_count();
    // A window kept from an earlier display may still show that display's footnote: the meter type
    // shows its own with its grid.
    window.hide_footnote();
    // Making the meter type places its grid on this screen before the other rows are bound.
    auto factory = ChildInterface::make<MeterFactoryInterface>(window, order);
    window.add_interface(factory);
    // Runs after add_interface, so the factory is already among the window's interfaces while it
    // manufactures.
    factory->manufacture_meter_type();

    window.add_interface(ChildInterface::make<FluidTypeDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<MeterTagInterface>(window, order));
    window.add_interface(ChildInterface::make<PipeDisplayInterface>(window, application.pipe()));
    window.add_interface(ChildInterface::make<PressureDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<TemperatureDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<DensityDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<ViscosityDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<ReynoldsDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<VelocityDisplayInterface>(window, application));
    window.add_interface(ChildInterface::make<FlowRateDisplayInterface>(window, application));
}

void StateMeterTypeInterface::add_meter_type_selection(MeterType& meter_type, int row_count, int column_count)
{
    MeterTypeWindow* window = meter_type_window();
    // Without a window no grid is attached and the flag stays false.
    if (window == nullptr)
        return;
    window->add_interface(MeterTypeSelectionInterface::make_on(*window, meter_type, row_count, column_count));
    // The flag is set only once a grid has been handed to the window.
    meter_type_interface_exists_ = true;
    // The footnote is set on every attach, so a grid that has none does not keep the footnote of
    // an earlier one.
    if (meter_type.has_footnote()) {
        window->show_footnote(meter_type.footnote_text());
    } else {
        window->hide_footnote();
    }
}

bool StateMeterTypeInterface::shows_last_calculation() const
{
    return calculation_shown_ == SizingSpecification::calculation_count();
}

void StateMeterTypeInterface::remove_meter_type_selection()
{
    MeterTypeWindow* window = meter_type_window();
    if (window != nullptr) {
        // Only the first selection interface found is closed and pruned, and the loop stops right
        // after, so the index shift caused by pruning never matters.
        for (std::size_t i = 0; i < window->interface_count(); ++i) {
            auto* selection = dynamic_cast<MeterTypeSelectionInterface*>(&window->interface_at(i));
            if (selection == nullptr)
                continue;
            selection->close();
            window->prune_interface(*selection);
            break;
        }
        // The models list is cleared even when no grid was found.
        window->clear_models_list();
        // No footnote stays under no grid.
        window->hide_footnote();
    }
    // Cleared even when there is no window, so the flag reads false after every call.
    meter_type_interface_exists_ = false;
}

}  // namespace korvande
