/*
 * Malformed and foreign sizing files are fed through load_file, once with each of the two readers,
 * and the tests check what each leaves behind. In the table-driven test every case writes its
 * bytes, loads them over a sizing started from a template, and compares the error log with the
 * expected reports. It then runs an optional check and saves and reloads twice to prove the result
 * is stable. A missing file must return false, log one report and leave the name, entries, sizing
 * and modified flag as they were. Non-sizing bytes are refused without logging, while empty or
 * blank files still load as an empty sizing.
 */
#include "sizing_file_fixture.h"

#include "foundation/records/customer.h"
#include "foundation/measures/triple_pressure.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/order_code/zavo_order.h"

#include <functional>

namespace korvande::test_support {
namespace {

using SizingFileBadFiles = SizingFileTest;

// Files that are wrong in every way a hand or another program can make them wrong: each gives
// the reports the format asks for, never a crash, and a sizing that saves and reloads as itself.
TEST_P(SizingFileBadFiles, EachGivesItsOutcome)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> reports;
        // May be null; the loop then checks only the reports and the round trip.
        std::function<void(KorvandeResults&)> check;
    };
    // Taken once and captured by the date case, whose two refused DATE values must leave the entry
    // date at today's.
    const std::string today = EntryDate::today().text();
    const Case cases[] = {
        {"empty file", "", {}, [](KorvandeResults& r) { EXPECT_EQ(r.customer().customer_name().text(), ""); }},
        {"unknown keywords, lower case included", "custname,Acme\r\nNOSUCH  ,1\r\nCITY    ,Boston\r\n",
            {"Unknown entry name", "Unknown entry name"},
            [](KorvandeResults& r) { EXPECT_EQ(r.customer().customer_name().text(), ""); }},
        {"unhandled keywords", "GASNAME ,Argon\r\nVERSION ,3\r\n", {"Unhandled entry name", "Unhandled entry name"},
            nullptr},
        {"number that is no number", "PMIN    ,abc\r\n", {},
            [](KorvandeResults& r) {
                // Unparsable text becomes 0.0, so the minimum is set rather than left null, unlike
                // a file without PMIN.
                EXPECT_FALSE(r.pressure().minimum_is_null());
                EXPECT_EQ(r.pressure().minimum_value(), 0.0);
            }},
        {"number out of range", "PMAX    ,1e999\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.pressure().maximum_value(), 0.0); }},
        {"fluid type that is no option", "FLUID   ,Plasma\r\nFLUIDNAM,Hot\r\nSG      ,2\r\nVISCMIN ,3\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.fluid_factory().selected_fluid_name(), ""); }},
        {"specific gravity refused",
            "FLUID   ,Other Liquid (not water)\r\nSG      ,-1\r\nSG      ,x\r\nSG      ,1e-50\r\nSG      ,1e39\r\n", {},
            [](KorvandeResults& r) {
                ASSERT_NE(r.fluid(), nullptr);
                EXPECT_EQ(r.fluid()->specific_gravity(), r.fluid()->default_specific_gravity());
            }},
        {"date that is no date", "DATE    ,13/45/2020\r\nDATE    ,1/2/20\r\n", {},
            [today](KorvandeResults& r) { EXPECT_EQ(r.order().entry_date_text(), today); }},
        {"meter type that is no option", "METER   ,Warp Drive\r\nORDLIST ,{1 2 3}\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.order().meter_type_name(), "Service Conditions Only"); }},
        {"order list of the wrong length", "METER   ,In-Line Vortex\r\nORDLIST ,{1 2 3}\r\n",
            {"Error loading order list"},
            [](KorvandeResults& r) {
                // The meter type is applied even though its order list is refused.
                EXPECT_EQ(r.order().meter_type_name(), "In-Line Vortex");
                // Refused whole: no category takes a selection from it.
                EXPECT_EQ(r.order().order_list_text(), "{0 0 0 0 0 0 0 0 0 0 0}");
            }},
        {"order list that is no list", "METER   ,In-Line Turbine\r\nORDLIST ,{1 x}\r\n", {"Error loading order list"},
            [](KorvandeResults& r) { EXPECT_EQ(r.order().order_list_text(), "{0 0 0 0 0 0}"); }},
        {"pipe size and units that are no option", "PIPESTD ,5 in. Sched 99\r\nPUNITS  ,bars\r\nFTIME   ,week\r\n", {},
            [](KorvandeResults& r) {
                // An unknown pipe size leaves option number 1, and an unknown pressure unit leaves
                // psi.
                EXPECT_EQ(r.pipe().nominal_size()->selected_option_number(), 1);
                EXPECT_EQ(r.pressure().unit_abbreviation_text(), "psi");
            }},
        {"lines without keyword or comma", ",Acme\r\nCUSTNAME Acme\r\n\r\n   \r\nCITY    ,Boston\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.customer().customer_name().text(), ""); }},
        {"control and 8-bit bytes", std::string("CITY    ,M\xfcnchen\x01\r\n\x7f\xff\r\nZIP     ,8\t0331\r\n"), {},
            [](KorvandeResults& r) { EXPECT_EQ(r.customer().address().city(), "M\xfcnchen\x01"); }},
        {"very long value", "COMMENT1," + std::string(100000, 'x') + "\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.customer().comment().text().size(), 100000u); }},
        {"calibration without an insertion turbine", "CALIBFRQ,{1.0 2.0}\r\nROTORPOS,Nowhere\r\nROTORCAL,1,000\r\n", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.order().rotor_calibration(), nullptr); }},
        {"last line without line end, LF alone", "CITY    ,Boston\nCUSTNAME,Acme", {},
            [](KorvandeResults& r) { EXPECT_EQ(r.customer().customer_name().text(), "Acme"); }},
    };
    // Loaded once; later loads start from a reset, so each case starts from the same sizing and
    // not from the case before it.
    start_with_template({"FLUID   ,Air"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so that only that case's reports are compared.
        ErrorLogEntry::shared_error_log().reset_for_testing();
        // Needed where one case expects the same description twice, as the unknown keywords do.
        ErrorLogEntry::shared_error_log().permit_duplicates();
        directory.write("bad.siz", c.bytes);
        ASSERT_TRUE(file->load_file(directory.text(), "bad.siz"));
        EXPECT_EQ(error_descriptions(), c.reports);
        if (c.check)
            c.check(results);
        // Loading, even with refused values, never marks the sizing as modified.
        EXPECT_FALSE(file->is_modified());
        // Consistent: once saved, the sizing reads back as itself and saves as the same file.
        saved("again.siz");
        // The first save may bring odd input into the writer's form. The second and third saves
        // must then match, so one pass must reach a fixed point.
        ASSERT_TRUE(file->load_file(directory.text(), "again.siz"));
        const std::string second = saved("again.siz");
        ASSERT_TRUE(file->load_file(directory.text(), "again.siz"));
        EXPECT_EQ(saved("again.siz"), second);
    }
}

// A file that cannot be read changes nothing: not the sizing, its name, nor its entries.
TEST_P(SizingFileBadFiles, UnreadableFileChangesNothing)
{
    ASSERT_TRUE(open("good.siz", {"CUSTNAME,Acme"}));
    // This edit makes the sizing modified, which the failed load below must not undo.
    results.customer().contact_name().set_text("typed");
    // Copied so the entries can be compared after the failed load.
    const auto entries = file->entries();

    // The file does not exist in the directory, so the open fails and load_file returns false.
    EXPECT_FALSE(file->load_file(directory.text(), "missing.siz"));
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Exception -- probably in trying to open a file"});
    EXPECT_EQ(file->file_name(), "good.siz");
    EXPECT_EQ(file->entries(), entries);
    EXPECT_EQ(results.customer().customer_name().text(), "Acme");
    EXPECT_EQ(results.customer().contact_name().text(), "typed");
    EXPECT_TRUE(file->is_modified());
}

// What is not a sizing file (a picture renamed, a file with a NUL byte, text of which no line is a
// sizing file's) is refused whole: nothing is applied, nothing changes, nothing goes to the error
// log, and the refusal names the file. An empty file, or one of white space alone, is an empty
// sizing as before.
TEST_P(SizingFileBadFiles, WhatIsNotASizingFileIsRefusedAndChangesNothing)
{
    // The explicit length 20 keeps the embedded NUL bytes, at which a plain literal would stop.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) + "IDAT,x\r\n\xff\xd8";
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"a picture", png},
        {"a sizing file with one NUL byte", "CUSTNAME,Other\r\nCITY    ,Bo" + std::string(1, '\0') + "ston\r\n"},
        {"text without a line the sizing file knows", "Dear customer,\r\nthank you, again.\r\n"},
    };
    ASSERT_TRUE(open("good.siz", {"CUSTNAME,Acme", "CITY    ,Boston"}));
    results.customer().contact_name().set_text("typed");
    const auto entries = file->entries();
    // Copied because a refusal must not retitle the window.
    const std::string title = application.title;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        ErrorLogEntry::shared_error_log().reset_for_testing();
        directory.write("picture.siz", c.bytes);
        EXPECT_FALSE(file->load_file(directory.text(), "picture.siz"));
        // The refusal is reported through failure_text, not the error log checked on the next
        // line.
        EXPECT_EQ(file->failure_text(), "picture.siz is not a sizing file.");
        EXPECT_TRUE(error_descriptions().empty());
        EXPECT_EQ(file->file_name(), "good.siz");
        EXPECT_EQ(file->entries(), entries);
        EXPECT_EQ(application.title, title);
        EXPECT_EQ(results.customer().customer_name().text(), "Acme");
        EXPECT_EQ(results.customer().contact_name().text(), "typed");
        EXPECT_TRUE(file->is_modified());
        // The refused file must be left on disk byte for byte, not rewritten.
        EXPECT_EQ(read_bytes(directory.text() + "picture.siz"), c.bytes);
    }
    // Unlike the refused files, these load, so file_name moves to empty.siz.
    for (const std::string empty : {"", " \r\n\t\r\n"}) {
        directory.write("empty.siz", empty);
        EXPECT_TRUE(file->load_file(directory.text(), "empty.siz"));
        EXPECT_EQ(results.customer().customer_name().text(), "");
        EXPECT_EQ(file->file_name(), "empty.siz");
    }
}

// Each TEST_P runs once per reader, and reader_name gives each instance its name.
INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileBadFiles,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
