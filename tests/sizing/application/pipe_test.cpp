/*
 * Exercises Pipe, which ties a nominal size option to an inside diameter measure offered in
 * millimetres or inches, and to a circular cross-section derived from that diameter. The tests
 * cover table sizes setting the diameter and unit, unit changes that relabel or convert, the
 * change flags, the pipe class lookup, copying and comparison. A Journal registers one entry on
 * each of the pipe's four dispatchers, so tests can assert which notifications arrive and in what
 * order. The last test checks that MeasuredCircle copies do not share state.
 */
#include "sizing/application/pipe.h"

#include "foundation/data/data_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvande {
namespace {

// Writes the name of the data item it listens to into a shared journal.
class Journal {
public:
    // Each entry holds a reference to the journal that owns it and appends its name when its
    // dispatcher notifies.
    class Entry : public Notifiable {
    public:
        Entry(Journal& journal, std::string name)
            : journal_(journal)
            , name_(std::move(name))
        {
        }
        void on_notification() override { journal_.lines.push_back(name_); }

    private:
        Journal& journal_;
        std::string name_;
    };

    void listen(DataDispatcher& dispatcher, std::string name)
    {
        // Entries are held through unique_ptr, so each keeps its address while the vector grows
        // after it has been registered.
        entries_.push_back(std::make_unique<Entry>(*this, std::move(name)));
        entries_.back()->register_with(dispatcher);
    }

    std::vector<std::string> lines;

private:
    std::vector<std::unique_ptr<Entry>> entries_;
};

void listen_to_pipe(Journal& journal, Pipe& pipe)
{
    journal.listen(pipe.nominal_size_dispatcher(), "size");
    journal.listen(pipe.inside_diameter_value_dispatcher(), "diameter");
    journal.listen(pipe.inside_diameter_unit_dispatcher(), "unit");
    journal.listen(pipe.cross_section_dispatcher(), "cross-section");
}

// The diameter is read as a double, so tests compare it with table floats cast to double.
double diameter_of(const Pipe& pipe) { return pipe.inside_diameter()->value(); }
int unit_of(const Pipe& pipe) { return pipe.inside_diameter()->unit_of_measure(); }

// A new pipe has a zero diameter that is not null; choosing "Actual" or calling reset gives a null
// diameter instead. The nominal size it hands out is read-only.
TEST(Pipe, NewPipeIsActualWithAZeroDiameterInInches)
{
    Pipe pipe;
    EXPECT_TRUE(pipe.is_actual_size());
    EXPECT_EQ(pipe.nominal_size()->selected_option_text(), "Actual");
    EXPECT_TRUE(pipe.nominal_size()->is_read_only());
    const auto diameter = pipe.inside_diameter();
    EXPECT_EQ(diameter->value(), 0.0);
    EXPECT_FALSE(diameter->is_null());
    EXPECT_EQ(diameter->unit_abbreviation_text(), "in");
    const auto radius = pipe.cross_section().radius();
    EXPECT_EQ(radius->value(), 0.0);
    EXPECT_EQ(radius->unit_of_measure(), Length::inches);
    const auto area = pipe.cross_section().area();
    EXPECT_EQ(area->value(), 0.0);
    EXPECT_EQ(area->unit_abbreviation_text(), "sq in");
    EXPECT_EQ(pipe.pipe_type(), nullptr);
    EXPECT_FALSE(pipe.no_change_since_calculation());
}

TEST(Pipe, DiameterOffersMillimetresAndInchesOnly)
{
    Pipe pipe;
    const auto diameter = pipe.inside_diameter();
    EXPECT_TRUE(diameter->has_unit_abbreviation("mm"));
    EXPECT_TRUE(diameter->has_unit_abbreviation("in"));
    EXPECT_FALSE(diameter->has_unit_abbreviation("cm"));
    EXPECT_FALSE(diameter->has_unit_abbreviation("ft"));
    EXPECT_EQ(diameter->unit_list_count(), 2);
    // Inches, the default unit, is the second of the two offered units.
    EXPECT_EQ(diameter->unit_list_position(), 2);
}

TEST(Pipe, TableSizeSetsItsDiameterAndUnit)
{
    struct Case {
        const char* size;
        float diameter;
        int unit;
    };
    // The last inch row is "24 in. Sched 80"; the metric rows start with "PN16 DN10".
    const Case cases[] = {
        {"4 in. Sched 40", 4.026f, Length::inches},
        {"24 in. Sched 80", 21.562f, Length::inches},
        {"PN16 DN10", 13.6f, Length::millimeters},
        {"PN10 DN250", 260.4f, Length::millimeters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Pipe pipe;
        pipe.set_nominal_size_by_text(c.size);
        EXPECT_FALSE(pipe.is_actual_size());
        EXPECT_EQ(pipe.nominal_size()->selected_option_text(), c.size);
        EXPECT_EQ(diameter_of(pipe), static_cast<double>(c.diameter));
        EXPECT_FALSE(pipe.inside_diameter()->is_null());
        EXPECT_EQ(unit_of(pipe), c.unit);
        const auto radius = pipe.cross_section().radius();
        // The radius is half the diameter and carries the same unit, for table rows in inches and
        // in millimetres alike.
        EXPECT_EQ(radius->value(), static_cast<double>(c.diameter) * 0.5);
        EXPECT_EQ(radius->unit_of_measure(), c.unit);
    }
}

TEST(Pipe, SizeChangeNotifiesSizeThenDiameterAndMarksChanged)
{
    Pipe pipe;
    Journal journal;
    listen_to_pipe(journal, pipe);
    // Both flags are cleared first, so the size change alone accounts for the pipe counting as
    // changed since both the calculation and the retrieve.
    pipe.mark_calculated();
    pipe.clear_change_flag();
    pipe.set_nominal_size_by_text("4 in. Sched 40");
    // The unit notification arrives last, after the cross-section, even though the unit is set by
    // the same size change.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"size", "diameter", "cross-section", "unit"}));
    EXPECT_FALSE(pipe.no_change_since_calculation());
    EXPECT_TRUE(pipe.some_change_since_retrieve());
}

TEST(Pipe, UnknownSizeTextChangesNothing)
{
    Pipe pipe;
    pipe.set_nominal_size_by_text("4 in. Sched 40");
    Journal journal;
    listen_to_pipe(journal, pipe);
    pipe.mark_calculated();
    // Texts with no matching row leave the size and diameter as they were, send no notification
    // and keep the calculation flag set.
    pipe.set_nominal_size_by_text("4 in. sched 40");
    pipe.set_nominal_size_by_text("");
    EXPECT_EQ(pipe.nominal_size()->selected_option_text(), "4 in. Sched 40");
    EXPECT_EQ(diameter_of(pipe), static_cast<double>(4.026f));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(pipe.no_change_since_calculation());
}

TEST(Pipe, ChoosingActualOrResettingLeavesAnEmptyDiameterInInches)
{
    Pipe pipe;
    pipe.set_nominal_size_by_text("PN16 DN100");
    // Switching from a millimetre row to "Actual" empties the diameter, which then reads 0, and
    // sets the unit back to inches.
    pipe.set_nominal_size_by_text("Actual");
    EXPECT_TRUE(pipe.inside_diameter()->is_null());
    EXPECT_EQ(diameter_of(pipe), 0.0);
    EXPECT_EQ(unit_of(pipe), Length::inches);

    pipe.set_nominal_size_by_text("PN16 DN100");
    Journal journal;
    listen_to_pipe(journal, pipe);
    // reset notifies all four dispatchers in the same order as a size change.
    pipe.reset();
    EXPECT_TRUE(pipe.is_actual_size());
    EXPECT_TRUE(pipe.inside_diameter()->is_null());
    EXPECT_EQ(unit_of(pipe), Length::inches);
    EXPECT_EQ(pipe.cross_section().area()->value(), 0.0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"size", "diameter", "cross-section", "unit"}));
}

TEST(Pipe, CrossSectionFollowsTheDiameter)
{
    struct Case {
        double diameter;
        const char* unit;
        double area;
        const char* area_unit;
    };
    // pi r r, worked out by hand.
    const Case cases[] = {
        {4.0, "in", 12.566370614359172, "sq in"},
        {2.0, "in", 3.141592653589793, "sq in"},
        {101.6, "mm", 8107.319665559963, "sq mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        Pipe pipe;
        // The unit is set before the value, so the value is taken in that unit and the area
        // follows it, in sq in or sq mm.
        pipe.set_inside_diameter_unit(c.unit);
        pipe.set_inside_diameter_value(c.diameter);
        const auto area = pipe.cross_section().area();
        EXPECT_DOUBLE_EQ(area->value(), c.area);
        EXPECT_EQ(area->unit_abbreviation_text(), c.area_unit);
        EXPECT_EQ(pipe.cross_section().radius()->value(), c.diameter * 0.5);
    }
}

TEST(Pipe, AreaInSquareInchesConvertsToSquareCentimetres)
{
    Pipe pipe;
    pipe.set_inside_diameter_value(2.0);
    auto area = pipe.cross_section().area();
    // Conversion has to be enabled before the unit change for the value to be converted; a 2 in
    // diameter gives a radius of 1 in and an area of pi sq in.
    area->enable_conversion();
    area->set_unit_from_abbreviation("sq cm");
    // pi square inches of 6.4516 square centimetres each.
    EXPECT_NEAR(area->value(), 3.141592653589793 * 6.4516, 1e-12);
}

TEST(Pipe, UnitChoiceRelabelsWhileTheCalculationConverts)
{
    Pipe pipe;
    pipe.set_inside_diameter_value(4.0);
    Journal journal;
    listen_to_pipe(journal, pipe);
    // Without conversion the unit change relabels 4 in as 4 mm; only the unit and cross-section
    // dispatchers notify, and the diameter dispatcher does not.
    pipe.set_inside_diameter_unit("mm");
    EXPECT_EQ(diameter_of(pipe), 4.0);
    EXPECT_EQ(unit_of(pipe), Length::millimeters);
    EXPECT_EQ(pipe.cross_section().radius()->unit_of_measure(), Length::millimeters);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"unit", "cross-section"}));

    pipe.set_inside_diameter_value(101.6);
    // This call converts: 101.6 mm divided by 25.4 gives 4.0 in and a radius of 2.0, and it leaves
    // conversion disabled afterwards.
    pipe.set_inside_diameter_unit_to_inches();
    EXPECT_DOUBLE_EQ(diameter_of(pipe), 4.0);
    EXPECT_EQ(unit_of(pipe), Length::inches);
    EXPECT_DOUBLE_EQ(pipe.cross_section().radius()->value(), 2.0);
    EXPECT_FALSE(pipe.inside_diameter()->conversion_enabled());
}

TEST(Pipe, UnitTextNoOfferedUnitHasLeavesTheUnit)
{
    Pipe pipe;
    pipe.set_inside_diameter_unit("mm");
    // Only an exact offered abbreviation is taken: "cm" is not offered, "inches" is not an
    // abbreviation and "MM" differs in case, so the unit stays millimetres.
    for (const char* text : {"cm", "inches", "MM", "furlongs"}) {
        SCOPED_TRACE(text);
        pipe.set_inside_diameter_unit(text);
        EXPECT_EQ(unit_of(pipe), Length::millimeters);
    }
}

// A file may give the unit of an "Actual" pipe without a diameter: the diameter stays empty.
TEST(Pipe, UnitOfAnEmptyDiameterKeepsItEmpty)
{
    Pipe pipe;
    pipe.reset();
    pipe.set_inside_diameter_unit("mm");
    EXPECT_TRUE(pipe.inside_diameter()->is_null());
    EXPECT_EQ(pipe.inside_diameter()->displayed_value_text(), "");
    EXPECT_EQ(unit_of(pipe), Length::millimeters);
}

TEST(Pipe, DiameterWithUnitNameSetsBoth)
{
    Pipe pipe;
    Journal journal;
    listen_to_pipe(journal, pipe);
    // This call takes a unit name, not an abbreviation; the size stays "Actual", so no size
    // notification is sent.
    pipe.set_inside_diameter(52.5, "millimeters");
    EXPECT_EQ(diameter_of(pipe), 52.5);
    EXPECT_EQ(unit_of(pipe), Length::millimeters);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"diameter", "cross-section", "unit"}));
}

TEST(Pipe, PipeClassByDiameterDuringACalibration)
{
    struct Case {
        double diameter;
        const char* unit;
        int pipe_class;
    };
    // A NaN diameter falls in class 1, like 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Classes are checked on both sides of each boundary in inches, e.g. 4.334 is class 1 and
    // 4.3341 is class 2. 254 mm is 10 in and gives class 4, so a millimetre diameter is classed
    // after conversion, while the pipe's own unit stays millimetres.
    const Case cases[] = {
        {0.0, "in", 1},
        {4.334, "in", 1},
        {4.3341, "in", 2},
        {6.407, "in", 2},
        {6.4071, "in", 3},
        {8.407, "in", 3},
        {10.484, "in", 4},
        {10.485, "in", 5},
        {254.0, "mm", 4},
        {nan, "in", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        Pipe pipe;
        pipe.set_inside_diameter_unit(c.unit);
        pipe.set_inside_diameter_value(c.diameter);
        // No pipe type exists until update_pipe_type is called.
        EXPECT_EQ(pipe.pipe_type(), nullptr);
        pipe.update_pipe_type();
        ASSERT_NE(pipe.pipe_type(), nullptr);
        EXPECT_EQ(pipe.pipe_type()->pipe_class(), c.pipe_class);
        EXPECT_EQ(unit_of(pipe), c.unit == std::string("mm") ? Length::millimeters : Length::inches);
    }
}

TEST(Pipe, PipeClassFollowsTheDiameterOnlyWhilePresent)
{
    Pipe pipe;
    // Once present, the pipe type follows later diameter changes; after clear_pipe_type, a new
    // diameter does not bring it back.
    pipe.set_inside_diameter_value(4.0);
    pipe.update_pipe_type();
    EXPECT_EQ(pipe.pipe_type()->pipe_class(), 1);
    pipe.set_inside_diameter_value(12.0);
    EXPECT_EQ(pipe.pipe_type()->pipe_class(), 5);
    pipe.clear_pipe_type();
    EXPECT_EQ(pipe.pipe_type(), nullptr);
    pipe.set_inside_diameter_value(4.0);
    EXPECT_EQ(pipe.pipe_type(), nullptr);
}

TEST(Pipe, CopyOfATableSizeTakesTheTablesDiameter)
{
    Pipe source;
    source.set_nominal_size_by_text("4 in. Sched 40");
    // The typed 3.5 replaces the table diameter on the source, while the copy takes the table's
    // 4.026; the two differ until the source selects the size again and gets 4.026 back.
    source.set_inside_diameter_value(3.5);
    Pipe copy;
    copy.mark_calculated();
    copy.copy_from(source);
    EXPECT_EQ(copy.nominal_size()->selected_option_text(), "4 in. Sched 40");
    EXPECT_EQ(diameter_of(copy), static_cast<double>(4.026f));
    EXPECT_FALSE(copy.no_change_since_calculation());
    EXPECT_FALSE(copy.same_pipe(source));
    source.set_nominal_size_by_text("4 in. Sched 40");
    EXPECT_TRUE(copy.same_pipe(source));
}

TEST(Pipe, CopyOfAnActualPipeKeepsTheTypedDiameterAndUnit)
{
    Pipe source;
    // For an "Actual" source the typed 52.5 mm is copied, and the copy's earlier table size is
    // dropped.
    source.set_inside_diameter(52.5, "millimeters");
    Pipe copy;
    copy.set_nominal_size_by_text("10 in. Sched 40");
    copy.copy_from(source);
    EXPECT_TRUE(copy.is_actual_size());
    EXPECT_EQ(diameter_of(copy), 52.5);
    EXPECT_EQ(unit_of(copy), Length::millimeters);
    EXPECT_TRUE(copy.same_pipe(source));
}

TEST(Pipe, SamePipeComparesSizeDiameterAndCrossSection)
{
    Pipe a;
    Pipe b;
    // An explicit 0.0 still equals a new pipe's zero, but choosing "Actual" makes the diameter
    // null, so the pipes no longer match.
    EXPECT_TRUE(a.same_pipe(b));
    b.set_inside_diameter_unit("mm");
    EXPECT_FALSE(a.same_pipe(b));
    a.set_inside_diameter_unit("mm");
    EXPECT_TRUE(a.same_pipe(b));
    a.set_inside_diameter_value(0.0);
    EXPECT_TRUE(a.same_pipe(b));
    a.set_nominal_size_by_text("Actual");
    EXPECT_FALSE(a.same_pipe(b));
}

TEST(MeasuredCircle, CopiesAreIndependent)
{
    // The constructor's measure becomes the radius, 1.0 in, while set_radius_from_diameter halves
    // 10 mm to a 5 mm radius.
    MeasuredCircle circle(*new_measure_with_value<Length>(1.0, Length::inches));
    MeasuredCircle copy = circle.duplicate();
    circle.set_radius_from_diameter(*new_measure_with_value<Length>(10.0, Length::millimeters));
    EXPECT_EQ(copy.radius()->value(), 1.0);
    EXPECT_EQ(copy.radius()->unit_of_measure(), Length::inches);
    EXPECT_EQ(circle.radius()->value(), 5.0);
    EXPECT_EQ(circle.radius()->unit_of_measure(), Length::millimeters);
    EXPECT_FALSE(copy.same_circle(circle));
    // Assignment makes the copy match the circle again.
    copy = circle;
    EXPECT_TRUE(copy.same_circle(circle));
}

}  // namespace
}  // namespace korvande
