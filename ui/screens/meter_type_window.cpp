/*
 * Lays out the "Meter Type" screen on fixed pixel positions: two columns of label and box pairs on
 * rows 1 to 3, the flow table from row 5 with headings and row labels, and the footnote on row 17.
 * Headings are placed from the table's column centres and row labels from its row positions, so
 * they follow the table if its cell sizes change. The constructor fixes which boxes accept typing.
 * on_draw_item sends each owner-drawn cell, by control id, either to the flow table or to the
 * model grid while one is registered.
 */
#include "ui/screens/meter_type_window.h"

#include "ui/bridges/state_manager_interface.h"

namespace korvande {

namespace {

constexpr int left_label_x = 30;
constexpr int left_box_x = 130;
// The right column sits 350 pixels to the right of the left one, for labels and boxes alike (30 to
// 380, and 130 to 480).
constexpr int right_label_x = 380;
constexpr int right_box_x = 480;
// Both box columns end at their x plus 225: 130 + 225 = 355 and 480 + 225 = 705. The narrower
// specific-gravity box, at 540 + 165, also ends at 705.
constexpr int box_width = 225;
// This is the width of every heading and row label of the flow table.
constexpr int clipped_label_width = 110;
constexpr int flow_info_x = 160;
// The flow table starts on row 5, which leaves row 4 for its headings.
constexpr int flow_info_row = 5;
// Headings stand 3 pixels below row 4's labels, each shifted left of its column's centre by
// about half its text.
constexpr int heading_y = DataWindow::label_y(4) + 3;
constexpr int models_footnote_row = 17;

}  // namespace

// Members are built in declaration order, so flow_info_list_ exists before the headings and row
// labels that read its column centres and row positions.
MeterTypeWindow::MeterTypeWindow(platform::Window& parent, StateManagerInterface& owner)
    : ZavoDataWindow(parent, &owner, "Meter Type")
    , meter_type_label_(*this, "Meter Type", left_label_x, label_y(1))
    , meter_type_box_(*this, left_box_x, row_y(1), box_width)
    , tag_label_(*this, "Tag", right_label_x, label_y(1))
    , tag_box_(*this, right_box_x, row_y(1), box_width)
    , data_type_box_(*this, left_box_x, row_y(2), box_width)
    , specific_gravity_label_(*this, "Specific Gravity", right_label_x, label_y(2), 150)
    , specific_gravity_box_(*this, 540, row_y(2), 165)
    , pipe_id_label_(*this, "Pipe ID", left_label_x, label_y(3))
    , pipe_id_box_(*this, left_box_x, row_y(3), box_width)
    , area_label_(*this, "Area", right_label_x, label_y(3))
    , area_box_(*this, right_box_x, row_y(3), box_width)
    , flow_info_list_(*this, flow_info_x, row_y(flow_info_row), flow_info_columns, flow_info_rows, flow_info_cell_width,
          flow_info_cell_height, flow_info_list_id, false)
    , minimum_clipped_label_(*this, "MINIMUM", flow_info_list_.column_centre_x(1) - 35, heading_y, clipped_label_width)
    , nominal_clipped_label_(*this, "NOMINAL", flow_info_list_.column_centre_x(2) - 32, heading_y, clipped_label_width)
    , maximum_clipped_label_(*this, "MAXIMUM", flow_info_list_.column_centre_x(3) - 35, heading_y, clipped_label_width)
    , units_clipped_label_(*this, "UNITS", flow_info_list_.column_centre_x(4) - 20, heading_y, clipped_label_width)
    , pressure_clipped_label_(*this, "Pressure", left_label_x, flow_info_list_.row_y(1), clipped_label_width)
    , temperature_clipped_label_(*this, "Temperature", left_label_x, flow_info_list_.row_y(2), clipped_label_width)
    , density_clipped_label_(*this, "Density", left_label_x, flow_info_list_.row_y(3), clipped_label_width)
    , viscosity_clipped_label_(*this, "Viscosity", left_label_x, flow_info_list_.row_y(4), clipped_label_width)
    , reynolds_number_clipped_label_(*this, "Reynolds #", left_label_x, flow_info_list_.row_y(5), clipped_label_width)
    , velocity_clipped_label_(*this, "Velocity", left_label_x, flow_info_list_.row_y(6), clipped_label_width)
    , flow_rate_clipped_label_(*this, "Flow Rate", left_label_x, flow_info_list_.row_y(7), clipped_label_width)
    , footnote_label_(*this, "* Accuracy is at minimum ...", left_label_x, label_y(models_footnote_row))
{
    // Either button may be missing on this window, so each one is checked before its caption is
    // set.
    if (back_button() != nullptr)
        back_button()->set_text(owner.prior_caption());
    if (next_button() != nullptr)
        next_button()->set_text(owner.next_caption());
    // Only the tag box accepts typing; the data type, pipe ID and area boxes show values that are
    // set elsewhere.
    tag_box_.set_read_write();
    data_type_box_.set_read_only();
    // Specific gravity starts out of view: its label is hidden, and its box is read-only and
    // deactivated.
    specific_gravity_label_.hide();
    specific_gravity_box_.set_read_only();
    specific_gravity_box_.deactivate();
    pipe_id_box_.set_read_only();
    area_box_.set_read_only();
    flow_info_list_.disable_selection();
    // The footnote stays hidden and disabled until show_footnote gives it a text.
    footnote_label_.deactivate();
}

MeterTypeWindow::~MeterTypeWindow() = default;

void MeterTypeWindow::show_footnote(std::string_view text)
{
    // The text is set before the label is activated, so an old footnote is never shown.
    footnote_label_.set_text(text);
    footnote_label_.activate();
}

void MeterTypeWindow::hide_footnote() { footnote_label_.deactivate(); }

void MeterTypeWindow::on_draw_item(platform::DrawItem& request)
{
    // The request's control id chooses the grid: flow_info_list_id is the flow table and
    // models_list_id is the model grid.
    if (request.control_id == flow_info_list_id) {
        flow_info_list_.draw_cell(request.item);
    } else if (request.control_id == models_list_id && models_list_ != nullptr) {
        // A request for the model grid after the window's pointer was cleared is ignored.
        models_list_->draw_cell(request.item);
    }
}

}  // namespace korvande
