/*
 * A temperature triple that converts units itself, through the temperature conversion, and
 * combines the restricted measure's equality and copying with the triple's.
 */
#include "foundation/measures/triple_temperature.h"

namespace korvande {

void TripleTemperature::make_triple() { make_temperature_triple(); }

void TripleTemperature::make_temperature_triple() { initialize_triple(); }

void TripleTemperature::convert_value_to_unit(int new_code)
{
    minimum_value_ = new_temperature_value(minimum_value_, new_code);
    // All three values are converted before any hook runs, so a listener never sees the bounds in
    // different units.
    value_ = new_temperature_value(value_, new_code);
    maximum_value_ = new_temperature_value(maximum_value_, new_code);
    on_minimum_change();
    on_value_change();
    on_maximum_change();
}

bool TripleTemperature::same_measure(const Measure& other) const
{
    // The triple's comparison runs only when the restricted one already matches.
    return RestrictedMeasure::same_measure(other) && TripleMeasure::same_measure(other);
}

void TripleTemperature::set_from(const Measure& other)
{
    same_kind<TripleTemperature>(*this, other, "TripleTemperature::set_from");
    RestrictedMeasure::set_from(other);
    TripleMeasure::set_from(other);
}

std::unique_ptr<Measure> TripleTemperature::duplicate() const
{
    return duplicate_from(new_triple<TripleTemperature>());
}

}  // namespace korvande
