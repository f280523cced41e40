/*
 * Ties one text box to the minimum, nominal or maximum of a triple, chosen at construction. That
 * choice picks which display text is written and which setter receives the typed text. Only a
 * refresh of the minimum's box, left by keyboard, reaches the row owner.
 */
#include "ui/bridges/triple_value_bridge.h"

#include "platform/window_system.h"

namespace korvande {

TripleValueBridge::TripleValueBridge(
    ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher, TripleValue value)
    : TextBridge(interface, text_box, dispatcher)
    , value_(value)
{
    // Only the minimum's bridge reports to a row owner, so only it is checked for one when built.
    if (value_ == TripleValue::minimum)
        require_owner<TripleRowOwner>("the minimum value bridge");
}

std::optional<std::string> TripleValueBridge::data_string() const
{
    const PublicTripleMeasure* measure = triple();
    if (measure == nullptr)
        return std::nullopt;
    switch (value_) {
    case TripleValue::minimum:
        return measure->displayed_minimum_text();
    case TripleValue::nominal:
        return measure->displayed_value_text();
    case TripleValue::maximum:
        return measure->displayed_maximum_text();
    }
    // Reached only for a value outside the three enumerators.
    return std::nullopt;
}

bool TripleValueBridge::is_valid() const { return Measure::is_valid_value_text(control_text()); }

void TripleValueBridge::control_to_data()
{
    PublicTripleMeasure* measure = triple();
    if (measure == nullptr)
        return;
    const std::string text = control_text();
    switch (value_) {
    case TripleValue::minimum:
        measure->set_minimum_from_text(text);
        break;
    case TripleValue::nominal:
        measure->set_nominal_from_text(text);
        break;
    case TripleValue::maximum:
        measure->set_maximum_from_text(text);
        break;
    }
    after_transfer_to_data();
}

void TripleValueBridge::after_refresh()
{
    if (value_ != TripleValue::minimum)
        return;
    if (platform::window_system().focus_move_cause() != platform::FocusCause::keyboard)
        return;
    // Nothing is told when the owner is not a TripleRowOwner.
    if (auto* row = owner_as<TripleRowOwner>())
        row->after_minimum_refresh();
}

}  // namespace korvande
