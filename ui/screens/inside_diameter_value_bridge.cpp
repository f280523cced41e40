/*
 * Stores the typed inside diameter into the pipe, found each time by casting the interface's data
 * object; with no pipe there is no text and the size counts as not "Actual". A text is valid only
 * while the size is "Actual" and the measure reader accepts it.
 */
#include "ui/screens/inside_diameter_value_bridge.h"

#include "foundation/text/formatted_double.h"
#include "sizing/application/pipe.h"

namespace korvande {

Pipe* InsideDiameterValueBridge::pipe() const { return dynamic_cast<Pipe*>(data_object()); }

bool InsideDiameterValueBridge::is_actual_size() const
{
    const Pipe* p = pipe();
    return p != nullptr && p->is_actual_size();
}

std::optional<std::string> InsideDiameterValueBridge::data_string() const
{
    const Pipe* p = pipe();
    if (p == nullptr)
        return std::nullopt;
    return p->inside_diameter()->displayed_value_text();
}

bool InsideDiameterValueBridge::is_valid() const
{
    return is_actual_size() && FormattedDouble::read_text(control_text()).has_value();
}

void InsideDiameterValueBridge::on_invalid()
{
    if (is_actual_size())
        refuse_numeric_value();
}

void InsideDiameterValueBridge::control_to_data()
{
    // A read that yields no number stores 0.0, and after_transfer_to_data then ends the transfer.
    pipe()->set_inside_diameter_value(FormattedDouble::read_text(control_text()).value_or(0.0));
    after_transfer_to_data();
}

}  // namespace korvande
