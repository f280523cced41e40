#pragma once

#include "sizing/calibration/calibration_point.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// The calibration points of one rotor in ascending order of frequency. Sizing files keep them as
// two number lists, "CALIBFRQ" ("{10.0 20.5 ...}") and "CALIBVEL" ("{1.50 3.00 ...}").
//
// Insertion keeps the order; points with equal frequencies stay in the order they came in.
// Changing a point's frequency afterwards does not move it: positions follow the frequencies
// again only after sort().
//
// A list either owns a point (inserted as a unique_ptr) or only refers to it (inserted by
// reference: a second list over the same points, which must not outlive their owner).
class CalibrationPointList {
public:
    CalibrationPointList() = default;
    CalibrationPointList(CalibrationPointList&&) noexcept = default;
    CalibrationPointList& operator=(CalibrationPointList&&) noexcept = default;

    int count() const { return static_cast<int>(entries_.size()); }
    bool is_empty() const { return entries_.empty(); }
    // i counts from 1 in the current order; a program error outside 1 .. count.
    CalibrationPoint& point(int i) const;

    void extend(std::unique_ptr<CalibrationPoint> point);
    void extend(CalibrationPoint& point);

    // Ascending frequency; equal frequencies keep their order. Values and listeners are not
    // touched, so sorting changes nothing the sizing file holds but the positions.
    void sort();

    // Point i's frequency in its display form ("1,234.5"), and the velocity likewise ("1.50").
    std::string frequency_text(int i) const;
    std::string velocity_text(int i) const;

    // The "CALIBFRQ" and "CALIBVEL" texts: every point, first to last, in braces without
    // thousands separators, frequencies with one decimal and velocities with two.
    std::string frequencies_text() const;
    std::string velocities_text() const;

    // Point i takes the i-th number of s, in the current order (no re-sorting); 0 when s holds
    // fewer numbers, and extra numbers are ignored. A bad token ends the numbers read, and a
    // text without its braces reads none. Every point is set and notifies, changed or not.
    void set_frequencies_from_text(std::string_view s);
    void set_velocities_from_text(std::string_view s);

    // Drops points from the front while the first has a frequency and a velocity of exactly 0.
    void remove_leading_empty_points();

private:
    struct Entry {
        CalibrationPoint* point;
        // Null for a point the list only refers to.
        std::unique_ptr<CalibrationPoint> owned;
    };

    void insert_in_order(Entry entry);
    std::string values_text(int decimals, BusinessDouble& (*field)(CalibrationPoint&)) const;
    void set_values_from_text(std::string_view s, BusinessDouble& (*field)(CalibrationPoint&));

    std::vector<Entry> entries_;
};

}  // namespace korvande
