// Rules every kind of measure keeps against outside input.
#include "foundation/measures/density.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

struct Kind {
    const char* name;
    std::function<std::unique_ptr<Measure>(double)> make;
    int unit;
    int other_unit;
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"pressure", [](double v) -> std::unique_ptr<Measure> { return new_measure_with_value<Pressure>(v, 5); }, 5, 3},
        {"temperature", [](double v) -> std::unique_ptr<Measure> { return new_measure_with_value<Temperature>(v, 2); },
            2, 1},
        {"density", [](double v) -> std::unique_ptr<Measure> { return new_measure_with_value<Density>(v, 3); }, 3, 4},
        {"length", [](double v) -> std::unique_ptr<Measure> { return new_measure_with_value<Length>(v, 3); }, 3, 8},
        {"area", [](double v) -> std::unique_ptr<Measure> { return new_measure_with_value<LengthSquared>(v, 3); }, 3,
            5},
    };
    return all;
}

// A unit text from a sizing file that no unit carries leaves the measure as it was, also while
// conversion is on.
TEST(MeasureKinds, UnknownUnitTextLeavesUnitAndValue)
{
    for (const Kind& kind : kinds()) {
        auto measure = kind.make(7.0);
        measure->enable_conversion();
        for (const char* text : {"KPA", "degF", "lb/ft3", "inches ", "psi gage", "sq  ft"}) {
            measure->set_unit_from_abbreviation(text);
            measure->set_unit_from_name(text);
            EXPECT_EQ(measure->unit_of_measure(), kind.unit) << kind.name << " " << text;
            EXPECT_EQ(measure->value(), 7.0) << kind.name << " " << text;
        }
    }
}

// A value that is not finite converts without fault and shows as the empty text, never as a
// false number.
TEST(MeasureKinds, NonFiniteValuesShowAsEmptyText)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()};
    for (const Kind& kind : kinds()) {
        for (const double v : values) {
            auto measure = kind.make(v);
            measure->enable_conversion();
            measure->set_unit_of_measure(kind.other_unit);
            EXPECT_FALSE(std::isfinite(measure->value())) << kind.name;
            EXPECT_EQ(measure->displayed_value_text(), "") << kind.name << " " << v;
            EXPECT_EQ(measure->value_text(), "") << kind.name << " " << v;
        }
    }
}

}  // namespace
}  // namespace korvande
