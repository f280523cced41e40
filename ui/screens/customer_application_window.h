#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/bridges/state_manager_interface.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/drop_down_with_read_only_option.h"
#include "ui/controls/label.h"
#include "ui/controls/text_box.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

// What the Application Input window asks of its owner to decide which rows it shows: the needs of
// the fluid now chosen. The screen's top interface answers them from the working application.
class FluidRowNeeds {
public:
    virtual ~FluidRowNeeds() = default;
    virtual bool fluid_name_needed() const = 0;  // another gas: the real-gas drop-down
    virtual bool liquid_name_needed() const = 0;  // another liquid
    virtual bool gas_name_needed() const = 0;  // another gas chosen as "Ideal Gas"
    virtual bool specific_gravity_needed() const = 0;  // the user enters a specific gravity
    virtual bool temperature_needed() const = 0;  // every fluid but saturated steam
    virtual bool viscosity_needed() const = 0;  // the user enters viscosities
};

// The row of each group of the Application Input window, counted from 1 at the top. A row that a
// fluid does not need has no meaning (its controls are hidden wherever they stand).
struct CustomerApplicationRows {
    int application_data_row = 1;
    int name_of_fluid_row = 1;
    int name_of_gas_row = 1;
    int specific_gravity_row = 1;
    int pipe_size_row = 2;
    int column_headings_row = 9;
    int pressure_row = 10;
    int temperature_row = 11;
    int viscosity_row = 12;
    int flow_rate_row = 12;

    // The upper block packs the fluid rows above the pipe from row 2; the lower block packs the
    // temperature and viscosity rows under the pressure row, which stays on row 10 whatever the fluid.
    static CustomerApplicationRows compute(const FluidRowNeeds& needs);
};

// The window of the "Application Input" screen: the fluid type with the fluid's name, gas name
// and specific gravity where the fluid needs them, the pipe, and the minimum, nominal and maximum
// pressure, temperature, viscosity and flow rate with their units. It creates and places the
// controls and shows only the rows the fluid needs, the rows below a hidden one moving up; it
// binds nothing. A change of fluid rearranges the rows in place (adjust_positions_if_enabled).
//
// The owner answers the needs (FluidRowNeeds); without an owner no fluid row is needed.
class CustomerApplicationWindow : public ZavoDataWindow {
public:
    static constexpr const char* window_title = "Application Input";

    CustomerApplicationWindow(platform::Window& parent, StateManagerInterface& owner);
    ~CustomerApplicationWindow() override;

    static constexpr int label_x(int column) { return column == 1 ? 30 : 120 * column - 25; }
    static constexpr int box_x(int column) { return 120 * column + 80; }

    const CustomerApplicationRows& rows() const { return rows_; }
    void compute_rows();
    // compute_rows, then hides, moves and shows the groups so that the window matches the rows.
    void adjust_positions();
    void adjust_positions_if_enabled()
    {
        if (adjust_positions_enabled_)
            adjust_positions();
    }
    // Once set, stays set for the life of the window.
    void enable_position_adjustment() { adjust_positions_enabled_ = true; }
    bool adjust_positions_enabled() const { return adjust_positions_enabled_; }

    // The needs, asked of the owner; all false without one.
    bool fluid_name_needed() const;
    bool liquid_name_needed() const;
    bool gas_name_needed() const;
    bool specific_gravity_needed() const;
    bool temperature_needed() const;
    bool viscosity_needed() const;

    Label& application_data_for() { return application_data_for_; }
    DropDownBox& data_type_box() { return data_type_box_; }
    Label& name_of_fluid() { return name_of_fluid_; }
    DropDownBox& real_gas_name_box() { return real_gas_name_box_; }
    Label& name_of_liquid() { return name_of_liquid_; }
    TextBox& name_of_liquid_text() { return name_of_liquid_text_; }
    Label& name_of_gas() { return name_of_gas_; }
    TextBox& name_of_gas_text() { return name_of_gas_text_; }
    Label& specific_gravity() { return specific_gravity_; }
    TextBoxRightJustify& specific_gravity_text() { return specific_gravity_text_; }
    Label& pipe_size() { return pipe_size_; }
    DropDownBox& pipe_size_box_1() { return pipe_size_box_1_; }
    TextBoxRightJustify& pipe_size_box_2() { return pipe_size_box_2_; }
    DropDownWithReadOnlyOption& pipe_size_box_3() { return pipe_size_box_3_; }
    Label& minimum_label() { return minimum_label_; }
    Label& nominal_label() { return nominal_label_; }
    Label& maximum_label() { return maximum_label_; }
    Label& units_label() { return units_label_; }
    Label& pressure_label() { return pressure_label_; }
    TextBoxRightJustify& minimum_pressure_text() { return minimum_pressure_text_; }
    TextBoxRightJustify& nominal_pressure_text() { return nominal_pressure_text_; }
    TextBoxRightJustify& maximum_pressure_text() { return maximum_pressure_text_; }
    DropDownBox& units_pressure_text() { return units_pressure_text_; }
    DropDownBox& gage_abs_text() { return gage_abs_text_; }
    Label& temperature_label() { return temperature_label_; }
    TextBoxRightJustify& minimum_temperature_text() { return minimum_temperature_text_; }
    TextBoxRightJustify& nominal_temperature_text() { return nominal_temperature_text_; }
    TextBoxRightJustify& maximum_temperature_text() { return maximum_temperature_text_; }
    Label& degrees_label() { return degrees_label_; }
    DropDownBox& units_temperature_text() { return units_temperature_text_; }
    Label& viscosity_label() { return viscosity_label_; }
    TextBoxRightJustify& minimum_viscosity_text() { return minimum_viscosity_text_; }
    TextBoxRightJustify& nominal_viscosity_text() { return nominal_viscosity_text_; }
    TextBoxRightJustify& maximum_viscosity_text() { return maximum_viscosity_text_; }
    Label& viscosity_uom_label() { return viscosity_uom_label_; }
    Label& flow_rate_label() { return flow_rate_label_; }
    TextBoxRightJustify& minimum_flow_rate_text() { return minimum_flow_rate_text_; }
    TextBoxRightJustify& nominal_flow_rate_text() { return nominal_flow_rate_text_; }
    TextBoxRightJustify& maximum_flow_rate_text() { return maximum_flow_rate_text_; }
    DropDownBox& units_flow_rate_1_text() { return units_flow_rate_1_text_; }
    Label& per_symbol_label() { return per_symbol_label_; }
    DropDownBox& units_flow_rate_2_text() { return units_flow_rate_2_text_; }

private:
    // One row's controls that move, hide and show together. The first box tells whether a
    // conditional group is shown (active).
    struct Group {
        const int* row;
        std::function<bool()> condition;  // empty: always shown
        std::vector<Label*> labels;
        std::vector<TextBox*> text_boxes;
        std::vector<DropDownBox*> drop_downs;
        DropDownWithReadOnlyOption* composite = nullptr;
        PluvControl* first_box() const;
    };

    const FluidRowNeeds* needs() const;
    void build_groups();
    static void hide_group(Group& group);
    static void show_group(Group& group);
    static void move_group(Group& group);

    CustomerApplicationRows rows_;
    bool adjust_positions_enabled_ = false;

    Label application_data_for_;
    DropDownBox data_type_box_;
    Label name_of_fluid_;
    DropDownBox real_gas_name_box_;
    Label name_of_liquid_;
    TextBox name_of_liquid_text_;
    Label name_of_gas_;
    TextBox name_of_gas_text_;
    Label specific_gravity_;
    TextBoxRightJustify specific_gravity_text_;
    Label pipe_size_;
    DropDownBox pipe_size_box_1_;
    TextBoxRightJustify pipe_size_box_2_;
    DropDownWithReadOnlyOption pipe_size_box_3_;
    Label minimum_label_;
    Label nominal_label_;
    Label maximum_label_;
    Label units_label_;
    Label pressure_label_;
    TextBoxRightJustify minimum_pressure_text_;
    TextBoxRightJustify nominal_pressure_text_;
    TextBoxRightJustify maximum_pressure_text_;
    DropDownBox units_pressure_text_;
    DropDownBox gage_abs_text_;
    Label temperature_label_;
    TextBoxRightJustify minimum_temperature_text_;
    TextBoxRightJustify nominal_temperature_text_;
    TextBoxRightJustify maximum_temperature_text_;
    Label degrees_label_;
    DropDownBox units_temperature_text_;
    Label viscosity_label_;
    TextBoxRightJustify minimum_viscosity_text_;
    TextBoxRightJustify nominal_viscosity_text_;
    TextBoxRightJustify maximum_viscosity_text_;
    Label viscosity_uom_label_;
    Label flow_rate_label_;
    TextBoxRightJustify minimum_flow_rate_text_;
    TextBoxRightJustify nominal_flow_rate_text_;
    TextBoxRightJustify maximum_flow_rate_text_;
    DropDownBox units_flow_rate_1_text_;
    Label per_symbol_label_;
    DropDownBox units_flow_rate_2_text_;

    // In the order they are visited when rearranging.
    std::vector<Group> groups_;
};

}  // namespace korvande
