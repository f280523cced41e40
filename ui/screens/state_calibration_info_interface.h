#pragma once
#include <memory>

#include "ui/bridges/child_interface.h"
#include "ui/bridges/public_static_text_bridge.h"
#include "ui/screens/row_screen_interface.h"

namespace korvande {

class Bridge;
class CalibrationPoint;
class CalibrationPointControlGroup;
class InsertionTurbineMeterType;
class RotorCalibration;
class SizingSpecification;
class ZavoOrder;
class ZavoOrderNumberString;

// The view of "Calibration Info" (screen 5): the work order's numbers and the insertion turbine's
// rotor calibration, its eight points and its results.
class StateCalibrationInfoInterface : public RowScreenInterface {
public:
    static constexpr int screen_index = 5;

    // The sizing's meter type must be an insertion turbine (the state manager opens this screen
    // only then); otherwise it is a program error.
    StateCalibrationInfoInterface(platform::Window& parent_window, SizingSpecification& sizing);

    // Asked of the order at every call: null when its meter type is not an insertion turbine.
    InsertionTurbineMeterType* insertion_turbine_meter_type() const;
    RotorCalibration* rotor_calibration() const;

    void close() override;

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_bridges() override;
    void make_child_interfaces() override;
    // Not while its own Calculate brings the rotors up to date: it shows the new rotor itself.
    void on_meter_type_rebuild() override;

private:
    void add_calibration_point_interfaces(int i);
    // The rotor's model number, empty without a selected rotor.
    std::string rotor_model_number() const;
    // The sizing and the meter type's rotors brought up to date (the screen may be reached
    // straight from a sizing file, without "Meter Type"). True when the rotors were made anew.
    bool bring_rotors_up_to_date();
    // The sizing's inputs completed and the rotors up to date, then the rotor calibration, when the
    // sizing can be calculated; the rows follow the points' new order.
    void calculate();
    void make_rotor_model_number_bridge();

    SizingSpecification* sizing_;
    Bridge* rotor_model_number_bridge_ = nullptr;
    bool calculating_ = false;
};

// One calibration point's frequency and velocity.
class CalibrationPointInterface : public ChildInterface {
public:
    CalibrationPointInterface(CalibrationPointControlGroup& control_group, CalibrationPoint& calibration_point);

protected:
    void make_bridges() override;

private:
    CalibrationPointControlGroup* row_;
    CalibrationPoint* point_;
};

// The work-order number: a text is stored only when it has the number's format; otherwise the
// warning box shows and the text stays in the box, which gets the focus back (see
// TwoWayBridge::after_refusal).
class ZavoOrderNumberBridge : public PublicStaticTextBridge {
public:
    static constexpr std::string_view invalid_format_message
        = "The format of the order number is: \n'C123456-123' \nThe 'C' and the '-' are required.";

    ZavoOrderNumberBridge(ui::Interface& interface, TextBox& text_box, ZavoOrderNumberString& order_number);

    bool is_valid() const override;
    void on_invalid() override;
};

}  // namespace korvande
