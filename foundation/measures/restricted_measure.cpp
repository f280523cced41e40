/*
 * Narrows a measure's codes to a permitted range minus exclusions. Both bounds are stored as
 * given, and 0 is read as the class's own bound only when the effective range is asked for.
 * Validity, equality and copying all work from these three fields.
 */
#include "foundation/measures/restricted_measure.h"

#include <algorithm>

namespace korvande {

void RestrictedMeasure::set_permitted_range(int smallest, int largest)
{
    smallest_permitted_unit_of_measure_ = smallest;
    largest_permitted_unit_of_measure_ = largest;
}

int RestrictedMeasure::smallest_permitted_unit() const
{
    // A stored 0 means no range was set, so an unrestricted Temperature spans 1 to 4.
    return smallest_permitted_unit_of_measure_ == 0 ? smallest_unit_of_measure() : smallest_permitted_unit_of_measure_;
}

int RestrictedMeasure::largest_permitted_unit() const
{
    return largest_permitted_unit_of_measure_ == 0 ? largest_unit_of_measure() : largest_permitted_unit_of_measure_;
}

void RestrictedMeasure::set_excluded_units(const std::vector<int>& codes) { secret_excluded_array_ = codes; }

bool RestrictedMeasure::is_valid_unit(int code) const
{
    // Checks the range first, then searches the exclusions linearly.
    return code >= smallest_permitted_unit() && code <= largest_permitted_unit()
        && std::find(secret_excluded_array_.begin(), secret_excluded_array_.end(), code)
        == secret_excluded_array_.end();
}

bool RestrictedMeasure::same_measure(const Measure& other) const
{
    const auto* restricted = dynamic_cast<const RestrictedMeasure*>(&other);
    // Compares the stored codes, so a stored 0 and an explicit bound with the same effective value
    // count as different.
    return restricted != nullptr && Measure::same_measure(other)
        && smallest_permitted_unit_of_measure_ == restricted->smallest_permitted_unit_of_measure_
        && largest_permitted_unit_of_measure_ == restricted->largest_permitted_unit_of_measure_
        && secret_excluded_array_ == restricted->secret_excluded_array_;
}

void RestrictedMeasure::set_from(const Measure& other)
{
    // The base copy runs before any restriction field is written.
    const auto& restricted = same_kind<RestrictedMeasure>(*this, other, "RestrictedMeasure::set_from");
    Measure::set_from(other);
    smallest_permitted_unit_of_measure_ = restricted.smallest_permitted_unit_of_measure_;
    largest_permitted_unit_of_measure_ = restricted.largest_permitted_unit_of_measure_;
    secret_excluded_array_ = restricted.secret_excluded_array_;
}

}  // namespace korvande
