/*
 * Two-way bridge between a pipe's inside-diameter unit and a control made of a drop-down and a
 * text box. A refresh fills the unit list once, then corrects only the part that differs from the
 * pipe's unit. A selection in the drop-down sends the control's text back to the pipe. After
 * detach the control pointer is null, and every control-side method returns a default or does
 * nothing.
 */
#include "ui/screens/inside_diameter_unit_bridge.h"

#include "sizing/application/pipe.h"

namespace korvande {

InsideDiameterUnitBridge::InsideDiameterUnitBridge(
    ui::Interface& interface, DropDownWithReadOnlyOption& control, DataDispatcher& dispatcher)
    : TwoWayBridge(interface, control, dispatcher)
    , control_(&control)
{
}

// Null when the data object is missing or is not a Pipe.
Pipe* InsideDiameterUnitBridge::pipe() const { return dynamic_cast<Pipe*>(data_object()); }

std::optional<std::string> InsideDiameterUnitBridge::data_string() const
{
    const Pipe* p = pipe();
    if (p == nullptr)
        return std::nullopt;
    return p->inside_diameter()->unit_abbreviation_text();
}

std::string InsideDiameterUnitBridge::control_text() const
{
    return control_ != nullptr ? control_->text() : std::string();
}

bool InsideDiameterUnitBridge::drop_down_differs() const
{
    // A missing pipe counts as an empty unit, so a blank drop-down does not differ.
    return control_ != nullptr && control_->drop_down_box().text() != data_string().value_or(std::string());
}

bool InsideDiameterUnitBridge::text_box_differs() const
{
    return control_ != nullptr && control_->text_box().text() != data_string().value_or(std::string());
}

void InsideDiameterUnitBridge::refresh()
{
    const Pipe* p = pipe();
    if (p == nullptr || control_ == nullptr)
        return;
    const auto diameter = p->inside_diameter();
    DropDownBox& drop_down = control_->drop_down_box();
    // The list is filled only while empty, so later refreshes keep its items.
    if (drop_down.count() == 0)
        diameter->fill_unit_list(drop_down);
    // Both differences are taken before either part changes, and after_refresh runs once if either
    // differed.
    const bool drop_down_differed = drop_down_differs();
    const bool text_box_differed = text_box_differs();
    if (drop_down_differed)
        drop_down.select_item(diameter->unit_list_position());
    if (text_box_differed)
        control_->text_box().set_text(diameter->unit_abbreviation_text());
    if (drop_down_differed || text_box_differed)
        after_refresh();
}

void InsideDiameterUnitBridge::on_control_message(platform::Window* argument)
{
    // Messages from the text box or any other window are ignored.
    if (control_ != nullptr && argument == &control_->drop_down_box())
        transfer_to_data();
}

bool InsideDiameterUnitBridge::is_valid() const
{
    const Pipe* p = pipe();
    // Valid only for an actual-size pipe whose inside diameter knows the abbreviation now in the
    // control.
    return p != nullptr && p->is_actual_size() && p->inside_diameter()->has_unit_abbreviation(control_text());
}

void InsideDiameterUnitBridge::control_to_data()
{
    // The unit travels as the control's text, not as a list position.
    pipe()->set_inside_diameter_unit(control_text());
    after_transfer_to_data();
}

void InsideDiameterUnitBridge::detach()
{
    TwoWayBridge::detach();
    // Cleared after the base detach, so the checks on control_ above stop any later use of the
    // control.
    control_ = nullptr;
}

}  // namespace korvande
