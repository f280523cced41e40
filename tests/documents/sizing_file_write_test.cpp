#include "sizing_file_fixture.h"

#include "foundation/records/customer.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "foundation/measures/length.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include "support/file_size_limit.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace korvande::test_support {
namespace {

using SizingFileWrite = SizingFileTest;

// The names in the directory, sorted.
std::vector<std::string> files_in(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> names_of(const SizingFileEntries& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.keyword());
    return names;
}

// From no entries the lines come in the writer's order, with nothing for empty values.
TEST_P(SizingFileWrite, FromNoEntriesInTheWritersOrder)
{
    results.fluid_factory().manufacture();
    results.customer().customer_name().set_text("Acme");
    results.customer().email_address().set_text("buyer@acme.example");
    results.order().set_entry_date_from_text("7/4/2020");
    results.pipe().set_nominal_size_by_text("2 in. Sched 40");
    results.pressure().set_minimum(50.0);
    results.temperature().set_minimum(70.0);
    results.flow_rate().set_minimum(100.0);

    const std::string text = saved("new.siz");
    EXPECT_EQ(text,
        crlf_lines({
            "CUSTNAME,Acme",
            "EMAIL   ,buyer@acme.example",
            "DATE    ,07/04/2020",
            "FLUID   ,Air",
            "FLUIDNAM,Air",
            "SG      ,1",
            "PIPESTD ,2 in. Sched 40",
            "PIPEID  ," + results.pipe().inside_diameter()->value_text(),
            "PIPEUNIT,inches",
            "PMIN    ,50.00",
            "PNOM    ,50.00",
            "PMAX    ,50.00",
            "PUNITS  ,psi",
            "PUNITSGA,gage",
            "TMIN    ,70.0",
            "TNOM    ,70.0",
            "TMAX    ,70.0",
            "TUNITS  ,F",
            "FMIN    ,100.00",
            "FNOM    ,100.00",
            "FMAX    ,100.00",
            "FUNITS  ,act cu-ft",
            "FTIME   ,min",
            "METER   ,Service Conditions Only",
            "ORDLIST ,{}",
        }));
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(application.title, directory.text() + "new.siz");
}

// Lines the program does not maintain keep their text and place; the others are brought up to
// date where they stand, and names are padded again.
TEST_P(SizingFileWrite, UnknownLinesStayInPlace)
{
    ASSERT_TRUE(open("a.siz",
        {
            "FILE    ,a.siz",
            "custname,lower case",
            "CUSTNAME,Acme",
            "VERSION ,3.1",
            "FTIME   ,hour",
            "COMMENT2,keep me",
            "GASNAME ,Argon",
            "LONGKEYWORD,value, with, commas",
        }));
    // The log keeps its reports sorted by their content.
    EXPECT_EQ(error_descriptions(),
        (std::vector<std::string>{
            "Unhandled entry name", "Unhandled entry name", "Unknown entry name", "Unknown entry name"}));
    const std::string text = saved("a.siz");
    const auto lines = names_of(file->entries());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
        (std::vector<std::string>{"FILE", "custname", "CUSTNAME"}));
    EXPECT_NE(text.find("FILE    ,a.siz\r\ncustname,lower case\r\nCUSTNAME,Acme\r\n"), std::string::npos);
    EXPECT_NE(text.find("VERSION ,3.1\r\n"), std::string::npos);
    EXPECT_NE(text.find("FTIME   ,hr\r\n"), std::string::npos);
    EXPECT_NE(text.find("COMMENT2,keep me\r\nGASNAME ,Argon\r\n"), std::string::npos);
    EXPECT_NE(text.find("LONGKEYWORD,value, with, commas\r\n"), std::string::npos);
    EXPECT_EQ(text.find("hour"), std::string::npos);
}

TEST_P(SizingFileWrite, EmptyValueRemovesItsLineAndANewOneGoesAfterTheLineBefore)
{
    ASSERT_TRUE(open("a.siz", {"CUSTNAME,Acme", "CONTACT ,J. Doe", "EMAIL   ,j@acme.example", "CITY    ,Boston"}));
    results.customer().email_address().set_text("");
    saved("a.siz");
    const auto without = names_of(file->entries());
    EXPECT_EQ(std::vector<std::string>(without.begin(), without.begin() + 3),
        (std::vector<std::string>{"CUSTNAME", "CONTACT", "CITY"}));

    results.customer().email_address().set_text("new@acme.example");
    saved("a.siz");
    const auto names = names_of(file->entries());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
        (std::vector<std::string>{"CUSTNAME", "CONTACT", "EMAIL", "CITY"}));
}

// Emptied, a repeated keyword loses every line; given a value again, it gets one line after the
// line before it, and the lines between keep their order.
TEST_P(SizingFileWrite, EmptyValueRemovesEveryLineOfARepeatedKeyword)
{
    ASSERT_TRUE(open("a.siz",
        {"CUSTNAME,Acme", "CITY    ,Boston", "CONTACT ,J. Doe", "CITY    ,Denver", "EMAIL   ,j@acme.example"}));
    const auto customer_lines = [this] {
        std::vector<std::string> kept;
        for (const auto& name : names_of(file->entries()))
            if (name == "CUSTNAME" || name == "CITY" || name == "CONTACT" || name == "EMAIL")
                kept.push_back(name);
        return kept;
    };
    results.customer().address().set_city("");
    saved("a.siz");
    EXPECT_EQ(customer_lines(), (std::vector<std::string>{"CUSTNAME", "CONTACT", "EMAIL"}));

    results.customer().address().set_city("Austin");
    results.customer().contact_name().set_text("K. Roe");
    saved("a.siz");
    EXPECT_EQ(customer_lines(), (std::vector<std::string>{"CUSTNAME", "CONTACT", "EMAIL", "CITY"}));
    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    EXPECT_EQ(results.customer().address().city(), "Austin");
    EXPECT_EQ(results.customer().contact_name().text(), "K. Roe");
}

// An edit survives the next load even where the file names the keyword twice, or names the
// initials by their older keyword after the newer one.
TEST_P(SizingFileWrite, EditSurvivesRepeatedKeywords)
{
    ASSERT_TRUE(open("a.siz", {"CITY    ,Boston", "OPERATOR,AB", "CITY    ,Denver", "ENTRY   ,CD"}));
    EXPECT_EQ(results.customer().address().city(), "Denver");
    results.customer().address().set_city("Austin");
    results.order().entry_by_initials().set_text("EF");
    saved("a.siz");

    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    EXPECT_EQ(results.customer().address().city(), "Austin");
    EXPECT_EQ(results.order().entry_by_initials().text(), "EF");
    // ENTRY keeps its place and holds the edit; no ENTRY line is added.
    int entry_lines = 0;
    for (const auto& entry : file->entries())
        if (entry.keyword() == "ENTRY") {
            ++entry_lines;
            EXPECT_EQ(entry.value(), "EF");
        }
    EXPECT_EQ(entry_lines, 1);
}

// Lines the writer adds go after the last line of the keyword before them: a VISCNOM added after
// a VISCMIN that precedes the FLUID line would be applied to the fluid that line replaces.
TEST_P(SizingFileWrite, AddedLinesFollowTheLastOccurrenceOfTheirNeighbour)
{
    start_with_template({"FLUID   ,Air"});
    ASSERT_TRUE(open("a.siz", {"VISCMIN ,0.5", "FLUID   ,Gas", "FLUIDNAM,Flue gas", "VISCMIN ,2", "VISCMIN ,1"}));
    EXPECT_EQ(results.fluid()->viscosity().value_text(), "2.0000");
    const std::string first = saved("a.siz");
    EXPECT_LT(first.find("FLUID   ,Gas"), first.find("VISCNOM"));

    ASSERT_TRUE(file->load_file(directory.text(), "a.siz"));
    EXPECT_EQ(results.fluid()->viscosity().minimum_text(), "1.0000");
    EXPECT_EQ(results.fluid()->viscosity().value_text(), "2.0000");
    EXPECT_EQ(results.fluid()->viscosity().maximum_text(), "2.0000");
    EXPECT_EQ(saved("a.siz"), first);
}

TEST_P(SizingFileWrite, SaturatedSteamLeavesTheTemperatureLinesAlone)
{
    ASSERT_TRUE(open("a.siz", {"FLUID   ,Saturated Steam", "TMIN    ,123.4", "TUNITS  ,K"}));
    const std::string text = saved("a.siz");
    EXPECT_NE(text.find("TMIN    ,123.4\r\nTUNITS  ,K\r\n"), std::string::npos);
    EXPECT_EQ(text.find("TMAX"), std::string::npos);
}

// A save that cannot be completed keeps the old file whole and the sizing modified. The file
// system refuses the bytes (a file-size limit, which holds for root too) after the temporary file
// was made.
TEST_P(SizingFileWrite, FailedSaveKeepsTheOldFile)
{
    ASSERT_TRUE(open("a.siz", {"CUSTNAME,Acme"}));
    const std::string before = read_bytes(directory.text() + "a.siz");
    results.customer().customer_name().set_text("Changed");
    {
        const FileSizeLimit limit(before.size() / 2);
        EXPECT_FALSE(file->write_file());
    }
    EXPECT_EQ(read_bytes(directory.text() + "a.siz"), before);
    EXPECT_EQ(file->file_name(), "a.siz");
    EXPECT_EQ(results.customer().customer_name().text(), "Changed");
    EXPECT_TRUE(file->is_modified());
    EXPECT_EQ(application.title, directory.text() + "a.siz (modified)");
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Error writing the sizing file"});
    EXPECT_EQ(files_in(directory.path()), std::vector<std::string>{"a.siz"});
}

// Every failed save says why, in the words the user is told, and leaves the old file as it was. A
// file whose mode lets no one write it is not replaced, whoever saves: the check is on the mode,
// since a privileged process could write it all the same.
TEST_P(SizingFileWrite, AFailedSaveSaysWhy)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::string name;
        std::string reason;
        std::function<void(const std::string& path)> prepare;
        // A limit on the size of files, as a full disk sets one; 0 for none.
        rlim_t size_limit = 0;
    };
    const Case cases[] = {
        {"a read-only file", "locked.siz", "The file is read-only",
            [this](const std::string& path) {
                directory.write("locked.siz", "CUSTNAME,Old\r\n");
                fs::permissions(path, fs::perms(0444));
            }},
        {"a directory in the file's place", "taken.siz", "Is a directory",
            [](const std::string& path) { fs::create_directories(path + "/inside"); }},
        {"a missing folder", "missing/a.siz", "No such file or directory", [](const std::string&) {}},
        {"a full disk", "full.siz", "File too large",
            [this](const std::string&) { directory.write("full.siz", "CUSTNAME,Old\r\n"); }, 8},
    };
    results.customer().customer_name().set_text("Changed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorLogEntry::shared_error_log().reset_for_testing();
        const std::string path = directory.text() + c.name;
        c.prepare(path);
        const std::string before = fs::is_regular_file(path) ? read_bytes(path) : "";
        bool written = true;
        {
            std::optional<FileSizeLimit> limit;
            if (c.size_limit != 0)
                limit.emplace(c.size_limit);
            written = file->write_file_as(directory.text(), c.name);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(file->failure_text(), path + " could not be saved: " + c.reason + ".");
        EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Error writing the sizing file"});
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(read_bytes(path), before);
        }
        EXPECT_EQ(file->file_name(), "UNTITLED.SIZ");
        EXPECT_TRUE(file->is_modified());
    }
}

// Changes of stored values mark the sizing modified; applying and writing clear the mark; a
// calculation and a look at the entries do not set it.
TEST_P(SizingFileWrite, ModifiedState)
{
    start_with_template({"FLUID   ,Air", "PMIN    ,14.7", "TMIN    ,60", "FMIN    ,100", "PIPESTD ,2 in. Sched 40"});
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(application.title, directory.text() + "UNTITLED.SIZ");

    sizing.calculate_if_changed();
    file->update_entries_from_business();
    (void)results.density();
    EXPECT_FALSE(file->is_modified());

    results.flow_rate().set_maximum(120.0);
    EXPECT_TRUE(file->is_modified());
    EXPECT_EQ(application.title, directory.text() + "UNTITLED.SIZ (modified)");

    saved("b.siz");
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(application.title, directory.text() + "b.siz");

    results.customer().comment().set_text("call first");
    EXPECT_TRUE(file->is_modified());
    ASSERT_TRUE(file->load_file(directory.text(), "b.siz"));
    EXPECT_FALSE(file->is_modified());
}

// Every sizing file object's title follows the modified state; one object's end leaves the
// others' titles following it.
TEST_P(SizingFileWrite, EveryFilesTitleFollowsTheModifiedState)
{
    const std::string untitled = directory.text() + "UNTITLED.SIZ";
    RecordingApplication other_application(directory.text(), sizing);
    auto other = std::make_unique<KorvandeFile>(other_application, GetParam());
    results.customer().comment().set_text("one");
    EXPECT_EQ(application.title, untitled + " (modified)");
    EXPECT_EQ(other_application.title, untitled + " (modified)");

    file->mark_unchanged();
    EXPECT_EQ(application.title, untitled);
    other.reset();
    results.customer().comment().set_text("two");
    EXPECT_EQ(application.title, untitled + " (modified)");
}

// A new sizing's pipe is "Actual" with an empty diameter, whatever the sizing before it had and
// whether or not a template is there: a save writes no PIPEID, and the new sizing has its fluid.
TEST_P(SizingFileWrite, NewSizingHasAnEmptyDiameterAndAnAirFluid)
{
    const std::string shipped_template = read_bytes(std::string(KORVANDE_SOURCE_DIR) + "/data/default.siz");
    ASSERT_FALSE(shipped_template.empty());
    directory.write("default.siz", "");
    file->load_from_default();
    for (const std::string& template_bytes : {std::string(), shipped_template}) {
        for (const char* size : {"Actual", "4 in. Sched 40"}) {
            SCOPED_TRACE(std::string(size) + (template_bytes.empty() ? ", no template" : ", shipped template"));
            results.pipe().set_nominal_size_by_text(size);
            if (results.pipe().is_actual_size())
                results.pipe().set_inside_diameter(52.5, "millimeters");
            directory.write("default.siz", template_bytes);
            file->load_from_default();
            EXPECT_TRUE(results.pipe().is_actual_size());
            EXPECT_TRUE(results.pipe().inside_diameter()->is_null());
            ASSERT_NE(results.fluid(), nullptr);
            EXPECT_EQ(results.fluid()->fluid_type_name(), "Air");
            const std::string text = saved("new.siz");
            EXPECT_EQ(text.find("PIPEID"), std::string::npos) << text;
            EXPECT_NE(text.find("PIPESTD ,Actual\r\nPIPEUNIT,inches\r\n"), std::string::npos) << text;
            EXPECT_NE(text.find("TUNITS  ,F\r\n"), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileWrite,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
