/*
 * Keeps the text of each unit tag in a fixed array indexed by tag minus one, and ties the four
 * linear units to their square and cubic tags through a small group table. expanded_units turns
 * square and cubic tags into two or three copies of their linear tag, and compacted_units merges
 * adjacent equal linear tags back, with put_unit_run emitting one tag per run. Both sort their
 * result, so square foot and foot expand to three feet and compact to one cubic foot.
 */
#include "foundation/measures/quantity_uom_list.h"

#include "foundation/errors/korvande_error.h"

#include <algorithm>

namespace korvande {

namespace {

// One row per linear unit. No tag appears twice in the table, so a lookup finds at most one row.
struct UnitGroup {
    int linear;
    int square;
    int cubic;
};

constexpr UnitGroup unit_groups[] = {
    {uom_tag::centimeter, uom_tag::square_centimeter, uom_tag::cubic_centimeter},
    {uom_tag::foot, uom_tag::square_foot, uom_tag::cubic_foot},
    {uom_tag::inch, uom_tag::square_inch, uom_tag::cubic_inch},
    {uom_tag::meter, uom_tag::square_meter, uom_tag::cubic_meter},
};

// Scans the rows, comparing the column chosen by the pointer to member, and gives nullptr when no
// row holds the tag in that column.
template <typename Member>
const UnitGroup* group_where(Member member, int tag)
{
    for (const auto& group : unit_groups) {
        if (group.*member == tag)
            return &group;
    }
    return nullptr;
}

// Throws for any tag other than the four linear units, so mile or yard has no square or cubic form
// here.
const UnitGroup& group_of_linear(int tag)
{
    if (const auto* group = group_where(&UnitGroup::linear, tag))
        return *group;
    throw KorvandeError("unit tag " + std::to_string(tag) + " is not a linear unit");
}

}  // namespace

// Fills all 46 slots. Tags 1 and 46 get placeholder texts because they only bound the table.
QuantityUomList::QuantityUomList()
{
    put_uom(1, "FIRST_UOM_TAG");
    put_uom(2, "absolute");
    put_uom(3, "atmosphere");
    put_uom(4, "bar");
    put_uom(5, "barrel of liquid");
    put_uom(6, "barrel of petroleum");
    put_uom(7, "centimeter");
    put_uom(8, "centipoise");
    put_uom(9, "cubic centimeter");
    put_uom(10, "cubic foot");
    put_uom(11, "cubic inch");
    put_uom(12, "cubic meter");
    put_uom(13, "day");
    put_uom(14, "degree Fahrenheit");
    put_uom(15, "degree Celsius");
    put_uom(16, "degree Kelvin");
    put_uom(17, "degree Rankine");
    put_uom(18, "foot");
    put_uom(19, "gage");
    put_uom(20, "gram");
    put_uom(21, "hour");
    put_uom(22, "inch");
    put_uom(23, "kilogram");
    put_uom(24, "kilometer");
    put_uom(25, "kiloPascal");
    put_uom(26, "liter");
    put_uom(27, "meter");
    put_uom(28, "metric ton");
    put_uom(29, "mile");
    put_uom(30, "millimeter");
    put_uom(31, "minute");
    put_uom(32, "normal cubic meter");
    put_uom(33, "Pascal");
    put_uom(34, "pipe cross section");
    put_uom(35, "pound");
    put_uom(36, "second");
    put_uom(37, "square centimeter");
    put_uom(38, "square foot");
    put_uom(39, "square inch");
    put_uom(40, "square meter");
    put_uom(41, "standard cubic foot");
    put_uom(42, "ton");
    put_uom(43, "US gallon");
    put_uom(44, "water");
    put_uom(45, "yard");
    put_uom(46, "LAST_UOM_TAG");
}

void QuantityUomList::put_uom(int tag, const char* name)
{
    uom_array_[static_cast<std::size_t>(tag - 1)] = QuantityUom{name, tag};
}

const std::string& QuantityUomList::uom_name(int tag) const
{
    if (tag < uom_tag::first_uom_tag || tag > uom_tag::last_uom_tag)
        throw KorvandeError("unit tag " + std::to_string(tag) + " is outside the tag table");
    return uom_array_[static_cast<std::size_t>(tag - 1)].name;
}

bool QuantityUomList::is_linear_unit(int tag) { return group_where(&UnitGroup::linear, tag) != nullptr; }

bool QuantityUomList::is_square_unit(int tag) { return group_where(&UnitGroup::square, tag) != nullptr; }

bool QuantityUomList::is_cubic_unit(int tag) { return group_where(&UnitGroup::cubic, tag) != nullptr; }

// No tag is both square and cubic, so the order of the two lookups never changes the answer:
// square_meter (40) gives meter (27).
int QuantityUomList::linear_unit_of(int tag)
{
    if (const auto* group = group_where(&UnitGroup::square, tag))
        return group->linear;
    if (const auto* group = group_where(&UnitGroup::cubic, tag))
        return group->linear;
    throw KorvandeError("unit tag " + std::to_string(tag) + " is neither a square nor a cubic unit");
}

int QuantityUomList::square_unit_of(int tag) { return group_of_linear(tag).square; }

int QuantityUomList::cubic_unit_of(int tag) { return group_of_linear(tag).cubic; }

// Count 1 still goes through group_of_linear so that a non-linear tag throws instead of being
// pushed.
void QuantityUomList::put_unit_run(std::vector<int>& list, int linear_tag, int count)
{
    switch (count) {
    case 1:
        group_of_linear(linear_tag);
        list.push_back(linear_tag);
        return;
    case 2:
        list.push_back(square_unit_of(linear_tag));
        return;
    case 3:
        list.push_back(cubic_unit_of(linear_tag));
        return;
    default:
        throw KorvandeError("a run of " + std::to_string(count) + " linear units has no unit");
    }
}

std::vector<int> QuantityUomList::expanded_units(const std::vector<int>& list)
{
    std::vector<int> expanded;
    expanded.reserve(list.size() * 3);
    for (const int tag : list) {
        // Any other tag, linear or not, stays as one copy of itself. cubic_foot (10) becomes three
        // foot tags (18).
        const int copies = is_square_unit(tag) ? 2 : is_cubic_unit(tag) ? 3 : 1;
        const int unit = copies == 1 ? tag : linear_unit_of(tag);
        expanded.insert(expanded.end(), static_cast<std::size_t>(copies), unit);
    }
    std::sort(expanded.begin(), expanded.end());
    return expanded;
}

std::vector<int> QuantityUomList::compacted_units(const std::vector<int>& list)
{
    std::vector<int> compacted;
    int run_tag = 0;
    int run_count = 0;
    for (const int tag : list) {
        if (is_linear_unit(tag)) {
            // Only adjacent equal tags join a run, and a run stops at three, so a fourth foot
            // flushes a cubic foot and starts a new run.
            if (run_count > 0 && tag == run_tag && run_count < 3) {
                ++run_count;
                continue;
            }
            if (run_count > 0)
                put_unit_run(compacted, run_tag, run_count);
            run_tag = tag;
            run_count = 1;
        } else {
            if (run_count > 0)
                put_unit_run(compacted, run_tag, run_count);
            run_count = 0;
            compacted.push_back(tag);
        }
    }
    if (run_count > 0)
        put_unit_run(compacted, run_tag, run_count);
    // Sorting comes after merging, so equal linear tags must already be adjacent in the input, as
    // they are in the sorted result of expanded_units.
    std::sort(compacted.begin(), compacted.end());
    return compacted;
}

}  // namespace korvande
