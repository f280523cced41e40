#pragma once

#include "foundation/measures/measure.h"

#include <vector>

namespace korvande {

// A measure that accepts only a permitted range of its class's unit codes, minus a list of
// excluded codes. A code that is not valid is left out of the unit list, not found by name or
// abbreviation, and never converted from. A new restricted measure accepts every code of its class.
class RestrictedMeasure : public virtual Measure {
public:
    // Stores both codes unchanged, 0 meaning the class's bound; nothing is marked and no hook runs.
    void set_permitted_range(int smallest, int largest);
    // The stored codes (0 when no range was set).
    int smallest_permitted_unit_of_measure() const { return smallest_permitted_unit_of_measure_; }
    int largest_permitted_unit_of_measure() const { return largest_permitted_unit_of_measure_; }
    // The stored code, or the class's bound where it is 0.
    int smallest_permitted_unit() const;
    int largest_permitted_unit() const;

    // Keeps its own copy of codes.
    void set_excluded_units(const std::vector<int>& codes);
    void clear_excluded_units() { secret_excluded_array_.clear(); }
    int excluded_count() const { return static_cast<int>(secret_excluded_array_.size()); }
    // A copy of the excluded codes.
    std::vector<int> excluded_units() const { return secret_excluded_array_; }

    // Within the permitted range and not excluded.
    bool is_valid_unit(int code) const override;
    // The stored smallest permitted code itself: 0 when no range was set.
    int default_unit_of_measure() const override { return smallest_permitted_unit_of_measure_; }
    // The measure's equality, and the same permitted range and exclusions.
    bool same_measure(const Measure& other) const override;
    // The measure's copy, then the permitted range and the exclusions (as an independent copy).
    void set_from(const Measure& other) override;

private:
    std::vector<int> secret_excluded_array_;
    int smallest_permitted_unit_of_measure_ = 0;
    int largest_permitted_unit_of_measure_ = 0;
};

}  // namespace korvande
