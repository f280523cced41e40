/*
 * Runs the "Calibration Info" screen for an insertion turbine. The constructor refuses any other
 * meter type, then brings the rotors up to date. make_bridges binds the order's numbers and the
 * rotor calibration's inputs and results, and make_child_interfaces adds one point row per
 * calibration point. The Calculate button recalculates the sizing and then the calibration. It
 * rebuilds the rows when the points changed order, while calculating_ keeps the inherited rebuild
 * watch from closing the screen during that work.
 */
#include "ui/screens/state_calibration_info_interface.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/value_guard.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/application/sizing.h"
#include "sizing/calibration/calibration_point.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/order_code/zavo_order.h"
#include "sizing/order_code/zavo_order_number_string.h"
#include "ui/bridges/active_text_bridge.h"
#include "ui/bridges/bridge.h"
#include "ui/bridges/business_boolean_bridge.h"
#include "ui/bridges/business_double_bridge.h"
#include "ui/bridges/command_button_bridge.h"
#include "ui/bridges/display_only_text_bridge.h"
#include "ui/bridges/public_option_bridge.h"
#include "ui/screens/calibration_info_window.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

namespace {

// Takes the point addresses by position, 1 to count, so that a before and after pair tells whether
// the calculation moved points; for example, two points that trade places give vectors differing
// at both positions.
std::vector<CalibrationPoint*> point_order(RotorCalibration& calibration)
{
    const CalibrationPointList& points = calibration.calibration_point_array();
    std::vector<CalibrationPoint*> order;
    for (int i = 1; i <= points.count(); ++i)
        order.push_back(&points.point(i));
    return order;
}

}  // namespace

StateCalibrationInfoInterface::StateCalibrationInfoInterface(
    platform::Window& parent_window, SizingSpecification& sizing)
    : RowScreenInterface(parent_window, sizing)
    , sizing_(&sizing)
{
    set_interface_id(screen_index);
    // Checked at construction, before any window or bridge exists, so a wrong meter type fails
    // here and not on display.
    if (rotor_calibration() == nullptr) {
        throw KorvandeError("StateCalibrationInfoInterface: the work order's meter type is no insertion turbine");
    }
    // The result is not needed here: only that the rotors are current matters, not whether they
    // were made anew.
    bring_rotors_up_to_date();
}

bool StateCalibrationInfoInterface::bring_rotors_up_to_date()
{
    // Short-circuits: without an insertion turbine, the sizing is not touched and the answer is
    // false.
    return insertion_turbine_meter_type() != nullptr && sizing_->bring_results_up_to_date();
}

InsertionTurbineMeterType* StateCalibrationInfoInterface::insertion_turbine_meter_type() const
{
    return dynamic_cast<InsertionTurbineMeterType*>(order().meter_type());
}

RotorCalibration* StateCalibrationInfoInterface::rotor_calibration() const
{
    InsertionTurbineMeterType* turbine = insertion_turbine_meter_type();
    return turbine != nullptr ? turbine->rotor_calibration() : nullptr;
}

std::string StateCalibrationInfoInterface::rotor_model_number() const
{
    InsertionTurbineMeterType* turbine = insertion_turbine_meter_type();
    const InsertionTurbineMeterRotor* rotor = turbine != nullptr ? turbine->selected_rotor() : nullptr;
    return rotor != nullptr ? rotor->model_number() : std::string();
}

void StateCalibrationInfoInterface::calculate()
{
    // The guard lowers the flag on every return, so a rebuild dispatched by the sizing or rotor
    // calculation below does not close the screen that is calculating.
    const FlagGuard calculating = raise_flag(calculating_);
    // Calculate completes the sizing's inputs as moving on to "Meter Type" does, where showing the
    // screen only brought its results up to date. New rotors may carry another model number.
    if (sizing_->results_can_be_calculated())
        sizing_->calculate_if_changed();
    // Refreshes the box only when the rotors were made anew and the bridge exists; the bridge is
    // null before make_bridges and after close.
    if (bring_rotors_up_to_date() && rotor_model_number_bridge_ != nullptr)
        rotor_model_number_bridge_->refresh();
    // Without a calculated sizing there is nothing to calibrate in: the figures stay empty.
    RotorCalibration* calibration = rotor_calibration();
    if (calibration == nullptr || !sizing_->results_can_be_calculated())
        return;
    const std::vector<CalibrationPoint*> shown = point_order(*calibration);
    // The order is taken before calculating, so the comparison below is made against what the rows
    // were built on.
    calibration->calculate();
    // The calculation sorts the points: each row shows the point at its position again.
    if (point_order(*calibration) != shown) {
        // Close first, then make: the rows bound to the old positions go before new rows are bound
        // to the points now at those positions.
        close_child_interfaces();
        make_child_interfaces();
    }
}

void StateCalibrationInfoInterface::make_rotor_model_number_bridge()
{
    auto* window = window_terminal_as<CalibrationInfoWindow>();
    InsertionTurbineMeterType* turbine = insertion_turbine_meter_type();
    if (window == nullptr || turbine == nullptr)
        return;
    // The rotors are made anew by every calculation of the meter type, so the box listens to the
    // order code, which is rebuilt whenever another rotor is chosen.
    rotor_model_number_bridge_
        = &Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->rotor_model_number_text_box(),
            turbine->order_code_dispatcher(), [this] { return std::optional<std::string>(rotor_model_number()); });
}

std::shared_ptr<ui::InterfaceWindow> StateCalibrationInfoInterface::make_window()
{
    return std::make_shared<CalibrationInfoWindow>(parent_window(), *this);
}

void StateCalibrationInfoInterface::make_bridges()
{
    auto* window = window_terminal_as<CalibrationInfoWindow>();
    InsertionTurbineMeterType* turbine = insertion_turbine_meter_type();
    if (window == nullptr || turbine == nullptr)
        return;
    RotorCalibration& calibration = *turbine->rotor_calibration();
    ZavoOrder& order = this->order();

    // Its bridge is kept in rotor_model_number_bridge_ so that calculate can refresh it.
    make_rotor_model_number_bridge();
    Bridge::make<PublicStaticTextBridge>(*this, window->entered_by_text_box(), order.entry_by_initials());
    Bridge::make<PublicStaticTextBridge>(*this, window->purchase_order_text_box(), order.purchase_order_number());
    Bridge::make<PublicStaticTextBridge>(*this, window->comments_text_box(), calibration.comment());
    // Routed through ZavoOrderNumberBridge, which refuses a text without the order number's
    // format.
    Bridge::make<ZavoOrderNumberBridge>(*this, window->work_order_text_box(), order.zavo_order_number());
    Bridge::make<PublicStaticTextBridge>(
        *this, window->rotor_calibration_number_text_box(), calibration.calibration_number());
    Bridge::make<PublicStaticTextBridge>(*this, window->rotor_serial_number_text_box(), calibration.serial_number());
    Bridge::make<PublicOptionBridge>(*this, window->rotor_position_drop_down_box(), calibration.rotor_position());
    Bridge::make<BusinessBooleanBridge>(
        *this, window->automatic_profile_factor_check_box(), calibration.calculate_profile_factor_flag());
    Bridge::make<BusinessDoubleBridge>(
        *this, window->rotor_calibration_constant_text_box(), calibration.calibration_constant());

    // One dispatcher drives the Calculate button and all six result boxes, so each calibration
    // calculation refreshes them together.
    DataDispatcher& calculated = calibration.calculation_dispatcher();
    Bridge::make<ActiveSimpleCommandButtonBridge>(
        *this, window->calculate_button(), calculated, [this] { calculate(); });
    // The results of the calibration now in the order: the meter type may be replaced while the
    // screen is open.
    using Text = std::string (RotorCalibration::*)() const;
    // Makes one getter per result. Each getter looks the rotor calibration up again at every call
    // and gives an empty text when the meter type is no longer an insertion turbine, instead of
    // holding the calibration found above.
    const auto result = [this](Text text) {
        return [this, text]() -> std::optional<std::string> {
            RotorCalibration* now = rotor_calibration();
            return now != nullptr ? (now->*text)() : std::string();
        };
    };
    Bridge::make<ActiveDisplayOnlyTextBridge>(
        *this, window->obscuration_factor_text_box(), calculated, result(&RotorCalibration::obscuration_factor_text));
    Bridge::make<ActiveDisplayOnlyTextBridge>(
        *this, window->profile_factor_text_box(), calculated, result(&RotorCalibration::late_profile_factor_text));
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->probe_insertion_depth_text_box(), calculated,
        result(&RotorCalibration::probe_insertion_depth_text));
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->probe_insertion_uom_text_box(), calculated,
        result(&RotorCalibration::probe_insertion_unit_text));
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->max_rotor_velocity_text_box(), calculated,
        result(&RotorCalibration::maximum_rotor_velocity_text));
    Bridge::make<ActiveDisplayOnlyTextBridge>(
        *this, window->max_rotor_uom_text_box(), calculated, result(&RotorCalibration::velocity_unit_text));
}

void StateCalibrationInfoInterface::make_child_interfaces()
{
    RotorCalibration* calibration = rotor_calibration();
    if (calibration == nullptr)
        return;
    const int count = calibration->calibration_point_array().count();
    // Points are numbered from 1 to count, as point_order reads them; with eight points, rows 1 to
    // 8 are made, each using control group i.
    for (int i = 1; i <= count; ++i)
        add_calibration_point_interfaces(i);
}

void StateCalibrationInfoInterface::add_calibration_point_interfaces(int i)
{
    auto* window = window_terminal_as<CalibrationInfoWindow>();
    if (window == nullptr)
        return;
    // Not null-checked; its only caller, make_child_interfaces, has just found a calibration.
    CalibrationPoint& point = rotor_calibration()->calibration_point_array().point(i);
    window->add_interface(ChildInterface::make<CalibrationPointInterface>(window->control_group(i), point));
}

void StateCalibrationInfoInterface::on_meter_type_rebuild()
{
    // Outside its own Calculate, a rebuild closes the screen; during calculate, the new rotor's
    // model number is refreshed instead.
    if (!calculating_)
        RowScreenInterface::on_meter_type_rebuild();
}

void StateCalibrationInfoInterface::close()
{
    RowScreenInterface::close();
    // Cleared after the base close, so a later calculate does not refresh the bridge of a closed
    // screen.
    rotor_model_number_bridge_ = nullptr;
}

CalibrationPointInterface::CalibrationPointInterface(
    CalibrationPointControlGroup& control_group, CalibrationPoint& calibration_point)
    : ChildInterface(control_group, calibration_point, calibration_point.frequency())
    , row_(&control_group)
    , point_(&calibration_point)
{
}

void CalibrationPointInterface::make_bridges()
{
    // Both boxes of the row get the same binding: they show the value's formatted text and store
    // the typed text through set_from_text.
    for (auto [box, value] : {std::pair{&row_->frequency_text_box(), &point_->frequency()},
             std::pair{&row_->velocity_text_box(), &point_->velocity()}}) {
        // A plain pointer copy is captured by value in both lambdas, rather than the loop's
        // structured binding.
        BusinessDouble* number = value;
        Bridge::make<ActiveTextBridge>(
            *this, *box, *number, [number] { return std::optional<std::string>(number->formatted_text()); },
            [number](std::string_view text) { number->set_from_text(text); });
    }
}

ZavoOrderNumberBridge::ZavoOrderNumberBridge(
    ui::Interface& interface, TextBox& text_box, ZavoOrderNumberString& order_number)
    : PublicStaticTextBridge(interface, text_box, order_number)
{
}

// Only the box's text is checked, before anything reaches the order number.
bool ZavoOrderNumberBridge::is_valid() const { return ZavoOrderNumberString::is_valid_order_number(control_text()); }

void ZavoOrderNumberBridge::on_invalid()
{
    ZavoOrderNumberMessageBox box;
    box.show(control_parent(), invalid_format_message);
    after_refusal();
}

}  // namespace korvande
