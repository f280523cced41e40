#pragma once
#include <array>

#include "platform/window.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/label.h"
#include "ui/controls/multi_column_list.h"
#include "ui/controls/text_box.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

class StateManagerInterface;

// The "Meter Type" screen: the meter technology and the tag above a read-only table of the
// calculated process conditions (minimum, nominal, maximum and unit of seven quantities), the
// fluid, the pipe's inside diameter and area; below them the chosen meter type's model grid with
// its footnote while the meter type shows models. The model grid belongs to its control group
// (MeterTypeSelectionControlGroup); the window only refers to it.
class MeterTypeWindow : public ZavoDataWindow {
public:
    static constexpr int flow_info_list_id = 20;
    static constexpr int models_list_id = 21;
    static constexpr int flow_info_rows = 7;
    static constexpr int flow_info_columns = 4;
    static constexpr int flow_info_cell_width = 150;
    static constexpr int flow_info_cell_height = 22;

    // The Back and Next captions are the owner's, taken once here.
    MeterTypeWindow(platform::Window& parent, StateManagerInterface& owner);
    ~MeterTypeWindow() override;

    DropDownBox& meter_type_box() { return meter_type_box_; }
    TextBox& tag_box() { return tag_box_; }
    TextBox& data_type_box() { return data_type_box_; }
    ClippedLabel& specific_gravity_label() { return specific_gravity_label_; }
    TextBox& specific_gravity_box() { return specific_gravity_box_; }
    TextBox& pipe_id_box() { return pipe_id_box_; }
    TextBox& area_box() { return area_box_; }
    MultiColumnList& flow_info_list() { return flow_info_list_; }
    // Null while no meter type shows models.
    MultiColumnList* models_list() const { return models_list_; }
    Label& footnote_label() { return footnote_label_; }

    // The label takes the text (and its width) and is shown and enabled; hide_footnote hides and
    // disables it.
    void show_footnote(std::string_view text);
    void hide_footnote();
    void set_models_list(MultiColumnList& grid) { models_list_ = &grid; }
    void clear_models_list() { models_list_ = nullptr; }

    // Both grids are drawn cell by cell here.
    void on_draw_item(platform::DrawItem& request) override;

private:
    Label meter_type_label_;
    DropDownBox meter_type_box_;
    Label tag_label_;
    TextBox tag_box_;
    TextBox data_type_box_;
    ClippedLabel specific_gravity_label_;
    TextBox specific_gravity_box_;
    Label pipe_id_label_;
    TextBox pipe_id_box_;
    Label area_label_;
    TextBox area_box_;
    MultiColumnList flow_info_list_;
    ClippedLabel minimum_clipped_label_;
    ClippedLabel nominal_clipped_label_;
    ClippedLabel maximum_clipped_label_;
    ClippedLabel units_clipped_label_;
    ClippedLabel pressure_clipped_label_;
    ClippedLabel temperature_clipped_label_;
    ClippedLabel density_clipped_label_;
    ClippedLabel viscosity_clipped_label_;
    ClippedLabel reynolds_number_clipped_label_;
    ClippedLabel velocity_clipped_label_;
    ClippedLabel flow_rate_clipped_label_;
    Label footnote_label_;
    MultiColumnList* models_list_ = nullptr;
};

}  // namespace korvande
