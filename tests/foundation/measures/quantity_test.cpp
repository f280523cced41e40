/*
 * Checks Quantity, a double value with lists of numerator and denominator unit tags, and its tag
 * table QuantityUomList. Arithmetic returns new quantities and cancels a tag found on both sides,
 * while make keeps both. simplify_units also expands square and cubic tags to linear ones and
 * regroups them. Results are read through value, units_text, units_signature, as_text and the tag
 * arrays. KorvandeError is expected for tags outside the table and for units with no linear,
 * square or cubic form.
 */
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/quantity.h"
#include "foundation/measures/quantity_constants.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvande {
namespace {

using namespace uom_tag;
using Tags = std::vector<int>;

TEST(Quantity, ProductCancelsUnits)
{
    const Quantity pounds_per_kilogram = Quantity::make(2.2046223, pound, kilogram);
    const Quantity kilograms_per_metric_ton = Quantity::make(1000, kilogram, metric_ton);
    // The kilogram cancels, and 2.2046223 × 1000 gives exactly 2204.6223 in double.
    const Quantity product = pounds_per_kilogram.times(kilograms_per_metric_ton);
    EXPECT_EQ(product.value(), 2204.6223);
    EXPECT_EQ(product.units_text(), "pound / metric ton");
    // as_text writes five significant digits in these cases: 2,204.6 with a thousands separator,
    // 60.000, 0.016667, 6.0000. Zero instead gets 0.0000000.
    EXPECT_EQ(product.as_text(), "2,204.6 pound / metric ton");
    // The operands are unchanged.
    EXPECT_EQ(pounds_per_kilogram.units_text(), "pound / kilogram");
}

TEST(Quantity, QuotientAndReciprocal)
{
    const Quantity liters = Quantity::make(1000, liter, cubic_meter);
    const Quantity cubic_feet = Quantity::make(35.31466672, cubic_foot, cubic_meter);
    // The cubic meter cancels, leaving 1000 / 35.31466672.
    const Quantity quotient = liters.divided_by(cubic_feet);
    EXPECT_EQ(quotient.value(), 28.316846593193617);
    EXPECT_EQ(quotient.units_text(), "liter / cubic foot");

    const Quantity minutes_per_hour = Quantity::make(60, minute, hour);
    EXPECT_EQ(minutes_per_hour.as_text(), "60.000 minute / hour");
    // The reciprocal swaps the sides and gives 1 / 60 ≈ 0.016667; the original keeps 60.
    const Quantity hours_per_minute = minutes_per_hour.reciprocal();
    EXPECT_EQ(hours_per_minute.as_text(), "0.016667 hour / minute");
    EXPECT_EQ(minutes_per_hour.value(), 60.0);
}

TEST(Quantity, ScalingAndDerivedValuesKeepUnits)
{
    const Quantity q = Quantity::make(3.0, foot, second);
    EXPECT_EQ(q.scaled_by(2.0).as_text(), "6.0000 foot / second");
    EXPECT_EQ(q.zero_with_same_units().as_text(), "0.0000000 foot / second");
    // A unity has no units, so its text ends in a bare space.
    EXPECT_EQ(q.unity().as_text(), "1.0000 ");
    EXPECT_EQ(Quantity::make_unity().as_text(), "1.0000 ");
    EXPECT_EQ(Quantity::make_empty().value(), 0.0);
    EXPECT_EQ(Quantity().units_text(), "");
}

TEST(Quantity, DivisionByZeroGivesNoTextForTheValue)
{
    const Quantity zero = Quantity::make(0.0, second, 0);
    const Quantity q = Quantity::make(1.0, foot, 0).divided_by(zero);
    // 1 / 0 prints no digits, so the text starts with a space. The units are still combined.
    EXPECT_EQ(q.as_text(), " foot / second");
    // The reciprocal of zero still swaps the units.
    EXPECT_EQ(zero.reciprocal().units_text(), "/ second");
}

// The signature writes each tag's number followed by a space, with "/ " before any denominators.
// For example, cubic_foot_tag is 10 in "35 / 10 ". The text does not follow the order the tags
// were given: {square_inch, bar} prints as "bar square inch".
TEST(Quantity, TextsAndSignatures)
{
    struct {
        Tags numerators;
        Tags denominators;
        const char* text;
        const char* signature;
    } cases[] = {
        {{pound}, {cubic_foot}, "pound / cubic foot", "35 / 10 "},
        {{pound}, {square_inch, bar}, "pound / bar square inch", "35 / 4 39 "},
        {{}, {second}, "/ second", "/ 36 "},
        {{foot, foot}, {}, "foot foot", "18 18 "},
        {{}, {}, "", ""},
    };
    for (const auto& c : cases) {
        const Quantity q = Quantity::make_from_arrays(1.0, c.numerators, c.denominators);
        EXPECT_EQ(q.units_text(), c.text);
        EXPECT_EQ(q.units_signature(), c.signature);
    }
}

TEST(Quantity, CancellingTakesOneOccurrenceEachSide)
{
    Tags a = {foot, foot};
    Tags b = {foot};
    // Each tag in b removes one matching occurrence from a, and both lists lose it. Two feet over
    // one foot leaves one foot over nothing.
    Quantity::cancel_units(a, b);
    EXPECT_EQ(a, Tags{foot});
    EXPECT_EQ(b, Tags{});

    // The second and one foot cancel, so {second, pound, foot, foot} over {foot, second, hour}
    // leaves {foot, pound} over {hour}.
    const Quantity q = Quantity::make_from_arrays(2.0, {second, pound, foot, foot}, {foot, second, hour});
    EXPECT_EQ(q.numerator_array(), (Tags{foot, pound}));
    EXPECT_EQ(q.denominator_array(), Tags{hour});
}

TEST(Quantity, MakeDoesNotCancel)
{
    Quantity q = Quantity::make(5, foot, foot);
    EXPECT_EQ(q.units_text(), "foot / foot");
    // Adding empty lists still cancels the foot on both sides that make left alone. The value is
    // untouched.
    q.add_units({}, {});
    EXPECT_EQ(q.units_text(), "");
    EXPECT_EQ(q.value(), 5.0);

    EXPECT_EQ(Quantity::make(5, 0, 0).units_text(), "");
}

TEST(Quantity, ChangingUnits)
{
    Quantity q = Quantity::make(2.0, pound, 0);
    q.add_denominator_unit(pipe_cross_section);
    EXPECT_EQ(q.units_text(), "pound / pipe cross section");
    // The added pipe_cross_section cancels the one already in the denominator, and hour joins it.
    q.add_units({pipe_cross_section, second}, {hour});
    EXPECT_EQ(q.units_text(), "pound second / hour");
    // set_units replaces both lists, then cancels the liter on both sides.
    q.set_units({liter}, {minute, liter});
    EXPECT_EQ(q.units_text(), "/ minute");

    Quantity copy;
    // same_quantity compares value and units, while has_same_units compares units only. That is
    // why only the first check fails after the value changes.
    copy.copy_value_and_units(q);
    EXPECT_TRUE(copy.same_quantity(q));
    copy.set_value(3.0);
    EXPECT_FALSE(copy.same_quantity(q));
    EXPECT_TRUE(copy.has_same_units(q));
}

TEST(Quantity, SimplifyingUnits)
{
    struct {
        Tags numerators;
        Tags denominators;
        const char* simplified;
    } cases[] = {
        {{foot, foot}, {}, "square foot"},
        {{square_inch, inch}, {}, "cubic inch"},
        {{foot, foot, foot, foot, foot, foot}, {}, "cubic foot cubic foot"},
        {{foot, foot, foot, foot}, {}, "cubic foot foot"},
        {{foot, foot, foot, foot, foot}, {}, "cubic foot square foot"},
        {{cubic_meter, pound}, {square_meter}, "meter pound"},
        {{inch, foot, inch}, {second}, "foot square inch / second"},
        {{square_centimeter, centimeter, centimeter}, {}, "centimeter cubic centimeter"},
    };
    for (const auto& c : cases) {
        Quantity q = Quantity::make_from_arrays(1.0, c.numerators, c.denominators);
        q.simplify_units();
        EXPECT_EQ(q.units_text(), c.simplified);
    }

    // Foot and cubic foot are different tags: they cancel only once expanded.
    Quantity volume = Quantity::make_from_arrays(1.0, {foot, foot, foot}, {cubic_foot});
    EXPECT_EQ(volume.units_text(), "foot foot foot / cubic foot");
    volume.cancel_common_units();
    EXPECT_EQ(volume.units_text(), "foot foot foot / cubic foot");
    volume.simplify_units();
    EXPECT_EQ(volume.units_text(), "");
    EXPECT_EQ(volume.value(), 1.0);

    Quantity area = Quantity::make(1.0, square_foot, 0);
    // Expanding alone turns a square foot into two feet, with no regrouping.
    area.expand_units();
    EXPECT_EQ(area.units_text(), "foot foot");
}

TEST(Quantity, SameUnitsWhateverTheOrderOfAdding)
{
    Quantity a = Quantity::make(1.0, foot, second);
    Quantity b = Quantity::make(1.0, second, foot);
    // Sides matter: foot over second is not second over foot.
    EXPECT_FALSE(a.has_same_units(b));

    Quantity c = Quantity::make_from_arrays(1.0, {pound, foot}, {hour});
    Quantity d = Quantity::make(1.0, 0, hour);
    d.add_units({foot}, {});
    d.add_units({pound}, {});
    EXPECT_TRUE(c.has_same_units(d));
    EXPECT_TRUE(c.same_quantity(d));
    // These comparisons are made between different units, and the results follow the values: 1 is
    // less than 2 and 1 is at least 1.
    EXPECT_TRUE(a.is_less(c.scaled_by(2.0)));
    EXPECT_TRUE(a.is_greater_or_equal(c));
    EXPECT_FALSE(a.is_less(c));
}

TEST(QuantityUomList, TableAndUnitGroups)
{
    const QuantityUomList& list = Quantity::uom_list();
    // The table is one shared object.
    EXPECT_EQ(&list, &Quantity::uom_list());
    EXPECT_EQ(list.uom_name(1), "FIRST_UOM_TAG");
    EXPECT_EQ(list.uom_name(25), "kiloPascal");
    EXPECT_EQ(list.uom_name(43), "US gallon");
    // Tags 1 to 46 have names, while 0 and 47 throw.
    EXPECT_EQ(list.uom_name(46), "LAST_UOM_TAG");
    EXPECT_EQ(Quantity::unit_name(34), "pipe cross section");
    EXPECT_THROW(list.uom_name(0), KorvandeError);
    EXPECT_THROW(list.uom_name(47), KorvandeError);
    // Tag 47 is accepted by make and throws only when its text is built.
    EXPECT_THROW(Quantity::make(1.0, 47, 0).units_text(), KorvandeError);

    EXPECT_TRUE(QuantityUomList::is_linear_unit(meter));
    // Yard and standard cubic foot are outside the linear and cubic groups, so their conversions
    // throw below.
    EXPECT_FALSE(QuantityUomList::is_linear_unit(yard));
    EXPECT_TRUE(QuantityUomList::is_square_unit(square_centimeter));
    EXPECT_TRUE(QuantityUomList::is_cubic_unit(cubic_inch));
    EXPECT_FALSE(QuantityUomList::is_cubic_unit(standard_cubic_foot));
    EXPECT_EQ(QuantityUomList::linear_unit_of(square_meter), meter);
    EXPECT_EQ(QuantityUomList::linear_unit_of(cubic_centimeter), centimeter);
    EXPECT_EQ(QuantityUomList::square_unit_of(inch), square_inch);
    EXPECT_EQ(QuantityUomList::cubic_unit_of(foot), cubic_foot);
    // The conversions throw when the tag is already in the target group (foot is linear, cubic
    // foot is cubic) or has no group (yard).
    EXPECT_THROW(QuantityUomList::linear_unit_of(foot), KorvandeError);
    EXPECT_THROW(QuantityUomList::square_unit_of(yard), KorvandeError);
    EXPECT_THROW(QuantityUomList::cubic_unit_of(cubic_foot), KorvandeError);

    Tags run;
    QuantityUomList::put_unit_run(run, meter, 1);
    QuantityUomList::put_unit_run(run, meter, 3);
    // The third argument picks the run: 1 appends the linear unit and 3 appends its cubic unit. 0,
    // 4 and a non-length unit such as pound throw.
    EXPECT_EQ(run, (Tags{meter, cubic_meter}));
    EXPECT_THROW(QuantityUomList::put_unit_run(run, meter, 4), KorvandeError);
    EXPECT_THROW(QuantityUomList::put_unit_run(run, meter, 0), KorvandeError);
    EXPECT_THROW(QuantityUomList::put_unit_run(run, pound, 1), KorvandeError);
}

}  // namespace
}  // namespace korvande
