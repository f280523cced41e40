/*
 * Lays out the Application Input window. compute gives each group of controls a row from the
 * fluid's needs, and the constructor places every control on those rows. build_groups ties each
 * row's labels, text boxes and drop-downs into groups that hide, show and move together. The needs
 * come from the owner when it implements FluidRowNeeds, otherwise from a fallback that needs
 * nothing. adjust_positions recomputes the rows, then moves each group, hiding groups no longer
 * needed and showing newly needed ones. Each group points at a field of rows_, so a recompute
 * moves it without rebuilding the groups.
 */
#include "ui/screens/customer_application_window.h"

namespace korvande {

CustomerApplicationRows CustomerApplicationRows::compute(const FluidRowNeeds& needs)
{
    CustomerApplicationRows rows;
    // r is the next free row; the upper block starts at row 2, under the application data on row
    // 1.
    int r = 2;
    // A row that is not needed is left on row 1: only its hidden controls stand there.
    auto take_row = [&r](bool needed) { return needed ? r++ : 1; };
    rows.application_data_row = 1;
    // The fluid-name and liquid-name groups share this row, so either need takes it.
    rows.name_of_fluid_row = take_row(needs.fluid_name_needed() || needs.liquid_name_needed());
    rows.name_of_gas_row = take_row(needs.gas_name_needed());
    rows.specific_gravity_row = take_row(needs.specific_gravity_needed());
    // Pipe size takes the next free row without advancing r. For example, fluid name and specific
    // gravity needed but no gas name give fluid 2, gas 1, gravity 3, pipe 4.
    rows.pipe_size_row = r;
    // The headings and the pressure row are fixed at 9 and 10, whatever the upper block holds.
    rows.column_headings_row = 9;
    rows.pressure_row = 10;
    // The lower block starts again at row 11, under the pressure row.
    r = 11;
    rows.temperature_row = take_row(needs.temperature_needed());
    // A viscosity row that is not needed shares the flow rate's row without taking it.
    rows.viscosity_row = r;
    if (needs.viscosity_needed())
        ++r;
    // Temperature needed, viscosity not: temperature 11, viscosity 12, flow 12. Both needed: 11,
    // 12, 13. Neither: temperature 1, viscosity 11, flow 11.
    rows.flow_rate_row = r;
    return rows;
}

namespace {

// Needs of a window without an owner: no fluid row.
class NoNeeds : public FluidRowNeeds {
public:
    bool fluid_name_needed() const override { return false; }
    bool liquid_name_needed() const override { return false; }
    bool gas_name_needed() const override { return false; }
    bool specific_gravity_needed() const override { return false; }
    bool temperature_needed() const override { return false; }
    bool viscosity_needed() const override { return false; }
};

const FluidRowNeeds& needs_of(const ui::TopInterface* owner)
{
    // One shared fallback serves every window whose owner is null or does not implement
    // FluidRowNeeds.
    static const NoNeeds none;
    // A dynamic_cast of a null pointer yields null, so a missing owner also gets the fallback.
    const auto* needs = dynamic_cast<const FluidRowNeeds*>(owner);
    return needs != nullptr ? *needs : none;
}

}  // namespace

CustomerApplicationWindow::CustomerApplicationWindow(platform::Window& parent, StateManagerInterface& owner)
    : ZavoDataWindow(parent, &owner, window_title)
    , rows_(CustomerApplicationRows::compute(needs_of(&owner)))
    , application_data_for_(*this, "Application Data for", label_x(1), label_y(rows_.application_data_row))
    , data_type_box_(*this, box_x(1), row_y(rows_.application_data_row), 250)
    , name_of_fluid_(*this, "Name of Fluid", label_x(1), label_y(rows_.name_of_fluid_row))
    , real_gas_name_box_(*this, box_x(1), row_y(rows_.name_of_fluid_row), 250)
    , name_of_liquid_(*this, "Name of Liquid", label_x(1), label_y(rows_.name_of_fluid_row))
    , name_of_liquid_text_(*this, box_x(1), row_y(rows_.name_of_fluid_row), 200)
    , name_of_gas_(*this, "Name of Gas", label_x(1), label_y(rows_.name_of_gas_row))
    , name_of_gas_text_(*this, box_x(1), row_y(rows_.name_of_gas_row), 200)
    , specific_gravity_(*this, "Specific Gravity", label_x(1), label_y(rows_.specific_gravity_row))
    , specific_gravity_text_(*this, box_x(1), row_y(rows_.specific_gravity_row), 100)
    , pipe_size_(*this, "Pipe Size", label_x(1), label_y(rows_.pipe_size_row))
    , pipe_size_box_1_(*this, box_x(1), row_y(rows_.pipe_size_row), 200)
    , pipe_size_box_2_(*this, pipe_size_box_1_.x() + pipe_size_box_1_.width() + 5, row_y(rows_.pipe_size_row), 100)
    , pipe_size_box_3_(*this, pipe_size_box_2_.x() + pipe_size_box_2_.width() + 5, row_y(rows_.pipe_size_row), 60)
    , minimum_label_(*this, "minimum", label_x(2), label_y(rows_.column_headings_row))
    , nominal_label_(*this, "nominal", label_x(3), label_y(rows_.column_headings_row))
    , maximum_label_(*this, "maximum", label_x(4), label_y(rows_.column_headings_row))
    , units_label_(*this, "units", label_x(5), label_y(rows_.column_headings_row))
    , pressure_label_(*this, "Pressure", label_x(1), label_y(rows_.pressure_row))
    , minimum_pressure_text_(*this, box_x(1), row_y(rows_.pressure_row), 100)
    , nominal_pressure_text_(*this, box_x(2), row_y(rows_.pressure_row), 100)
    , maximum_pressure_text_(*this, box_x(3), row_y(rows_.pressure_row), 100)
    , units_pressure_text_(*this, box_x(4), row_y(rows_.pressure_row), 110)
    , gage_abs_text_(*this, box_x(4) + 120, row_y(rows_.pressure_row), 80)
    , temperature_label_(*this, "Temperature", label_x(1), label_y(rows_.temperature_row))
    , minimum_temperature_text_(*this, box_x(1), row_y(rows_.temperature_row), 100)
    , nominal_temperature_text_(*this, box_x(2), row_y(rows_.temperature_row), 100)
    , maximum_temperature_text_(*this, box_x(3), row_y(rows_.temperature_row), 100)
    , degrees_label_(*this, "degrees", box_x(4), label_y(rows_.temperature_row))
    , units_temperature_text_(*this, box_x(4) + 75, row_y(rows_.temperature_row), 50)
    , viscosity_label_(*this, "Viscosity", label_x(1), label_y(rows_.viscosity_row))
    , minimum_viscosity_text_(*this, box_x(1), row_y(rows_.viscosity_row), 100)
    , nominal_viscosity_text_(*this, box_x(2), row_y(rows_.viscosity_row), 100)
    , maximum_viscosity_text_(*this, box_x(3), row_y(rows_.viscosity_row), 100)
    , viscosity_uom_label_(*this, "centipoise", box_x(4), label_y(rows_.viscosity_row))
    , flow_rate_label_(*this, "Flow Rate", label_x(1), label_y(rows_.flow_rate_row))
    , minimum_flow_rate_text_(*this, box_x(1), row_y(rows_.flow_rate_row), 100)
    , nominal_flow_rate_text_(*this, box_x(2), row_y(rows_.flow_rate_row), 100)
    , maximum_flow_rate_text_(*this, box_x(3), row_y(rows_.flow_rate_row), 100)
    , units_flow_rate_1_text_(*this, box_x(4), row_y(rows_.flow_rate_row), 110)
    , per_symbol_label_(*this, " / ", box_x(4) + 110, label_y(rows_.flow_rate_row))
    , units_flow_rate_2_text_(*this, box_x(4) + 125, row_y(rows_.flow_rate_row), 75)
{
    // Groups whose condition is false are hidden at once; groups without a condition stay as
    // created.
    build_groups();
    for (Group& group : groups_) {
        if (group.condition && !group.condition())
            hide_group(group);
    }
    if (back_button() != nullptr)
        back_button()->set_text(owner.prior_caption());
    if (next_button() != nullptr)
        next_button()->set_text(owner.next_caption());
}

CustomerApplicationWindow::~CustomerApplicationWindow() = default;

// Never null: it returns the owner's needs or the shared fallback.
const FluidRowNeeds* CustomerApplicationWindow::needs() const { return &needs_of(owner()); }

bool CustomerApplicationWindow::fluid_name_needed() const { return needs()->fluid_name_needed(); }
bool CustomerApplicationWindow::liquid_name_needed() const { return needs()->liquid_name_needed(); }
bool CustomerApplicationWindow::gas_name_needed() const { return needs()->gas_name_needed(); }
bool CustomerApplicationWindow::specific_gravity_needed() const { return needs()->specific_gravity_needed(); }
bool CustomerApplicationWindow::temperature_needed() const { return needs()->temperature_needed(); }
bool CustomerApplicationWindow::viscosity_needed() const { return needs()->viscosity_needed(); }

// No control moves here; adjust_positions calls this and then moves the groups.
void CustomerApplicationWindow::compute_rows() { rows_ = CustomerApplicationRows::compute(*needs()); }

void CustomerApplicationWindow::build_groups()
{
    // when binds a member predicate to this window, so each test of a group asks the owner's needs
    // afresh.
    const auto when
        = [this](bool (CustomerApplicationWindow::*need)() const) { return [this, need] { return (this->*need)(); }; };
    // Each entry is row pointer, condition, labels, text boxes, drop-downs and an optional
    // composite. The two groups on name_of_fluid_row differ only in their condition and controls.
    groups_ = {
        {&rows_.application_data_row, {}, {&application_data_for_}, {}, {&data_type_box_}},
        {&rows_.name_of_fluid_row, when(&CustomerApplicationWindow::fluid_name_needed), {&name_of_fluid_}, {},
            {&real_gas_name_box_}},
        {&rows_.name_of_fluid_row, when(&CustomerApplicationWindow::liquid_name_needed), {&name_of_liquid_},
            {&name_of_liquid_text_}, {}},
        {&rows_.name_of_gas_row, when(&CustomerApplicationWindow::gas_name_needed), {&name_of_gas_},
            {&name_of_gas_text_}, {}},
        {&rows_.specific_gravity_row, when(&CustomerApplicationWindow::specific_gravity_needed), {&specific_gravity_},
            {&specific_gravity_text_}, {}},
        {&rows_.pipe_size_row, {}, {&pipe_size_}, {&pipe_size_box_2_}, {&pipe_size_box_1_}, &pipe_size_box_3_},
        {&rows_.pressure_row, {}, {&pressure_label_},
            {&minimum_pressure_text_, &nominal_pressure_text_, &maximum_pressure_text_},
            {&units_pressure_text_, &gage_abs_text_}},
        {&rows_.temperature_row, when(&CustomerApplicationWindow::temperature_needed),
            {&temperature_label_, &degrees_label_},
            {&minimum_temperature_text_, &nominal_temperature_text_, &maximum_temperature_text_},
            {&units_temperature_text_}},
        {&rows_.viscosity_row, when(&CustomerApplicationWindow::viscosity_needed),
            {&viscosity_label_, &viscosity_uom_label_},
            {&minimum_viscosity_text_, &nominal_viscosity_text_, &maximum_viscosity_text_}, {}},
        {&rows_.flow_rate_row, {}, {&flow_rate_label_, &per_symbol_label_},
            {&minimum_flow_rate_text_, &nominal_flow_rate_text_, &maximum_flow_rate_text_},
            {&units_flow_rate_1_text_, &units_flow_rate_2_text_}},
    };
}

// Every group built has at least one text box or drop-down, since front on an empty vector is
// undefined.
PluvControl* CustomerApplicationWindow::Group::first_box() const
{
    if (!text_boxes.empty())
        return text_boxes.front();
    return drop_downs.front();
}

void CustomerApplicationWindow::hide_group(Group& group)
{
    for (Label* label : group.labels)
        label->hide();
    // Boxes are deactivated, not hidden, and first_box's is_active is how adjust_positions tells
    // whether a group is shown.
    for (TextBox* box : group.text_boxes)
        box->deactivate();
    for (DropDownBox* box : group.drop_downs)
        box->deactivate();
}

void CustomerApplicationWindow::show_group(Group& group)
{
    for (Label* label : group.labels)
        label->show();
    for (TextBox* box : group.text_boxes)
        box->activate();
    for (DropDownBox* box : group.drop_downs)
        box->activate();
}

void CustomerApplicationWindow::move_group(Group& group)
{
    const int row = *group.row;
    // Only the first label's y is compared, to skip a group already on its row.
    if (group.labels.front()->y() == label_y(row))
        return;
    for (Label* label : group.labels)
        label->move(label->x(), label_y(row));
    for (TextBox* box : group.text_boxes)
        box->move(box->x(), row_y(row));
    for (DropDownBox* box : group.drop_downs)
        box->move(box->x(), row_y(row));
    // Pipe box 3 belongs to no vector, so this set_y is the only thing that moves it; it is never
    // hidden, as its group has no condition.
    if (group.composite != nullptr)
        group.composite->set_y(row_y(row));
}

void CustomerApplicationWindow::adjust_positions()
{
    compute_rows();
    for (Group& group : groups_) {
        if (group.condition) {
            const bool needed = group.condition();
            // A group that drops out is hidden at its old place before it moves, and a newly
            // needed one is shown only after it reaches its new row.
            if (!needed && group.first_box()->is_active())
                hide_group(group);
            move_group(group);
            if (needed && !group.first_box()->is_active())
                show_group(group);
        } else {
            // Groups without a condition are only ever moved.
            move_group(group);
        }
    }
}

}  // namespace korvande
