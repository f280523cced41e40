/*
 * Combines a pressure with a calculation-source triple. Changes of the gage reference run through
 * the pressure's own logic and then reach the minimum and maximum too. Equality, copying and
 * duplication go to the triple bases, and only set_gage_reference tells the gage dispatcher.
 */
#include "foundation/measures/triple_pressure.h"

namespace korvande {

void TriplePressure::make_triple() { make_pressure_triple(); }

void TriplePressure::make_pressure_triple()
{
    // The triple's creation runs the pressure's own (value, psi, factors, "gage").
    initialize_triple();
}

void TriplePressure::set_gage_reference(std::string_view reference)
{
    // Text that is not a reference is ignored: nothing is stored and the gage data item is not
    // told.
    if (!is_reference_text(reference))
        return;
    Pressure::set_gage_reference(reference);
    gage_dispatcher_.notify_all();
}

void TriplePressure::convert_gage_reference(std::string_view reference)
{
    Pressure::convert_gage_reference(reference);
    // Both bounds are converted before either hook runs, so each listener sees both in the new
    // reference.
    minimum_value_ = value_for_reference(minimum_value_, reference);
    maximum_value_ = value_for_reference(maximum_value_, reference);
    on_minimum_change();
    on_maximum_change();
}

void TriplePressure::convert_value_to_unit(int new_code)
{
    PublicTripleMeasureWithAutomaticConversion::convert_value_to_unit(new_code);
}

bool TriplePressure::same_measure(const Measure& other) const { return TripleMeasure::same_measure(other); }

void TriplePressure::set_from(const Measure& other)
{
    const auto& pressure = same_kind<TriplePressure>(*this, other, "TriplePressure::set_from");
    TripleMeasure::set_from(other);
    copy_gage_selection(pressure);
    on_gage_change();
}

std::unique_ptr<Measure> TriplePressure::duplicate() const { return duplicate_from(new_triple<TriplePressure>()); }

}  // namespace korvande
