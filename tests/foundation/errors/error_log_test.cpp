/*
 * Tests the shared error log. It covers DateTimeStamp's two text forms, the wrapping of an entry's
 * display lines, the content and sort keys, and dropping duplicates when comparing by content or
 * by date. It also covers stable order across re-sorts and the application callback. Every test
 * resets the shared log before and after. FakeApplication counts hook calls and records the log's
 * size at each call, which shows that record() calls show_error_log before the entry joins the
 * log, and only for a report that is kept.
 */
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvande {
namespace {

// Stands in for the application: counts the hook calls and the boxes it was asked to show.
class FakeApplication : public ErrorLogCallback {
public:
    // Storing the log count at each call lets a test prove the hook runs before the new report is
    // added. on_hook lets a test act from inside the hook.
    void show_error_log() override
    {
        ++hook_calls;
        log_count_at_hook.push_back(ErrorLogEntry::shared_error_log().count());
        if (on_hook)
            on_hook();
    }
    void show_warning_box(const std::string& text, const std::string& caption) override
    {
        boxes.push_back({text, caption});
    }

    int hook_calls = 0;
    std::vector<std::size_t> log_count_at_hook;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::function<void()> on_hook;
};

class ErrorLogTest : public ::testing::Test {
protected:
    // The log is one shared object, so it is reset on both sides of each test to keep reports and
    // settings from leaking between tests.
    void SetUp() override { log().reset_for_testing(); }
    void TearDown() override { log().reset_for_testing(); }

    static ErrorLog& log() { return ErrorLogEntry::shared_error_log(); }

    // Start-up configuration of the shared log.
    void configure_as_application()
    {
        log().set_callback_reference(&application);
        log().set_comparison_by_date();
        log().permit_duplicates();
    }

    FakeApplication application;
};

// A fixed stamp keeps the expected texts exact; hour 13 shows as 1 PM.
DateTimeStamp const afternoon{2024, 3, 7, 13, 5, 9, 42};

TEST(DateTimeStampTest, TextForms)
{
    struct Case {
        DateTimeStamp stamp;
        char const* default_text;
        char const* stamp_text;
    };
    // The default text uses a 12-hour clock with an unpadded hour: hour 0 becomes 12 AM, 12
    // becomes 12 PM and 23 becomes 11 PM. The stamp text keeps 24 hours and writes milliseconds in
    // four digits, so 42 becomes 0420 and 7 becomes 0070.
    Case const cases[] = {
        {{2024, 3, 7, 0, 5, 9, 42}, "03/07/2024 12:05:09.042 AM", "2024.03.07.00.05.09.0420"},
        {{2024, 3, 7, 11, 59, 59, 999}, "03/07/2024 11:59:59.999 AM", "2024.03.07.11.59.59.9990"},
        {{2024, 12, 31, 12, 0, 0, 0}, "12/31/2024 12:00:00.000 PM", "2024.12.31.12.00.00.0000"},
        {afternoon, "03/07/2024 1:05:09.042 PM", "2024.03.07.13.05.09.0420"},
        {{1999, 1, 2, 23, 0, 1, 7}, "01/02/1999 11:00:01.007 PM", "1999.01.02.23.00.01.0070"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.stamp.default_text(), c.default_text);
        EXPECT_EQ(c.stamp.stamp_text(), c.stamp_text);
    }
}

TEST(DateTimeStampTest, NowIsAPlausibleLocalTime)
{
    auto const stamp = DateTimeStamp::now();
    EXPECT_GE(stamp.year(), 2024);
    EXPECT_GE(stamp.millisecond(), 0);
    EXPECT_LE(stamp.millisecond(), 999);
    EXPECT_LE(stamp.second(), 59);
}

struct DisplayCase {
    char const* name;
    char const* class_name;
    char const* routine_name;
    char const* description;
    std::vector<std::pair<std::string, std::string>> string_contexts;
    std::vector<std::string> lines;
};

// Pieces are joined by ", " and a new line starts before a piece that would pass 70 characters.
// The first line of the second case already runs past 50 characters with its class, so "Routine:
// add_interface_unique" starts a new line. A piece longer than a line stays whole. Trailing blanks
// are trimmed from a context value. Trailing blanks and then commas are trimmed from the end of
// the last line. An empty routine still prints "Routine:".
TEST_F(ErrorLogTest, DisplayLinesWrapBeforeThePieceThatPassesSeventyCharacters)
{
    std::string const long_description(80, 'x');
    DisplayCase const cases[] = {
        {"short report on one line", "A", "b", "c", {}, {"03/07/2024 1:05:09.042 PM, Class: A, Routine: b, Error: c"}},
        {"the routine piece would pass 70", "BUSINESS_TERMINAL", "add_interface_unique", "Not a TOP_INTERFACE", {},
            {"03/07/2024 1:05:09.042 PM, Class: BUSINESS_TERMINAL, ",
                "Routine: add_interface_unique, Error: Not a TOP_INTERFACE"}},
        {"the description and a context each take a new line", "KEYWORD_FILE", "load_table",
            "Exception -- probably in trying to open a file", {{"File name", "/data/CONFIG.TXT   "}},
            {"03/07/2024 1:05:09.042 PM, Class: KEYWORD_FILE, Routine: load_table, ",
                "Error: Exception -- probably in trying to open a file, ", "File name: /data/CONFIG.TXT"}},
        {"a piece longer than a line is not split", "A", "b", long_description.c_str(), {{"Path", "p"}},
            {"03/07/2024 1:05:09.042 PM, Class: A, Routine: b, ", "Error: " + long_description + ", ", "Path: p"}},
        {"trailing blanks then trailing commas leave the last line", "A", "b", "c,, \t", {},
            {"03/07/2024 1:05:09.042 PM, Class: A, Routine: b, Error: c"}},
        {"an empty routine still shows its label", "A", "", "c", {},
            {"03/07/2024 1:05:09.042 PM, Class: A, Routine:, Error: c"}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Display lines are built only by record(), so they are absent before it and checked both
        // on the entry and on the copy in the log.
        ErrorLogEntry entry(c.class_name, c.routine_name, c.description, afternoon);
        for (auto const& [description, value] : c.string_contexts)
            entry.add_string_context(description, value);
        EXPECT_FALSE(entry.has_display_lines());
        entry.record();
        EXPECT_EQ(entry.display_line_list(), c.lines);
        ASSERT_FALSE(log().is_empty());
        EXPECT_EQ(log().item(log().count() - 1).display_line_list(), c.lines);
        // Resetting inside the loop leaves each case's report as the only item in the log.
        log().reset_for_testing();
    }
}

// item() throws KorvandeError for any index at or past count(), on an empty log as well.
TEST_F(ErrorLogTest, AnItemOutsideTheLogIsAProgramError)
{
    EXPECT_THROW(log().item(0), KorvandeError);
    ErrorLogEntry("A", "b", "c", afternoon).record();
    EXPECT_EQ(log().item(0).class_name(), "A");
    EXPECT_THROW(log().item(1), KorvandeError);
}

// With the long class and routine names taking the first two lines, the description and both
// contexts fit on the third line in the order they were added; the integer shows as -3.
TEST_F(ErrorLogTest, ContextsShowInTheOrderAdded)
{
    ErrorLogEntry entry("METER_TYPE_FACTORY", "meter_list_option_count", "Unhandled PACKAGE meter_group", afternoon);
    entry.add_integer_context("Meter group", -3);
    entry.add_string_context("Name", "x");
    EXPECT_EQ(entry.context_count(), 2u);
    entry.record();
    ASSERT_EQ(entry.display_line_list().size(), 3u);
    EXPECT_EQ(entry.display_line_list()[2], "Error: Unhandled PACKAGE meter_group, Meter group: -3, Name: x");
}

// The content key joins class, routine and description, each stripped of trailing white space,
// with single blanks, and skips parts left empty: a routine of " " vanishes. The sort key is the
// content key by default and the stamp text once comparison is by date.
TEST_F(ErrorLogTest, ContentKeyDropsTrailingWhiteSpaceOfEachPart)
{
    EXPECT_EQ(ErrorLogEntry("A  ", "b\t", "c \r\n", afternoon).content_key(), "A b c");
    // An empty routine leaves a single blank between class and description.
    EXPECT_EQ(ErrorLogEntry("A", "", "c", afternoon).content_key(), "A c");
    EXPECT_EQ(ErrorLogEntry("A", " ", "", afternoon).content_key(), "A");
    EXPECT_EQ(ErrorLogEntry("A", "b", "c", afternoon).sort_key(), "A b c");
    log().set_comparison_by_date();
    EXPECT_EQ(ErrorLogEntry("A", "b", "c", afternoon).sort_key(), "2024.03.07.13.05.09.0420");
}

// The defaults are comparison by content with duplicates refused. The second "B r same" is dropped
// without a hook call, so there are three records but two hook calls. The kept copy is the first
// one, from 2024. "A" sorts before "B".
TEST_F(ErrorLogTest, ByContentWithoutDuplicatesDropsAnEqualReportSilently)
{
    log().set_callback_reference(&application);
    ErrorLogEntry("B", "r", "same", afternoon).record();
    ErrorLogEntry("B", "r", "same", DateTimeStamp{2025, 1, 1, 0, 0, 0, 0}).record();
    ErrorLogEntry("A", "r", "other", afternoon).record();
    ASSERT_EQ(log().count(), 2u);
    EXPECT_EQ(application.hook_calls, 2);
    EXPECT_EQ(log().item(0).class_name(), "A");
    EXPECT_EQ(log().item(1).date_time_stamp().year(), 2024);
}

// Asked before a report is made: only a comparison by content can tell without the stamp.
TEST_F(ErrorLogTest, AReportOfTheSameContentIsKnownToBeDroppedBeforeItIsMade)
{
    EXPECT_FALSE(log().drops_report_of("B", "r", "same"));
    ErrorLogEntry("B", "r", "same", afternoon).record();
    EXPECT_TRUE(log().drops_report_of("B", "r", "same"));
    EXPECT_TRUE(log().drops_report_of("B ", "r\t", "same "));
    EXPECT_FALSE(log().drops_report_of("B", "r", "sam"));
    log().set_comparison_by_date();
    EXPECT_FALSE(log().drops_report_of("B", "r", "same"));
    log().set_comparison_by_content();
    log().permit_duplicates();
    EXPECT_FALSE(log().drops_report_of("B", "r", "same"));
}

// Comparing by date, an equal stamp counts as a duplicate even with different content, and a
// dropped report calls no hook.
TEST_F(ErrorLogTest, ByDateWithoutDuplicatesDropsASecondReportOfTheSameMillisecond)
{
    log().set_callback_reference(&application);
    log().set_comparison_by_date();
    ErrorLogEntry("A", "r", "first", afternoon).record();
    ErrorLogEntry("B", "r", "second", afternoon).record();
    ASSERT_EQ(log().count(), 1u);
    EXPECT_EQ(application.hook_calls, 1);
}

// With equal stamps, entries keep the order in which they were recorded. The 13:05:09.041 report
// sorts ahead of them, giving earlier, first, second, second.
TEST_F(ErrorLogTest, ReportsOfTheSameMillisecondAreAllKeptInTheOrderRecorded)
{
    configure_as_application();
    DateTimeStamp const earlier{2024, 3, 7, 13, 5, 9, 41};
    ErrorLogEntry("Z", "r", "first", afternoon).record();
    ErrorLogEntry("A", "r", "second", afternoon).record();
    ErrorLogEntry("M", "r", "earlier", earlier).record();
    ErrorLogEntry("A", "r", "second", afternoon).record();

    std::vector<std::string> descriptions;
    for (ErrorLogEntry const& entry : log().entries())
        descriptions.push_back(entry.description());
    EXPECT_EQ(descriptions, (std::vector<std::string>{"earlier", "first", "second", "second"}));
    // The hook ran for every report, each time before the report was in the log.
    EXPECT_EQ(application.log_count_at_hook, (std::vector<std::size_t>{0, 1, 2, 3}));
}

// Switching the comparison re-sorts the log stably. By content, the two "A r second" stay in
// recording order (2024 before 2020) and "Z" goes last. By date, the 2020 report leads and the
// equal 2024 stamps keep recording order.
TEST_F(ErrorLogTest, ReportsOfEqualKeysKeepTheirOrderThroughReSorting)
{
    configure_as_application();
    ErrorLogEntry("Z", "r", "first", afternoon).record();
    ErrorLogEntry("A", "r", "second", afternoon).record();
    ErrorLogEntry("A", "r", "second", DateTimeStamp{2020, 1, 1, 0, 0, 0, 0}).record();

    log().set_comparison_by_content();
    EXPECT_TRUE(log().comparison_is_by_content());
    EXPECT_EQ(log().item(0).date_time_stamp().year(), 2024);
    EXPECT_EQ(log().item(1).date_time_stamp().year(), 2020);
    EXPECT_EQ(log().item(2).class_name(), "Z");

    log().set_comparison_by_date();
    EXPECT_EQ(log().item(0).date_time_stamp().year(), 2020);
    EXPECT_EQ(log().item(1).description(), "first");
    EXPECT_EQ(log().item(2).description(), "second");
}

// on_hook is cleared before the inner record so that record's own hook call does not recurse. The
// inner report enters first, and with an equal stamp it stays ahead of the outer report.
TEST_F(ErrorLogTest, AReportRecordedByTheHookItselfIsKept)
{
    configure_as_application();
    application.on_hook = [this] {
        application.on_hook = nullptr;
        ErrorLogEntry("HOOK", "show_error_log", "inner", afternoon).record();
    };
    ErrorLogEntry("OUTER", "r", "outer", afternoon).record();
    ASSERT_EQ(log().count(), 2u);
    EXPECT_EQ(log().item(0).description(), "inner");
    EXPECT_EQ(log().item(1).description(), "outer");
}

// add_entry puts an entry in the log without going through record(), so no display lines are
// built.
TEST_F(ErrorLogTest, AReportAddedWithoutRecordHasNoDisplayLines)
{
    log().add_entry(ErrorLogEntry("A", "b", "c", afternoon));
    ASSERT_EQ(log().count(), 1u);
    EXPECT_FALSE(log().item(0).has_display_lines());
}

// The box goes only to the bound callback. With none bound, the first call shows nothing and does
// not throw. The log stays empty and show_error_log is not called.
TEST_F(ErrorLogTest, InternalErrorBoxGoesToTheApplicationAndLogsNothing)
{
    ErrorLogEntry::show_internal_error_box();  // no application bound yet: nothing to show it in
    log().set_callback_reference(&application);
    ErrorLogEntry::show_internal_error_box();
    ASSERT_EQ(application.boxes.size(), 1u);
    EXPECT_EQ(application.boxes[0].first, "Something in the software is incorrect at this point.");
    EXPECT_EQ(application.boxes[0].second, "Error Message");
    EXPECT_TRUE(log().is_empty());
    EXPECT_EQ(application.hook_calls, 0);
}

// After the callback is rebound, only the new application's hook runs for later reports, and
// reports already in the log remain.
TEST_F(ErrorLogTest, ARestartedApplicationReplacesTheCallbackAndKeepsTheReports)
{
    configure_as_application();
    ErrorLogEntry("A", "r", "before restart").record();
    FakeApplication restarted;
    log().set_callback_reference(&restarted);
    ErrorLogEntry("RETRIED_KORVANDE_APPLICATION", "idle_action", "System restart failure; Please report what happened")
        .record();
    EXPECT_EQ(log().count(), 2u);
    EXPECT_EQ(application.hook_calls, 1);
    EXPECT_EQ(restarted.hook_calls, 1);
}

}  // namespace
}  // namespace korvande
