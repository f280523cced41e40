/*
 * Declares the Calibration Info window and its point-row group. The window holds every fixed
 * control by value and the eight point groups through pointers, and hands them out through
 * reference accessors. Each group keeps its window and its window row, and places its number label
 * and two right-justified boxes in a column to the right of the entry boxes.
 */
#pragma once
#include <array>
#include <memory>

#include "ui/controls/drop_down_box.h"
#include "ui/controls/label.h"
#include "ui/controls/pluv_check_box.h"
#include "ui/controls/text_box.h"
#include "ui/screens/labelled_row.h"
#include "ui/shell/command_button.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

// Declared ahead so that the point group can hold and return its window before the window is
// defined.
class CalibrationInfoWindow;
// Only named by reference, in the window's constructor.
class StateCalibrationInfoInterface;

// One calibration point's row: its number, the frequency and the velocity.
class CalibrationPointControlGroup : public LabelledRow {
public:
    // The group's own columns: the number at 480, the frequency box from 510 to 610 and the
    // velocity box from 630 to 730 (each 100 wide), under headings at 530 and 640.
    static constexpr int label_x = 480;
    static constexpr int frequency_x = 510;
    static constexpr int velocity_x = 630;
    static constexpr int box_width = 100;

    CalibrationPointControlGroup(CalibrationInfoWindow& window, int point_number, int row);

    CalibrationInfoWindow& window() const { return *window_; }
    Label& label() { return label_; }
    TextBoxRightJustify& frequency_text_box() { return frequency_text_box_; }
    TextBoxRightJustify& velocity_text_box() { return velocity_text_box_; }
    // The window row (point number + 2), not the point number.
    int row_number() const { return row_number_; }

private:
    CalibrationInfoWindow* window_;
    int row_number_;
    Label label_;
    TextBoxRightJustify frequency_text_box_;
    TextBoxRightJustify velocity_text_box_;
};

// "Calibration Info": the work-order data of an insertion turbine, its rotor's calibration data
// and points, and what "Calculate" makes of them. Back and Close only.
class CalibrationInfoWindow : public ZavoDataWindow, public LabelledRowWindow {
public:
    static constexpr const char* title_text = "Calibration Info";
    // Sizes the group array and sets the upper bound that control_group checks.
    static constexpr int point_row_count = 8;

    CalibrationInfoWindow(platform::Window& parent, StateCalibrationInfoInterface& owner);
    ~CalibrationInfoWindow() override;

    TextBox& comments_text_box() { return comments_text_box_; }
    TextBox& rotor_model_number_text_box() { return rotor_model_number_text_box_; }
    TextBox& entered_by_text_box() { return entered_by_text_box_; }
    TextBox& work_order_text_box() { return work_order_text_box_; }
    TextBox& purchase_order_text_box() { return purchase_order_text_box_; }
    TextBox& rotor_serial_number_text_box() { return rotor_serial_number_text_box_; }
    TextBox& rotor_calibration_number_text_box() { return rotor_calibration_number_text_box_; }
    TextBoxRightJustify& rotor_calibration_constant_text_box() { return rotor_calibration_constant_text_box_; }
    PluvCheckBox& automatic_profile_factor_check_box() { return automatic_profile_factor_check_box_; }
    DropDownBox& rotor_position_drop_down_box() { return rotor_position_drop_down_box_; }
    CommandButton& calculate_button() { return calculate_button_; }
    TextBoxRightJustify& obscuration_factor_text_box() { return obscuration_factor_text_box_; }
    TextBoxRightJustify& profile_factor_text_box() { return profile_factor_text_box_; }
    TextBoxRightJustify& probe_insertion_depth_text_box() { return probe_insertion_depth_text_box_; }
    TextBox& probe_insertion_uom_text_box() { return probe_insertion_uom_text_box_; }
    TextBoxRightJustify& max_rotor_velocity_text_box() { return max_rotor_velocity_text_box_; }
    TextBox& max_rotor_uom_text_box() { return max_rotor_uom_text_box_; }
    // i is 1 to 8; another number is a program error.
    CalibrationPointControlGroup& control_group(int i) const;

    // The point rows show first (row 1 first), then the window.
    void display() override;
    void hide_rows() override;

private:
    // 506 wide, against 200 or 100 for the other entry boxes.
    TextBox comments_text_box_;
    TextBox rotor_model_number_text_box_;
    TextBox entered_by_text_box_;
    TextBox work_order_text_box_;
    TextBox purchase_order_text_box_;
    TextBox rotor_serial_number_text_box_;
    TextBox rotor_calibration_number_text_box_;
    // On row 11, with its pulses/ft label placed at x 433 on the same row.
    TextBoxRightJustify rotor_calibration_constant_text_box_;
    PluvCheckBox automatic_profile_factor_check_box_;
    DropDownBox rotor_position_drop_down_box_;
    // Placed 3 pixels above row 13's box line, on the same row as the obscuration factor result.
    CommandButton calculate_button_;
    // The result boxes, rows 13 to 16 at x 430, all made read-only by the constructor.
    TextBoxRightJustify obscuration_factor_text_box_;
    TextBoxRightJustify profile_factor_text_box_;
    TextBoxRightJustify probe_insertion_depth_text_box_;
    // The unit boxes beside the last two results at x 640, 30 and 90 wide, both read-only.
    TextBox probe_insertion_uom_text_box_;
    TextBoxRightJustify max_rotor_velocity_text_box_;
    TextBox max_rotor_uom_text_box_;
    // Stays empty while the members are built; the constructor body fills all eight entries.
    std::array<std::unique_ptr<CalibrationPointControlGroup>, point_row_count> control_group_array_;
    // The labels are declared last, so they are created after every box and the button.
    Label comments_label_;
    Label rotor_model_number_label_;
    Label entered_by_label_;
    Label work_order_number_label_;
    Label purchase_order_number_label_;
    Label rotor_serial_number_label_;
    Label rotor_calibration_number_label_;
    Label rotor_position_label_;
    Label rotor_calibration_constant_label_;
    Label pulses_per_foot_label_;
    // The column headings for the point rows, on row 2, the row above point 1.
    Label frequency_label_;
    Label velocity_label_;
    Label obscuration_factor_label_;
    Label profile_factor_label_;
    Label probe_insertion_depth_label_;
    Label maximum_rotor_velocity_label_;
};

}  // namespace korvande
