/*
 * Keeps calibration points in frequency order, owning some and only referring to others, and turns
 * all their frequencies or velocities into the brace-delimited number texts of a sizing file and
 * back. Insertion finds its place with upper_bound, and sort() re-sorts stably; both compare
 * through precedes, so equal frequencies keep their arrival order. The text methods take an
 * accessor, frequency_of or velocity_of, so one loop serves both number lists.
 */
#include "sizing/calibration/calibration_point_list.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/text/space_delimited_double_list.h"

#include <algorithm>
#include <cmath>

namespace korvande {

namespace {

// CalibrationPoint::is_less made a strict weak order: a frequency that is not a number (only a
// program can store one) goes after all others instead of breaking the sort.
bool precedes(const CalibrationPoint& a, const CalibrationPoint& b)
{
    const double fa = a.frequency().value();
    const double fb = b.frequency().value();
    // With a NaN on either side, a precedes b only when a is a number and b is NaN, so two NaNs
    // count as equivalent and a number comes before a NaN.
    if (std::isnan(fa) || std::isnan(fb))
        return !std::isnan(fa) && std::isnan(fb);
    return a.is_less(b);
}

BusinessDouble& frequency_of(CalibrationPoint& p) { return p.frequency(); }
BusinessDouble& velocity_of(CalibrationPoint& p) { return p.velocity(); }

}  // namespace

CalibrationPoint& CalibrationPointList::point(int i) const
{
    if (i < 1 || i > count())
        throw KorvandeError("calibration points: point " + std::to_string(i) + " of " + std::to_string(count()));
    return *entries_[static_cast<std::size_t>(i - 1)].point;
}

void CalibrationPointList::extend(std::unique_ptr<CalibrationPoint> point)
{
    if (!point)
        throw KorvandeError("calibration points: no point to insert");
    // The raw pointer is taken before the move, because afterwards the unique_ptr is empty.
    CalibrationPoint* p = point.get();
    insert_in_order(Entry{p, std::move(point)});
}

// The entry's owned pointer stays null, so erasing the entry or destroying the list leaves the
// point alive; its owner must outlive this list.
void CalibrationPointList::extend(CalibrationPoint& point) { insert_in_order(Entry{&point, nullptr}); }

void CalibrationPointList::insert_in_order(Entry entry)
{
    // After every point it does not precede: equal frequencies keep their arrival order.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), *entry.point,
        [](const CalibrationPoint& p, const Entry& e) { return precedes(p, *e.point); });
    entries_.insert(at, std::move(entry));
}

void CalibrationPointList::sort()
{
    std::stable_sort(
        entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return precedes(*a.point, *b.point); });
}

std::string CalibrationPointList::frequency_text(int i) const { return point(i).frequency().formatted_text(); }

std::string CalibrationPointList::velocity_text(int i) const { return point(i).velocity().formatted_text(); }

std::string CalibrationPointList::frequencies_text() const { return values_text(1, frequency_of); }

std::string CalibrationPointList::velocities_text() const { return values_text(2, velocity_of); }

std::string CalibrationPointList::values_text(int decimals, BusinessDouble& (*field)(CalibrationPoint&)) const
{
    // Frequencies use 1 decimal and velocities 2, so the values 10 and 20.5 as frequencies become
    // "{10.0 20.5}".
    SpaceDelimitedDoubleList numbers(count());
    numbers.set_decimals(decimals);
    for (const Entry& e : entries_)
        numbers.extend(field(*e.point).value());
    return numbers.as_text();
}

void CalibrationPointList::set_frequencies_from_text(std::string_view s) { set_values_from_text(s, frequency_of); }

void CalibrationPointList::set_velocities_from_text(std::string_view s) { set_values_from_text(s, velocity_of); }

void CalibrationPointList::set_values_from_text(std::string_view s, BusinessDouble& (*field)(CalibrationPoint&))
{
    SpaceDelimitedDoubleList numbers(count());
    // With three points and the text "{10.0 20.5}", point 1 takes 10, point 2 takes 20.5 and point
    // 3 takes 0.
    numbers.load_from_text(s);
    // count() is read at every step: a listener that hears of its point may change the list.
    for (int i = 1; i <= count(); ++i)
        field(point(i)).set_value(i <= numbers.count() ? numbers.item(i) : 0.0);
}

void CalibrationPointList::remove_leading_empty_points()
{
    auto first_kept = entries_.begin();
    // Stops at the first non-empty point, so empty points after a filled one stay; if every point
    // is empty, the list is cleared, and owned points are deleted with their entries.
    while (first_kept != entries_.end() && first_kept->point->is_empty())
        ++first_kept;
    entries_.erase(entries_.begin(), first_kept);
}

}  // namespace korvande
