/*
 * Tests of the main window's displays, run against the headless backend: each test queues steps
 * with then(), runs the application with run(), and expects it to return 0 once File Exit has been
 * chosen. After a display is chosen, shown() lets pending paints finish, takes the draw operations
 * recorded for the main window, and placed() turns their pixel positions into line and column
 * numbers, so the expected layouts are written in character cells rather than pixels. Besides the
 * normal, file, error log, memory and About displays, the tests check the scroll bars, scrolling,
 * the memory status parser, and screen printing to a recording printer and to one that throws.
 */
#include <algorithm>

#include "documents/korvande_entry.h"
#include "documents/korvande_file.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "platform/headless/recording_surface.h"
#include "platform/win32_constants.h"
#include "ui/shell/main_window_report.h"
#include "ui/shell/memory_statistics.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::DrawOp;

// One text as the display placed it: its line (from the line height of the grid) and its column
// (from the character width).
struct Placed {
    int line;
    int column;
    std::string text;
    // The defaulted equality compares line, column and text, so comparing two vectors of Placed
    // also requires the texts to come in the same drawing order.
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets gtest print a Placed in a failure message as (line, column, "text").
std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << "(" << p.line << ", " << p.column << ", \"" << p.text << "\")";
}

// The headless device's system font: cell 16, external leading 1, characters 7 wide.
constexpr int screen_line_height = 17;
// These two sizes also set the expected scroll ranges: a line step of 17 pixels and a character
// step of 7.
constexpr int screen_char_width = 7;

std::vector<Placed> placed(const std::vector<DrawOp>& ops, int line_height = screen_line_height,
    int char_width = screen_char_width, platform::Point origin = {})
{
    std::vector<Placed> texts;
    for (const DrawOp& op : ops) {
        // Only text operations count; other recorded operations are skipped, so they never shift
        // the indexes the tests use.
        if (op.kind != DrawOp::Kind::text)
            continue;
        // The line comes from y and the column from x, in that order, matching the field order of
        // Placed.
        texts.push_back({(op.at.y - origin.y) / line_height, (op.at.x - origin.x) / char_width, op.text});
    }
    return texts;
}

// The texts of one line, in drawing order.
std::vector<Placed> on_line(const std::vector<Placed>& texts, int line)
{
    // Returns an empty vector for a line with no text, which is why the tests call .at(0) on it: a
    // missing line fails by exception rather than reading past the end.
    std::vector<Placed> found;
    for (const Placed& p : texts) {
        if (p.line == line)
            found.push_back(p);
    }
    return found;
}

// A whole number without leading zeros, with "," between groups of three digits ("12,345").
bool is_grouped_number(const std::string& text)
{
    // The empty string and any number with a leading zero fail, while "0" alone passes.
    if (text.empty() || (text[0] == '0' && text.size() > 1))
        return false;
    // The first group has 1 to 3 digits; every later one a comma and 3 digits.
    const std::size_t first_group = (text.size() - 1) % 4 + 1;
    if (first_group == 4)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Commas belong at first_group, first_group + 4 and so on: index 2 in "12,345". Every
        // other place must hold a digit.
        const bool comma_place = i >= first_group && (i - first_group) % 4 == 0;
        if (comma_place ? text[i] != ',' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// Fixture helpers for reading the main window's drawing and scroll bars, opening the sample air
// file, and queuing the closing File Exit.
class DisplaysTest : public ShellTest {
protected:
    // The backend keeps the operations of the window's last paint; the reference is only good
    // until the next paint.
    const std::vector<DrawOp>& drawing() { return backend().drawing(main_window()); }
    std::vector<Placed> shown()
    {
        // Pending paint messages are processed first, so the drawing read is the one for the
        // display just chosen.
        platform::headless::driver::run_until_idle();
        return placed(drawing());
    }
    // Takes platform::SB_VERT or platform::SB_HORZ.
    const platform::ScrollBar& bar(int which) { return main_window().scroll_bar(which); }
    void open_air_file()
    {
        // The answer is queued before the menu command, so the Open dialog returns this path
        // without user input.
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
    }
    void then_exit()
    {
        // Exit is queued as a step of its own after the steps already queued.
        then([this] { EXPECT_TRUE(menu(file_exit)); });
    }
};

TEST_F(DisplaysTest, TheFirstPaintIsEmptyAndTheNextShowsTheNormalDisplayWithItsScrollRange)
{
    then([this] {
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(application().main_window_report().current_display_mode(), MainWindowReport::normal_mode);
        EXPECT_FALSE(bar(platform::SB_VERT).visible);
        main_window().refresh();
        const auto texts = shown();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), (Placed{1, 5, "Customer:"}));
        EXPECT_TRUE(bar(platform::SB_VERT).visible);
        EXPECT_TRUE(bar(platform::SB_HORZ).visible);
        // A range of 60 lines: 60 × 17 = 1020 pixels.
        EXPECT_EQ(bar(platform::SB_VERT).maximum, 60 * screen_line_height);
        // The text is narrower than the window: nothing to scroll sideways.
        EXPECT_EQ(bar(platform::SB_HORZ).maximum, 0);
        EXPECT_EQ(bar(platform::SB_VERT).line, screen_line_height);
        // A page is 10 lines, 170 pixels, and a line step is one line height.
        EXPECT_EQ(bar(platform::SB_VERT).page, 10 * screen_line_height);
        EXPECT_EQ(bar(platform::SB_HORZ).line, screen_char_width);

        // The error log, memory and About displays have no scroll bars; the file display has them.
        for (const int id : {display_error_log, display_memory, display_about}) {
            // Each of these displays is chosen in turn and painted before its bars are checked.
            EXPECT_TRUE(menu(id));
            shown();
            EXPECT_FALSE(bar(platform::SB_VERT).visible) << id;
            EXPECT_FALSE(bar(platform::SB_HORZ).visible) << id;
        }
        EXPECT_TRUE(menu(display_file));
        shown();
        EXPECT_TRUE(bar(platform::SB_VERT).visible);
        // The file display uses the same 60-line vertical range as the normal display.
        EXPECT_EQ(bar(platform::SB_VERT).maximum, 60 * screen_line_height);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// Labels stand at column 5 and their values at column 27; blank lines divide the customer, sales
// rep, fluid and pipe groups.
TEST_F(DisplaysTest, TheNormalDisplayShowsTheSizingLineByLine)
{
    then([this] {
        open_air_file();
        EXPECT_TRUE(menu(display_normal));
        const auto texts = shown();
        const std::vector<Placed> head = {
            {1, 5, "Customer:"},
            {1, 27, "Northfield Compressor Works"},
            {2, 5, "Contact:"},
            {2, 27, "Dana Whitcomb"},
            {3, 5, "Phone:"},
            {3, 27, customer().phone_number().text()},
            {4, 5, "Fax:"},
            {4, 27, customer().fax_number().text()},
            {5, 5, "Email address:"},
            {5, 27, "dwhitcomb@northfield.example"},
            {6, 5, "Comment:"},
            {6, 27, "Plant air header after the dryer"},
            {7, 5, "Address:"},
            {7, 27, customer().address().packed_line_one()},
            {8, 5, ""},
            {8, 27, customer().address().packed_line_two()},
            {9, 5, ""},
            {9, 27, customer().address().packed_line_three()},
            {11, 5, "Sales rep:"},
            {11, 27, "Lee Okafor"},
            {12, 5, "Phone:"},
            {12, 27, SizingSpecification::sales_rep().phone_number().text()},
            {13, 5, "Fax:"},
            {13, 27, ""},
            {14, 5, "Email:"},
            {14, 27, "lokafor@reps.example"},
            {16, 5, "Fluid type:"},
            {16, 27, "Air"},
            {17, 5, "Fluid name:"},
            {17, 27, "Air"},
            {18, 5, "Specific gravity:"},
            {18, 27, "1"},
            {20, 5, "Pipe nominal size:"},
            {20, 27, "6 in. Sched 40"},
        };
        // The size is checked first so that taking the first head.size() texts stays within the
        // vector.
        ASSERT_GE(texts.size(), head.size());
        // The size is cast to a signed type for the iterator arithmetic.
        EXPECT_EQ(std::vector<Placed>(texts.begin(), texts.begin() + static_cast<long>(head.size())), head);
        EXPECT_EQ(on_line(texts, 21).at(0), (Placed{21, 5, "Pipe inside diam:"}));
        EXPECT_EQ(on_line(texts, 22).at(0), (Placed{22, 5, "Pipe section area:"}));
        EXPECT_EQ(on_line(texts, 24),
            (std::vector<Placed>{
                {24, 5, "REAL"}, {24, 22, "MINIMUM"}, {24, 36, "NOMINAL"}, {24, 50, "MAXIMUM"}, {24, 64, "UNITS"}}));
        const char* rows[]
            = {"Pressure:", "Temperature:", "Density:", "Viscosity:", "Reynolds #:", "Velocity:", "Flow rate:"};
        for (int i = 0; i < 7; ++i) {
            const auto row = on_line(texts, 25 + i);
            ASSERT_EQ(row.size(), 5u) << rows[i];
            EXPECT_EQ(row[0].text, rows[i]);
            EXPECT_EQ(row[4].column, 64);
        }
        const auto pressure = on_line(texts, 25);
        EXPECT_EQ(pressure[1].text, "80.00");
        EXPECT_EQ(pressure[2].text, "100.0");
        EXPECT_EQ(pressure[3].text, "120.0");
        EXPECT_EQ(pressure[4].text, "psi gage");
        EXPECT_EQ(on_line(texts, 33).at(0), (Placed{33, 5, "SCRATCH"}));
        EXPECT_EQ(on_line(texts, 42).at(0), (Placed{42, 5, "Scratch nominal size:"}));
        EXPECT_EQ(on_line(texts, 46), (std::vector<Placed>{{46, 5, "Meter type:"}, {46, 27, "Insertion Turbine"}}));
        EXPECT_EQ(on_line(texts, 47),
            (std::vector<Placed>{{47, 5, "Meter comment:"}, {47, 27, "Hot tap through a 2 inch 300# valve"}}));
        EXPECT_EQ(texts.back().line, 47);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, RightAfterOpenTheSummaryShowsTheResultsOfTheSizing)
{
    then([this] {
        open_air_file();
        EXPECT_TRUE(menu(display_normal));
        const auto texts = shown();
        CustomerApplication& user = SizingSpecification::customer_application();
        ASSERT_NE(user.fluid(), nullptr);
        // The density is kept in a local so that the pointer taken with get() stays valid through
        // the loop.
        const auto density = user.fluid()->density();
        const TripleMeasure* results[]
            = {density.get(), &user.fluid()->viscosity(), &user.reynolds_number(), &user.velocity()};
        // REAL: Density, Viscosity, Reynolds #, Velocity.
        for (int i = 0; i < 4; ++i) {
            const auto row = on_line(texts, 27 + i);
            ASSERT_EQ(row.size(), 5u) << i;
            SCOPED_TRACE(row[0].text);
            EXPECT_NE(row[1].text, "");
            EXPECT_EQ(row[1].text, results[i]->displayed_minimum_text());
            EXPECT_EQ(row[2].text, results[i]->displayed_value_text());
            EXPECT_EQ(row[3].text, results[i]->displayed_maximum_text());
        }
        EXPECT_EQ(on_line(texts, 30)[4].text, "feet / sec");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, FlowsThatCannotBeSizedShowNoVelocityAndNoReynoldsNumber)
{
    then([this] {
        open_air_file();
        // A negative minimum flow rate cannot be sized; the meter type screen is then shown before
        // the normal display is chosen.
        SizingSpecification::customer_application().flow_rate().set_minimum(-300.0);
        state_manager().show_meter_type();
        EXPECT_TRUE(menu(display_normal));
        const auto texts = shown();
        // Reynolds # and Velocity of REAL, then of SCRATCH.
        for (const int line : {29, 30, 38, 39}) {
            const auto row = on_line(texts, line);
            ASSERT_EQ(row.size(), 5u) << line;
            // Joining the three cells gives an empty string only if the minimum, nominal and
            // maximum cells are all empty.
            EXPECT_EQ(row[1].text + row[2].text + row[3].text, "") << row[0].text << " on line " << line;
        }
        EXPECT_EQ(on_line(texts, 30)[0].text, "Velocity:");
        EXPECT_EQ(on_line(texts, 39)[0].text, "Velocity:");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, TheStandardEditionShowsNoCommentLine)
{
    // The configuration file is written before run(), so the program starts as the Standard
    // package.
    write_data_file("CONFIG.TXT", "PACKAGE: Standard\r\n");
    then([this] {
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_by_text_and_notify("");
        EXPECT_TRUE(menu(display_normal));
        const auto texts = shown();
        EXPECT_EQ(on_line(texts, 5).at(0), (Placed{5, 5, "Email address:"}));
        EXPECT_EQ(on_line(texts, 6).at(0), (Placed{6, 5, "Address:"}));
        // No fluid type chosen.
        EXPECT_EQ(on_line(texts, 15), (std::vector<Placed>{{15, 5, "Fluid type:"}, {15, 27, ""}}));
    });
    then([this] {
        // Marked unchanged after the fluid type was cleared, before File Exit is chosen.
        sizing_file().mark_unchanged();
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, TheFileDisplayShowsTheEntriesAsTheyWouldBeSavedInCourierNew)
{
    then([this] {
        open_air_file();
        customer().customer_name().set_text("Display Corp");
        EXPECT_TRUE(menu(display_file));
        const auto texts = shown();
        // The entries were brought up to date from the sizing, as a save does.
        ASSERT_EQ(texts.size(), sizing_file().entries().size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Entry i is drawn on line i + 1 at column 5.
            EXPECT_EQ(texts[i], (Placed{static_cast<int>(i) + 1, 5, sizing_file().entries()[i].line_text()}));
        }
        EXPECT_EQ(texts.front().text, "CUSTNAME,Display Corp");
        for (const DrawOp& op : drawing()) {
            if (op.kind != DrawOp::Kind::text)
                continue;
            EXPECT_EQ(op.font.face, "Courier New");
            EXPECT_EQ(op.font.height, 16);  // 12 points at 768 pixels on 203 mm
        }
        // Showing the file changes nothing of the sizing's modified state.
        EXPECT_TRUE(sizing_file().is_modified());
    });
    then([this] {
        // The name was changed, so exit asks about saving; No discards the change.
        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, TheErrorLogShowsItsEntriesInDateOrderAndKeepsTheLogsOwnOrder)
{
    then([this] {
        EXPECT_TRUE(menu(display_error_log));
        EXPECT_EQ(shown(), (std::vector<Placed>{{1, 5, "There are no pending errors."}}));

        ErrorLog& log = ErrorLogEntry::shared_error_log();
        // Comparison by content orders the log's own entries; the two entries are recorded in the
        // opposite of that order.
        log.set_comparison_by_content();
        ErrorLogEntry("ZED", "second_routine", "Recorded first").record();
        ErrorLogEntry("ALPHA", "first_routine", "Recorded second").record();
        // Recording brought the error-log display.
        EXPECT_EQ(application().main_window_report().current_display_mode(), MainWindowReport::error_log_mode);
        const auto texts = shown();
        std::vector<Placed> expected = {{1, 5, "ERROR LOG:"}};
        int line = 3;
        for (const char* description : {"Recorded first", "Recorded second"}) {
            // Each description is looked up in the log so that the expected lines follow recording
            // order, whatever the log's own order.
            for (const ErrorLogEntry& entry : log.entries()) {
                if (entry.description() != description)
                    continue;
                for (const std::string& text : entry.display_line_list())
                    expected.push_back({line++, 5, text});
            }
            // One blank line follows each entry.
            ++line;
        }
        EXPECT_EQ(texts, expected);
        EXPECT_TRUE(log.comparison_is_by_content());
        // The log itself still holds ALPHA first: the display order leaves the log's sorting
        // alone.
        EXPECT_EQ(log.item(0).class_name(), "ALPHA");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// A path in the log is the file system's bytes (UTF-8), shown in the program's text; the log keeps
// the bytes, and the program's own 8-bit text shows as it is.
TEST_F(DisplaysTest, TheErrorLogShowsAPathInTheProgramsTextAndKeepsItsBytes)
{
    const std::string path = "/data/Z\xC3\xBCrich/water.rtf";
    then([this, path] {
        ErrorLogEntry entry("KORVANDE_REPORT", "save_rtf_text", "Error");
        entry.add_string_context("Path", path);
        // This value is already in the program's 8-bit text, not UTF-8.
        entry.add_string_context("Customer", "Z\xFCrich Works");
        entry.record();
        std::string shown_text;
        for (const Placed& p : shown())
            shown_text += p.text + "\n";
        // The UTF-8 bytes of the path appear as the single 8-bit character in the shown text; a
        // comma follows the path on its line.
        EXPECT_NE(shown_text.find("Path: /data/Z\xFCrich/water.rtf,"), std::string::npos) << shown_text;
        EXPECT_NE(shown_text.find("Customer: Z\xFCrich Works\n"), std::string::npos) << shown_text;
        const ErrorLogEntry& logged = ErrorLogEntry::shared_error_log().item(0);
        ASSERT_EQ(logged.context_count(), 2u);
        // The stored context keeps the path's original UTF-8 bytes.
        EXPECT_EQ(logged.context_list()[0]->value_text(), path);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, TheMemoryDisplayShowsTheProcessStatisticsOnTheirLines)
{
    then([this] {
        EXPECT_TRUE(menu(display_memory));
        const auto texts = shown();
        ASSERT_EQ(texts.size(), 6u);
        // Checks that a text ends with the given tail and that what comes before it is a grouped
        // number, then drops the commas and parses it: "12,345 bytes are free." with the tail "
        // bytes are free." gives 12345.
        const auto figure = [&](const Placed& p, const std::string& tail) {
            EXPECT_TRUE(p.text.size() > tail.size() && p.text.ends_with(tail)) << p.text;
            const std::string digits = p.text.substr(0, p.text.size() - tail.size());
            EXPECT_TRUE(is_grouped_number(digits)) << p.text;
            std::string plain;
            for (char c : digits) {
                if (c != ',')
                    plain += c;
            }
            return std::stoll(plain);
        };
        EXPECT_EQ(texts[0], (Placed{2, 5, "Current memory statistics:"}));
        EXPECT_EQ(texts[1].line, 4);
        const long long total = figure(texts[1], " bytes of memory are currently allocated.");
        EXPECT_EQ(texts[2], (Placed{5, 5, "Of that total,"}));
        const std::vector<int> places
            = {texts[3].line, texts[3].column, texts[4].line, texts[4].column, texts[5].line, texts[5].column};
        EXPECT_EQ(places, (std::vector<int>{6, 17, 7, 17, 8, 17}));
        const long long used = figure(texts[3], " bytes are used,");
        const long long overhead = figure(texts[4], " bytes are overhead, and");
        const long long free = figure(texts[5], " bytes are free.");
        EXPECT_GT(total, 0);
        EXPECT_GT(used, 0);
        // The used, overhead and free figures together make the total.
        EXPECT_EQ(used + overhead + free, total);
        for (const DrawOp& op : drawing()) {
            if (op.kind == DrawOp::Kind::text) {
                EXPECT_EQ(op.font.face, "Courier New");
            }
        }
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST(MemoryStatistics, FiguresComeFromTheStatusLinesInBytes)
{
    // VmSize gives the total, VmRSS the used memory and VmPTE the overhead, each in kB and
    // multiplied by 1024; VmPeak plays no part.
    const auto memory = MemoryStatistics::from_status_text(
        "Name:\tkorvande\nVmPeak:\t  999999 kB\nVmSize:\t   20480 kB\nVmRSS:\t    4096 kB\nVmPTE:\t      64 kB\n");
    EXPECT_EQ(memory.total, 20480 * 1024);
    EXPECT_EQ(memory.used, 4096 * 1024);
    EXPECT_EQ(memory.overhead, 64 * 1024);
    // Free is what remains: (20480 - 4096 - 64) × 1024 = 16711680 bytes.
    EXPECT_EQ(memory.free(), (20480 - 4096 - 64) * 1024);
    // A key that only begins with VmSize and a value that is not a number both leave the figures
    // at 0.
    const auto none = MemoryStatistics::from_status_text("VmSizeX:\t1 kB\nVmRSS:\tlots\n");
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(none.used, 0);
    // A status file that cannot be read also gives a total of 0.
    EXPECT_EQ(MemoryStatistics::current("/nonexistent/status").total, 0);
}

TEST_F(DisplaysTest, TheAboutDisplayShowsTheProducerTheEditionAndTheDirectories)
{
    then([this] {
        // In the fixture, both the EXE and the data directory are the working directory.
        EXPECT_TRUE(menu(display_about));
        const std::vector<Placed> expected = {
            {2, 5, "About the KORVANDE program:"},
            {7, 5, "ZAVO Flow Instruments, Inc."},
            {8, 5, "1200 Industrial Parkway"},
            {9, 5, "Riverton, OH 45999"},
            {11, 5, "Telephone:"},
            {11, 17, "(555) 010-2400"},
            {12, 5, "Fax:"},
            {12, 17, "(555) 010-2401"},
            {13, 5, "Web Site:"},
            {13, 17, "www.zavo.example"},
            {15, 5, "KORVANDE Version 3.23"},
            {16, 5, "Package:"},
            {16, 17, "In-House Package"},
            {18, 5, "EXE Dir:"},
            {18, 17, working.text()},
            {19, 5, "Data Dir:"},
            {19, 17, working.text()},
        };
        EXPECT_EQ(shown(), expected);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, ScrollingMovesTheDrawingByWholeLinesAndCharacters)
{
    then([this] {
        // A 200-character name makes the normal display wider than the window, so it can scroll
        // sideways.
        customer().customer_name().set_text(std::string(200, 'N'));
        sizing_file().mark_unchanged();
        EXPECT_TRUE(menu(display_normal));
        shown();
        EXPECT_TRUE(platform::headless::driver::scroll(main_window(), platform::SB_VERT, platform::SB_LINEDOWN));
        EXPECT_TRUE(platform::headless::driver::scroll(main_window(), platform::SB_HORZ, platform::SB_PAGEDOWN));
        platform::headless::driver::run_until_idle();
        const auto texts
            = placed(drawing(), screen_line_height, screen_char_width, {-10 * screen_char_width, -screen_line_height});
        ASSERT_FALSE(texts.empty());
        ASSERT_GE(drawing().size(), 2u);
        EXPECT_EQ(texts.front(), (Placed{1, 5, "Customer:"}));
        // The first recorded operation may not be text; in that case the second is taken.
        const DrawOp& first = drawing().front().kind == DrawOp::Kind::text ? drawing().front() : drawing().at(1);
        // "Customer:" now lies at x = 35 - 70 = -35, partly off the left edge, and at y 0, the top
        // line.
        EXPECT_EQ(first.at, (platform::Point{5 * screen_char_width - 10 * screen_char_width, 0}));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// The normal display scrolls sideways as far as its widest line: the last position shows the line's
// end at the window's right edge, and a narrower text narrows the range.
TEST_F(DisplaysTest, TheNormalDisplayScrollsSidewaysAsFarAsItsWidestLine)
{
    then([this] {
        const std::string name(200, 'N');
        customer().customer_name().set_text(name);
        sizing_file().mark_unchanged();
        EXPECT_TRUE(menu(display_normal));
        shown();
        // The name starts at column 27 and holds 200 characters: (27 + 200) × 7 = 1589 pixels.
        const int name_end = (27 + 200) * screen_char_width;
        // The horizontal range ends where the widest line's end meets the window's right edge.
        EXPECT_EQ(bar(platform::SB_HORZ).maximum, name_end - main_window().client_width());
        EXPECT_TRUE(platform::headless::driver::scroll(main_window(), platform::SB_HORZ, platform::SB_BOTTOM));
        platform::headless::driver::run_until_idle();
        const auto name_op
            = std::find_if(drawing().begin(), drawing().end(), [&name](const DrawOp& op) { return op.text == name; });
        ASSERT_NE(name_op, drawing().end());
        // Scrolled to the bottom of the range, the name's last pixel lines up with the client
        // width.
        EXPECT_EQ(name_op->at.x + 200 * screen_char_width, main_window().client_width());

        customer().customer_name().set_text("Short");
        sizing_file().mark_unchanged();
        main_window().refresh();
        const auto texts = shown();
        // Once the text fits the window, the range shrinks to 0 and the position is reset to 0.
        EXPECT_EQ(bar(platform::SB_HORZ).maximum, 0);
        EXPECT_EQ(bar(platform::SB_HORZ).position, 0);
        EXPECT_EQ(texts.front(), (Placed{1, 5, "Customer:"}));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// A file whose fluid line names no fluid: the summary shows the empty fluid type and no name,
// gravity, density or viscosity of a fluid that is not there.
TEST_F(DisplaysTest, WithoutAFluidTypeTheSummaryShowsNoFluidNameGravityDensityOrViscosity)
{
    std::string air = source_data_file(KorvandeApplication::test_file_name);
    // Removes the 12 characters "FLUID   ,Air" and puts back "FLUID   ,", so the fluid line keeps
    // its key but names no fluid.
    air.replace(air.find("FLUID   ,Air"), 12, "FLUID   ,");
    write_data_file("no_fluid.siz", air);
    then([this] {
        backend().answer_file_dialog(working.text() + "no_fluid.siz");
        EXPECT_TRUE(menu(file_open));
        EXPECT_TRUE(menu(display_normal));
        const auto texts = shown();
        const auto type = std::find(texts.begin(), texts.end(), Placed{16, 5, "Fluid type:"});
        ASSERT_NE(type, texts.end());
        EXPECT_EQ(on_line(texts, 16), (std::vector<Placed>{{16, 5, "Fluid type:"}, {16, 27, ""}}));
        for (const Placed& p : texts) {
            EXPECT_NE(p.text, "Fluid name:");
            EXPECT_NE(p.text, "Specific gravity:");
        }
        EXPECT_EQ(on_line(texts, 17).size(), 0u);
        EXPECT_EQ(on_line(texts, 18).at(0).text, "Pipe nominal size:");
        // In both tables, REAL and SCRATCH, the two rows have their label and four empty cells.
        for (const char* label : {"Density:", "Viscosity:"}) {
            int rows = 0;
            for (const Placed& p : texts) {
                if (p.text != label || p.column != 5)
                    continue;
                ++rows;
                EXPECT_EQ(on_line(texts, p.line),
                    (std::vector<Placed>{
                        {p.line, 5, label}, {p.line, 22, ""}, {p.line, 36, ""}, {p.line, 50, ""}, {p.line, 64, ""}}));
            }
            // Each label is found twice at column 5: once in the REAL table and once in the
            // SCRATCH table.
            EXPECT_EQ(rows, 2) << label;
        }
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(DisplaysTest, PrintScreenPrintsTheCurrentDisplayOnOnePageAtThePrintersResolution)
{
    then([this] {
        open_air_file();
        EXPECT_TRUE(menu(display_file));
        shown();
        const platform::ScrollBar before = bar(platform::SB_VERT);
        // The print dialog is answered with OK, so the print job goes ahead.
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(file_print_screen));
        ASSERT_EQ(backend().print_jobs().size(), 1u);
        const auto& job = backend().print_jobs()[0];
        EXPECT_EQ(job.name, "KORVANDE Screen Print");
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 1u);
        // The printer's default font sets the grid; the entries are in Courier New 12 point for the
        // printer: 6360 pixels on 269 mm.
        const auto texts = placed(job.pages[0].ops);
        // The printed page holds the file display's texts, one per entry, on the same line and
        // column grid.
        ASSERT_EQ(texts.size(), sizing_file().entries().size());
        EXPECT_EQ(texts[0], (Placed{1, 5, "CUSTNAME,Northfield Compressor Works"}));
        for (const DrawOp& op : job.pages[0].ops) {
            if (op.kind == DrawOp::Kind::text) {
                EXPECT_EQ(op.font.height, 100);
            }
        }
        // The print dialog is owned by the main window.
        EXPECT_EQ(backend().print_dialogs().at(0).owner, &main_window());
        // The main window's scroll bars are as they were, and it draws on itself again.
        EXPECT_EQ(bar(platform::SB_VERT).maximum, before.maximum);
        // After printing, the report draws on the main window again rather than on the printer.
        EXPECT_EQ(
            &application().main_window_report().display_surface(), static_cast<PluvTextLineWindow*>(&main_window()));
        main_window().refresh();
        EXPECT_EQ(shown().size(), sizing_file().entries().size());

        // A cancelled dialog prints nothing.
        EXPECT_TRUE(menu(file_print_screen));
        EXPECT_EQ(backend().print_jobs().size(), 1u);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// A printer that fails at the first text it is given; it tells whether its document was closed,
// and whether it was aborted rather than finished.
class FailingPrinter : public platform::headless::RecordingSurface {
public:
    // The printer keeps references to the backend's two flags, so the backend must outlive it.
    FailingPrinter(bool& document_open, bool& aborted)
        : document_open_(document_open)
        , aborted_(aborted)
    {
    }
    void start_document(std::string_view) override { document_open_ = true; }
    void end_document() override { document_open_ = false; }
    // Aborting closes the document and records that it did not finish normally.
    void abort_document() override
    {
        document_open_ = false;
        aborted_ = true;
    }
    void draw_text(platform::Point, std::string_view, const platform::LogFont&) override
    {
        // Throws on the first text, in the middle of a started document, so the tests see how
        // printing recovers.
        throw std::runtime_error("printer failed");
    }

private:
    bool& document_open_;
    bool& aborted_;
};

class FailingPrinterBackend : public platform::headless::HeadlessBackend {
public:
    // Returns the request's own setup, as if OK were pressed with the default settings, so no
    // answer has to be queued.
    std::optional<platform::PrintSetup> print_dialog(const platform::PrintDialogRequest& request) override
    {
        return request.setup;
    }
    std::unique_ptr<platform::Surface> printer(const platform::PrintSetup&) override
    {
        // Each printer it makes writes into this backend's two flags.
        return std::make_unique<FailingPrinter>(document_open, aborted);
    }
    bool document_open = false;
    bool aborted = false;
};

TEST_F(DisplaysTest, AFailedScreenPrintLeavesTheDisplayOnTheMainWindowAndAbortsTheDocument)
{
    // The backend is installed before run(); a reference is kept because install takes over the
    // unique pointer.
    auto owned = std::make_unique<FailingPrinterBackend>();
    FailingPrinterBackend& failing = *owned;
    platform::window_system().install(std::move(owned));
    then([this] {
        EXPECT_TRUE(menu(display_about));
        platform::headless::driver::run_until_idle();
        EXPECT_TRUE(menu(file_print_screen));
    });
    then([this, &failing] {
        // After the printer's exception, the starter shows one restart.
        EXPECT_EQ(starter().restart_count(), 1);
        // The document was closed by an abort, not left open.
        EXPECT_FALSE(failing.document_open);
        EXPECT_TRUE(failing.aborted);
        MainWindowReport& report = application().main_window_report();
        // The display surface is back on the main window after the failed print.
        EXPECT_EQ(&report.display_surface(), static_cast<PluvTextLineWindow*>(&main_window()));
        EXPECT_TRUE(menu(display_about));
        platform::headless::driver::run_until_idle();
        // The failing backend records the main window's paint as well, so the About display can be
        // read from it after the restart.
        EXPECT_EQ(placed(failing.drawing(main_window())).at(0), (Placed{2, 5, "About the KORVANDE program:"}));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
