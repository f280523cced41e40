/*
 * Lays out the Calibration Info window, with the fixed controls placed by row number through row_y
 * and label_y. The eight point rows are built as separate groups and held apart from the other
 * controls. The result boxes are made read-only, and the Back caption comes from the owner.
 * display and hide_rows act on those groups, and control_group reaches one by its 1-based number.
 */
#include "ui/screens/calibration_info_window.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "ui/screens/state_calibration_info_interface.h"

namespace korvande {

// Point n goes on window row n+2. Inside this class, label_x is the class's own 480, because class
// scope is searched before the namespace.
CalibrationPointControlGroup::CalibrationPointControlGroup(CalibrationInfoWindow& window, int point_number, int row)
    : window_(&window)
    , row_number_(row)
    , label_(window, std::to_string(point_number), label_x, DataWindow::label_y(row))
    , frequency_text_box_(window, frequency_x, DataWindow::row_y(row), box_width)
    , velocity_text_box_(window, velocity_x, DataWindow::row_y(row), box_width)
{
    set_parts(label_, {&frequency_text_box_, &velocity_text_box_});
}

namespace {

// The results sit lower in the window, so their labels share the entry boxes' x of 225 while their
// boxes move right to 430; the unit boxes follow at 640.
constexpr int label_x = 30;
constexpr int box_x = 225;
constexpr int result_label_x = 225;
constexpr int result_box_x = 430;
constexpr int unit_box_x = 640;

}  // namespace

// Members are built in the header's declaration order, not the order written here: the boxes,
// check box, drop-down and button come first, then the still empty group array, then the labels.
CalibrationInfoWindow::CalibrationInfoWindow(platform::Window& parent, StateCalibrationInfoInterface& owner)
    : ZavoDataWindow(parent, &owner, title_text, false, true)
    , comments_text_box_(*this, box_x, row_y(1), 506)
    , rotor_model_number_text_box_(*this, box_x, row_y(2), 200)
    , entered_by_text_box_(*this, box_x, row_y(3), 100)
    , work_order_text_box_(*this, box_x, row_y(4), 200)
    , purchase_order_text_box_(*this, box_x, row_y(5), 200)
    , rotor_serial_number_text_box_(*this, box_x, row_y(6), 200)
    , rotor_calibration_number_text_box_(*this, box_x, row_y(7), 200)
    , rotor_calibration_constant_text_box_(*this, box_x, row_y(11), 200)
    , automatic_profile_factor_check_box_(*this, "Calculate Profile Factor automatically", label_x, row_y(9), 350)
    , rotor_position_drop_down_box_(*this, box_x, row_y(10), 200)
    , calculate_button_(*this, "Calculate", label_x, row_y(13) - 3)
    , obscuration_factor_text_box_(*this, result_box_x, row_y(13), 200)
    , profile_factor_text_box_(*this, result_box_x, row_y(14), 200)
    , probe_insertion_depth_text_box_(*this, result_box_x, row_y(15), 200)
    , probe_insertion_uom_text_box_(*this, unit_box_x, row_y(15), 30)
    , max_rotor_velocity_text_box_(*this, result_box_x, row_y(16), 200)
    , max_rotor_uom_text_box_(*this, unit_box_x, row_y(16), 90)
    , comments_label_(*this, "Comments", label_x, label_y(1))
    , rotor_model_number_label_(*this, "Rotor Model Number", label_x, label_y(2))
    , entered_by_label_(*this, "Entered By", label_x, label_y(3))
    , work_order_number_label_(*this, "Work Order Number", label_x, label_y(4))
    , purchase_order_number_label_(*this, "Purchase Order Number", label_x, label_y(5))
    , rotor_serial_number_label_(*this, "Rotor Serial Number", label_x, label_y(6))
    , rotor_calibration_number_label_(*this, "Rotor Calibration Number", label_x, label_y(7))
    , rotor_position_label_(*this, "Rotor Position", label_x, label_y(10))
    , rotor_calibration_constant_label_(*this, "Rotor Calibration Constant", label_x, label_y(11))
    , pulses_per_foot_label_(*this, "pulses/ft", 433, label_y(11))
    , frequency_label_(*this, "Freq (Hz)", 530, label_y(2))
    , velocity_label_(*this, "Vel (ft/sec)", 640, label_y(2))
    , obscuration_factor_label_(*this, "Obscuration Factor", result_label_x, label_y(13))
    , profile_factor_label_(*this, "Profile Factor", result_label_x, label_y(14))
    , probe_insertion_depth_label_(*this, "Probe Insertion Depth", result_label_x, label_y(15))
    , maximum_rotor_velocity_label_(*this, "Maximum Rotor Velocity", result_label_x, label_y(16))
{
    // Read-only also drops the tab stop, so Tab skips the model number and every result box.
    rotor_model_number_text_box_.set_read_only();
    // The casts give the braced list a single element type, TextBox*; with mixed pointer types the
    // initializer_list could not be deduced.
    for (TextBox* result :
        {static_cast<TextBox*>(&obscuration_factor_text_box_), static_cast<TextBox*>(&profile_factor_text_box_),
            static_cast<TextBox*>(&probe_insertion_depth_text_box_), &probe_insertion_uom_text_box_,
            static_cast<TextBox*>(&max_rotor_velocity_text_box_), &max_rotor_uom_text_box_}) {
        result->set_read_only();
    }
    // The groups are built after every other control, so their boxes come last in creation order;
    // point 1 lands on row 3 and point 8 on row 10.
    for (int i = 1; i <= point_row_count; ++i) {
        control_group_array_[static_cast<std::size_t>(i - 1)]
            = std::make_unique<CalibrationPointControlGroup>(*this, i, i + 2);
    }
    // back_button may answer null, and then no caption is set.
    if (WideBackButton* back = back_button())
        back->set_text(owner.prior_caption());
}

// Members are destroyed in reverse declaration order: the labels, then the point groups, then the
// boxes.
CalibrationInfoWindow::~CalibrationInfoWindow() = default;

CalibrationPointControlGroup& CalibrationInfoWindow::control_group(int i) const
{
    // Example: control_group(9) throws with a message ending in "row 9", while control_group(1)
    // returns array element 0.
    if (i < 1 || i > point_row_count) {
        throw KorvandeError("CalibrationInfoWindow: there is no calibration point row " + std::to_string(i));
    }
    return *control_group_array_[static_cast<std::size_t>(i - 1)];
}

void CalibrationInfoWindow::display()
{
    for (const auto& row : control_group_array_)
        row->show();
    ZavoDataWindow::display();
}

void CalibrationInfoWindow::hide_rows()
{
    // Only the point rows are hidden; the fixed controls are left as they are.
    for (const auto& row : control_group_array_)
        row->hide();
}

}  // namespace korvande
