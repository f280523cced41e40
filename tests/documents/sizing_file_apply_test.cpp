#include "sizing_file_fixture.h"

#include "foundation/records/customer.h"
#include "foundation/measures/length.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <gtest/gtest.h>

namespace korvande::test_support {
namespace {

using SizingFileApply = SizingFileTest;

TEST(SizingFileTexts, OlderPipeSizeTextsTakeTheCurrentForm)
{
    const struct {
        const char* read;
        const char* applied;
    } cases[] = {
        {"Sched 40 4\"", "4 in. Sched 40"},
        {"Sched 80 1/2\"\"  ", "1/2 in. Sched 80"},
        {"4 in. Sched 40", "4 in. Sched 40"},
        {"Actual", "Actual"},
        {"Sched", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convert_pipe_standard_text(c.read), c.applied) << c.read;
}

TEST(SizingFileTexts, NumbersInCNotationElseZero)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2.067", 2.067},
        {"  -1.5e2 ", -150.0},
        {"", 0.0},
        {"12,345", 0.0},
        {"abc", 0.0},
        {"1e999", 0.0},
        {"inf", 0.0},
        {"0x10", 0.0},
        {"nan", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry_value_double(c.text), c.value) << c.text;
}

TEST_P(SizingFileApply, EntriesSetTheSizingInFileOrder)
{
    ASSERT_TRUE(open("a.siz",
        {
            "CUSTNAME,Acme Works",
            "STATE   , ma ",
            "PHONE   ,1-555-123-4567 X12",
            "FLUID   ,Other Liquid (not water)",
            "FLUIDNAM,Glycol",
            "SG      ,1.1",
            "VISCMIN ,2.5",
            "PMIN    ,10",
            "PNOM    ,20",
            "PMAX    ,30",
            "PUNITS  ,bar",
            "PUNITSGA,abs",
            "TMIN    ,15",
            "TUNITS  ,C",
            "FMIN    ,5",
            "FUNITS  ,US gal",
            "FTIME   ,hour",
            "PIPESTD ,Sched 40 4\"",
            "DATE    ,2/3/2004",
            "OPERATOR,JD",
            "ENTRY   ,XY",
        }));
    EXPECT_EQ(results.customer().customer_name().text(), "Acme Works");
    EXPECT_EQ(results.customer().address().state_code(), "MA");
    EXPECT_EQ(results.customer().phone_number().text(), "1-555-123-4567 X12");
    ASSERT_NE(results.fluid(), nullptr);
    EXPECT_EQ(results.fluid()->fluid_name(), "Glycol");
    EXPECT_EQ(results.fluid()->specific_gravity_text(), "1.1");
    // A minimum alone fills the empty nominal and maximum.
    EXPECT_EQ(results.fluid()->viscosity().maximum_text(), "2.5000");
    // The unit relabels the numbers before it.
    EXPECT_EQ(results.pressure().minimum_text(), "10.00");
    EXPECT_EQ(results.pressure().maximum_text(), "30.00");
    EXPECT_EQ(results.pressure().unit_abbreviation_text(), "bar");
    EXPECT_TRUE(results.pressure().is_absolute());
    EXPECT_EQ(results.temperature().maximum_text(), "15.0");
    EXPECT_EQ(results.temperature().unit_abbreviation_text(), "C");
    EXPECT_EQ(results.flow_rate().maximum_text(), "5.0000");
    EXPECT_EQ(results.flow_rate().denominator_abbreviation_text(), "hr");
    EXPECT_EQ(results.pipe().nominal_size()->selected_option_text(), "4 in. Sched 40");
    EXPECT_EQ(results.order().entry_date_text(), "02/03/2004");
    // ENTRY after OPERATOR: the later wins.
    EXPECT_EQ(results.order().entry_by_initials().text(), "XY");
    EXPECT_FALSE(file->is_modified());
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

TEST_P(SizingFileApply, InsideDiameterNeedsActualSizeAndItsOwnNumber)
{
    ASSERT_TRUE(open("a.siz", {"PIPESTD ,Actual", "PIPEID  ,2.067", "PIPEUNIT,inches"}));
    auto diameter = results.pipe().inside_diameter();
    EXPECT_EQ(diameter->value(), 2.067);
    EXPECT_EQ(diameter->unit_name_text(), "inches");

    // A file without PIPEID does not take the number of the file before (nor 0).
    ASSERT_TRUE(open("b.siz", {"PIPESTD ,Actual", "PIPEUNIT,millimeters"}));
    diameter = results.pipe().inside_diameter();
    EXPECT_TRUE(diameter->is_null());
    EXPECT_EQ(diameter->unit_name_text(), "millimeters");

    // A size from the table keeps its own diameter.
    ASSERT_TRUE(open("c.siz", {"PIPESTD ,2 in. Sched 40", "PIPEID  ,9.9", "PIPEUNIT,millimeters"}));
    EXPECT_EQ(results.pipe().inside_diameter()->unit_name_text(), "inches");
    EXPECT_NE(results.pipe().inside_diameter()->value(), 9.9);
}

// Lines in an order the writer can produce: a PIPESTD line added after the PIPEID and PIPEUNIT
// lines of a file that lacked it, a PIPESTD given twice (each occurrence takes an edit). The
// diameter survives the save and reload: "Actual" chosen again would empty it.
TEST_P(SizingFileApply, ActualDiameterSurvivesALaterPipeSizeLine)
{
    start_with_template({"FLUID   ,Air"});
    ASSERT_TRUE(open("a.siz", {"PIPEID  ,2.067", "PIPEUNIT,inches", "CITY    ,Boston"}));
    EXPECT_EQ(results.pipe().inside_diameter()->value(), 2.067);
    const std::string first = saved("a.siz");
    EXPECT_LT(first.find("PIPEUNIT"), first.find("PIPESTD ,Actual"));

    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    EXPECT_EQ(results.pipe().inside_diameter()->value(), 2.067);
    EXPECT_EQ(saved("a.siz"), first);

    ASSERT_TRUE(open("b.siz", {"PIPESTD ,Actual", "PIPEID  ,52.5", "PIPEUNIT,millimeters", "PIPESTD ,Actual"}));
    auto diameter = results.pipe().inside_diameter();
    EXPECT_EQ(diameter->value(), 52.5);
    EXPECT_EQ(diameter->unit_name_text(), "millimeters");

    // The user's own "Actual" diameter, saved into a file that names the size on both sides of it.
    ASSERT_TRUE(
        open("d.siz", {"PIPESTD ,4 in. Sched 40", "PIPEID  ,4.026", "PIPEUNIT,inches", "PIPESTD ,4 in. Sched 40"}));
    results.pipe().set_nominal_size_by_text("Actual");
    results.pipe().set_inside_diameter(2.067, "inches");
    saved("d.siz");
    ASSERT_TRUE(file->load_file(directory.text(), "d.siz"));
    EXPECT_TRUE(results.pipe().is_actual_size());
    EXPECT_EQ(results.pipe().inside_diameter()->value(), 2.067);

    // The unit alone, without a diameter, survives as well.
    ASSERT_TRUE(open("c.siz", {"PIPEUNIT,millimeters", "CITY    ,Boston"}));
    const std::string unit_only = saved("c.siz");
    ASSERT_TRUE(file->load_file(directory.text(), "c.siz"));
    diameter = results.pipe().inside_diameter();
    EXPECT_TRUE(diameter->is_null());
    EXPECT_EQ(diameter->unit_name_text(), "millimeters");
    EXPECT_EQ(saved("c.siz"), unit_only);
}

// A rotor position that is none of the options leaves the one before: with none selected the
// calibration would have no depth, and the save would drop the line.
TEST_P(SizingFileApply, UnknownRotorPositionKeepsThePositionBefore)
{
    start_with_template({"FLUID   ,Air"});
    ASSERT_TRUE(open("a.siz",
        {"METER   ,Insertion Turbine", "ROTORPOS,1/4 ID", "ROTORPOS,centerline", "ROTORPOS,Centerline, lower"}));
    ASSERT_NE(results.rotor_calibration(), nullptr);
    EXPECT_EQ(results.rotor_calibration()->rotor_position().selected_option_text(), "1/4 ID");
    const std::string first = saved("a.siz");
    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    EXPECT_EQ(saved("a.siz"), first);
}

// A gas of the type "Gas" with no gas chosen is saved with its type name as fluid name; read back,
// that name chooses nothing either, rather than an ideal gas called "Gas".
TEST_P(SizingFileApply, GasWithNothingChosenReadsBackAsItself)
{
    start_with_template({"FLUID   ,Air"});
    ASSERT_TRUE(open("a.siz", {"FLUID   ,Gas"}));
    const std::string first = saved("a.siz");
    EXPECT_NE(first.find("FLUIDNAM,Gas\r\n"), std::string::npos);
    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    ASSERT_NE(results.fluid(), nullptr);
    EXPECT_FALSE(results.customer_application().viscosity_is_entered());
    EXPECT_EQ(results.fluid()->fluid_name(), "Gas");
    EXPECT_EQ(saved("a.siz"), first);
}

// What a state code keeps of a value is written as it reads back: no blank at its end.
TEST_P(SizingFileApply, StateCodeCutBeforeABlankReadsBack)
{
    ASSERT_TRUE(open("a.siz", {"STATE   ,m      ,1", "CITY    ,Boston"}));
    EXPECT_EQ(results.customer().address().state_code(), "M");
    saved("a.siz");
    EXPECT_EQ(read_sizing_file(directory.text() + "a.siz", GetParam()), file->entries());
}

TEST_P(SizingFileApply, EveryFileButTheFirstStartsFromAReset)
{
    start_with_template({"CUSTNAME,Template Co", "PUNITS  ,bar"});
    EXPECT_EQ(application.resets, 0);
    EXPECT_EQ(results.customer().customer_name().text(), "Template Co");

    ASSERT_TRUE(open("a.siz", {"PUNITSGA,abs", "FTIME   ,hr", "CITY    ,Boston"}));
    EXPECT_EQ(application.resets, 1);
    EXPECT_EQ(results.customer().customer_name().text(), "");
    EXPECT_EQ(results.pressure().unit_abbreviation_text(), "psi");

    // The reference does not leak into the next sizing either.
    ASSERT_TRUE(open("b.siz", {"CITY    ,Boston"}));
    EXPECT_FALSE(results.pressure().is_absolute());
    EXPECT_EQ(results.flow_rate().denominator_abbreviation_text(), "min");
}

// Without a template the start-up still ends with a new sizing that has its air fluid, and the
// first file opened later starts from a reset, not from what the user typed meanwhile.
TEST_P(SizingFileApply, MissingTemplateStillEndsTheStartUp)
{
    ASSERT_EQ(results.fluid(), nullptr);
    file->load_from_default();
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"No DEFAULT.SIZ file found."});
    ASSERT_NE(results.fluid(), nullptr);
    EXPECT_EQ(results.fluid()->fluid_type_name(), "Air");
    EXPECT_FALSE(file->is_modified());
    results.customer().customer_name().set_text("Typed Co");

    ASSERT_TRUE(open("a.siz", {"CITY    ,Boston"}));
    EXPECT_EQ(results.customer().customer_name().text(), "");
    EXPECT_EQ(results.customer().address().city(), "Boston");
}

// File New without a template still gives a new sizing: no entries, the reset values, untitled.
TEST_P(SizingFileApply, NewWithoutTemplateResetsTheSizing)
{
    ASSERT_TRUE(open("a.siz", {"CUSTNAME,Old Co", "FILE    ,a.siz"}));
    file->load_from_default();
    EXPECT_TRUE(file->entries().empty());
    EXPECT_EQ(results.customer().customer_name().text(), "");
    EXPECT_EQ(file->file_name(), "UNTITLED.SIZ");
    EXPECT_EQ(file->file_path(), directory.text());
    EXPECT_EQ(application.title, directory.text() + "UNTITLED.SIZ");
    EXPECT_FALSE(file->is_modified());
}

// The template is found in any letter case and leaves an untitled, unmodified sizing whose FILE
// line names it.
TEST_P(SizingFileApply, TemplateInAnyLetterCase)
{
    directory.write("DEFAULT.SIZ", crlf_lines({"FILE    ,default.siz", "CUSTNAME,Template Co"}));
    file->load_from_default();
    EXPECT_EQ(results.customer().customer_name().text(), "Template Co");
    EXPECT_EQ(file->file_name(), "UNTITLED.SIZ");
    ASSERT_FALSE(file->entries().empty());
    EXPECT_EQ(file->entries().front().value(), "UNTITLED.SIZ");
    EXPECT_EQ(application.title, directory.text() + "UNTITLED.SIZ");
    EXPECT_EQ(application.redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileApply,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
