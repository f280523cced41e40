/*
 * Checks the shared table of pipe sizes and the option that selects from it against the catalogue:
 * all 69 texts in order, each row's inside diameter and unit, the end of the inch rows, a new
 * option's defaults, exact-text matching, read-only duplicates and errors for positions off the
 * table. PipeNominalSizeList::shared() is read directly by position, while PipeNominalSize is
 * driven by text and is checked to agree with the list row it lands on.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/errors/korvande_error.h"
#include "sizing/application/pipe_nominal_size.h"

namespace korvande {
namespace {

// The size texts in list order, as the catalogue prints them: "Actual",
// schedule 40 (rows 2-22), schedule 80 (23-41), DN sizes (42-69).
const std::array<std::string, 69> catalogue_texts = {"Actual", "3/8 in. Sched 40", "1/2 in. Sched 40",
    "3/4 in. Sched 40", "1 in. Sched 40", "1.5 in. Sched 40", "2 in. Sched 40", "3 in. Sched 40", "4 in. Sched 40",
    "5 in. Sched 40", "6 in. Sched 40", "8 in. Sched 40", "10 in. Sched 40", "12 in. Sched 40", "14 in. Sched 40",
    "16 in. Sched 40", "18 in. Sched 40", "20 in. Sched 40", "24 in. Sched 40", "32 in. Sched 40", "34 in. Sched 40",
    "36 in. Sched 40", "3/8 in. Sched 80", "1/2 in. Sched 80", "3/4 in. Sched 80", "1 in. Sched 80", "1.5 in. Sched 80",
    "2 in. Sched 80", "3 in. Sched 80", "4 in. Sched 80", "5 in. Sched 80", "6 in. Sched 80", "8 in. Sched 80",
    "10 in. Sched 80", "12 in. Sched 80", "14 in. Sched 80", "16 in. Sched 80", "18 in. Sched 80", "20 in. Sched 80",
    "22 in. Sched 80", "24 in. Sched 80", "PN16 DN10", "PN16 DN15", "PN16 DN20", "PN16 DN25", "PN16 DN32", "PN16 DN40",
    "PN16 DN50", "PN16 DN65", "PN16 DN80", "PN16 DN100", "PN16 DN125", "PN16 DN150", "PN10 DN200", "PN10 DN250",
    "PN10 DN300", "PN10 DN350", "PN10 DN400", "PN10 DN500", "PN10 DN600", "PN10 DN700", "PN10 DN800", "PN10 DN900",
    "PN10 DN1000", "PN6 DN1200", "PN6 DN1400", "PN6 DN1600", "PN6 DN1800", "PN6 DN2000"};

TEST(PipeNominalSizeList, HoldsEverySizeTextInCatalogueOrder)
{
    // Positions start at 1, so position p is compared with catalogue_texts[p - 1].
    const PipeNominalSizeList& list = PipeNominalSizeList::shared();
    ASSERT_EQ(list.size_count(), 69);
    ASSERT_EQ(list.option_list_count(), 69);
    for (int position = 1; position <= 69; ++position)
        EXPECT_EQ(list.option_text(position), catalogue_texts[position - 1]) << "position " << position;
}

// One catalogue row: its 1-based position, its exact text, the expected inside diameter as a
// float, and whether that diameter is in inches.
struct SizeCase {
    int position;
    const char* text;
    float inside_diameter;
    bool in_inches;
};

// The ends of each schedule and of the DN sizes, the inch/millimetre boundary
// and rows a slip of the table would shift.
const SizeCase size_cases[] = {
    {1, "Actual", 0.0f, true},
    {2, "3/8 in. Sched 40", 0.493f, true},
    {13, "10 in. Sched 40", 10.02f, true},
    {19, "24 in. Sched 40", 22.624f, true},
    {20, "32 in. Sched 40", 30.625f, true},
    {22, "36 in. Sched 40", 34.5f, true},
    {23, "3/8 in. Sched 80", 0.423f, true},
    {27, "1.5 in. Sched 80", 1.5f, true},
    {40, "22 in. Sched 80", 19.75f, true},
    {41, "24 in. Sched 80", 21.562f, true},
    // A DN size taken as inches would make a 13.6 in. pipe out of a 13.6 mm one.
    {42, "PN16 DN10", 13.6f, false},
    {53, "PN16 DN150", 159.3f, false},
    {54, "PN10 DN200", 207.3f, false},
    {64, "PN10 DN1000", 996.0f, false},
    {65, "PN6 DN1200", 1204.0f, false},
    {69, "PN6 DN2000", 1998.0f, false},
};

TEST(PipeNominalSize, SelectedSizeGivesItsDiameterAndUnit)
{
    for (const SizeCase& c : size_cases) {
        SCOPED_TRACE(c.text);
        PipeNominalSize size;
        // A successful text match returns true; the same row is then read through the option and
        // through the list, and the two must agree.
        ASSERT_TRUE(size.select_size_by_text(c.text));
        EXPECT_EQ(size.selected_option_number(), c.position);
        // Exact float equality holds because the table stores floats and the expected values use
        // the f suffix.
        EXPECT_EQ(size.inside_diameter(), c.inside_diameter);
        EXPECT_EQ(size.is_inch_size(), c.in_inches);

        const PipeNominalSizeList& list = PipeNominalSizeList::shared();
        EXPECT_EQ(list.inside_diameter(c.position), c.inside_diameter);
        EXPECT_EQ(list.is_inch_selection(c.position), c.in_inches);
    }
}

TEST(PipeNominalSize, InchRowsEndAfterTheLastScheduleEightySize)
{
    const PipeNominalSizeList& list = PipeNominalSizeList::shared();
    // Row 41 is "24 in. Sched 80"; row 42, "PN16 DN10", is the first millimetre row, so every row
    // from 1 to 41, including "Actual", counts as inches.
    EXPECT_EQ(list.final_inch_selection(), 41);
    for (int position = 1; position <= 69; ++position)
        EXPECT_EQ(list.is_inch_selection(position), position <= 41) << "position " << position;
}

TEST(PipeNominalSize, DiametersAreSinglePrecision)
{
    PipeNominalSize size;
    size.select_size_by_text("3/8 in. Sched 40");
    const float diameter = size.inside_diameter();
    EXPECT_EQ(diameter, 0.493f);
    // 0.493f widened to double is not the double literal 0.493, which shows the diameter keeps
    // single precision rather than being stored as a double.
    EXPECT_NE(static_cast<double>(diameter), 0.493);
}

TEST(PipeNominalSize, NewOptionStandsOnActualWithNoDiameter)
{
    PipeNominalSize size;
    EXPECT_EQ(size.selected_option_number(), 1);
    EXPECT_EQ(size.default_option_number(), 1);
    EXPECT_EQ(size.selected_option_text(), actual_pipe_size_text);
    EXPECT_EQ(size.inside_diameter(), 0.0f);
    EXPECT_TRUE(size.is_inch_size());
    EXPECT_FALSE(size.is_read_only());
}

TEST(PipeNominalSize, TextThatNamesNoSizeChangesNothing)
{
    PipeNominalSize size;
    size.select_size_by_text("24 in. Sched 80");
    // Matching is exact: a case change, a trailing space, a missing prefix or an empty text each
    // fail, and the earlier selection of row 41 with its 21.562 diameter stays.
    for (const char* text : {"24 in. sched 80", "", "PN16 DN10 ", "DN2000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(size.select_size_by_text(text));
        EXPECT_EQ(size.selected_option_number(), 41);
        EXPECT_EQ(size.inside_diameter(), 21.562f);
    }
}

TEST(PipeNominalSize, DuplicateIsAReadOnlyCopyOfTheSelection)
{
    PipeNominalSize size;
    size.select_size_by_text("PN10 DN300");
    // The duplicate is reached through a pointer, and only the copy is flagged read-only.
    const auto copy = size.duplicate();
    EXPECT_TRUE(copy->is_read_only());
    EXPECT_FALSE(size.is_read_only());
    EXPECT_EQ(copy->selected_option_text(), "PN10 DN300");
    EXPECT_EQ(copy->inside_diameter(), 309.7f);
    EXPECT_FALSE(copy->is_inch_size());

    // The copy is a separate object: a later selection on either side stays there.
    size.select_size_by_text("Actual");
    EXPECT_EQ(copy->selected_option_text(), "PN10 DN300");
    copy->select_size_by_text("2 in. Sched 40");
    EXPECT_EQ(size.selected_option_text(), "Actual");
}

TEST(PipeNominalSize, PositionOutsideTheTableIsAProgramError)
{
    const PipeNominalSizeList& list = PipeNominalSizeList::shared();
    // 0, -1 and 70 are the nearest positions outside 1 to 69; each lookup throws KorvandeError
    // rather than returning a value.
    for (int position : {0, -1, 70}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(list.inside_diameter(position), KorvandeError);
        EXPECT_THROW(list.is_inch_selection(position), KorvandeError);
    }

    // Only a direct select(0) leaves the option without a size.
    PipeNominalSize size;
    // select takes a raw option number, so it can reach 0, which no catalogue text matches; the
    // diameter and unit queries then throw.
    size.select(0);
    EXPECT_THROW(size.inside_diameter(), KorvandeError);
    EXPECT_THROW(size.is_inch_size(), KorvandeError);
}

}  // namespace
}  // namespace korvande
