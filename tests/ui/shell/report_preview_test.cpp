#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "documents/report/korvande_report.h"
#include "platform/spooler_wait.h"
#include "platform/win32_constants.h"
#include "shell_fixture.h"
#include "ui/shell/main_window_report.h"
#include "ui/shell/preview_report_window.h"
#include "ui/screens/korvande_screen_views.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace driver = platform::headless::driver;
using platform::headless::DrawOp;
using platform::headless::PrintJob;

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int bitmap_count(const platform::headless::PrintedPage& page)
{
    int count = 0;
    for (const DrawOp& op : page.ops)
        count += op.kind == DrawOp::Kind::bitmap ? 1 : 0;
    return count;
}

class ReportPreviewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        options.make_report = report_preview_of;
        // A page long enough that the report runs to more than one.
        backend().set_printer({400, 500, 100, 100, 102, 127});
    }

    ReportPreview& preview() { return dynamic_cast<ReportPreview&>(*application().report()); }
    PreviewReportWindow* window() { return preview().preview_window(); }
    std::string preview_text() { return window()->edit_box().text(); }
    const PrintJob& last_job() { return backend().print_jobs().back(); }

    // Checks that each print job was aborted and told, one box and one error-log entry each: a
    // file's under the title of a file that failed, a printer's under one for printing.
    void expect_prints_failed(const std::vector<std::string>& texts)
    {
        EXPECT_EQ(box_texts(), texts);
        for (const auto& box : backend().message_boxes()) {
            const bool printer = box.text.find(" could not be printed to: ") != std::string::npos;
            EXPECT_EQ(box.title, printer ? "Print Error" : "File Error") << box.text;
        }
        EXPECT_EQ(error_descriptions(), std::vector<std::string>(texts.size(), "Error attempting to print"));
        ASSERT_EQ(backend().print_jobs().size(), texts.size());
        for (const auto& job : backend().print_jobs())
            EXPECT_TRUE(job.aborted);
    }

    // Checks a finished print of the report: its name, more than one page, the logo over the first
    // page alone. Callers wrap it in ASSERT_NO_FATAL_FAILURE before they read the job's pages.
    void expect_report_printed(int logos_on_first_page)
    {
        ASSERT_FALSE(backend().print_jobs().empty());
        const PrintJob& job = last_job();
        EXPECT_EQ(job.name, "KORVANDE");
        EXPECT_TRUE(job.ended);
        ASSERT_GT(job.pages.size(), 1u);
        EXPECT_EQ(bitmap_count(job.pages[0]), logos_on_first_page);
        for (std::size_t i = 1; i < job.pages.size(); ++i)
            EXPECT_EQ(bitmap_count(job.pages[i]), 0) << i;
    }
};

TEST_F(ReportPreviewTest, PreviewShowsTheReportOverThreeButtonsAndPrintsItWithTheLogoOnTheFirstPage)
{
    then([this] {
        EXPECT_TRUE(menu(report_preview));
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->is_visible());
        EXPECT_EQ(window()->text(), "Print Preview");
        EXPECT_EQ(window()->print_button().text(), "Print");
        EXPECT_EQ(window()->middle_button().text(), "Save as .RTF");
        EXPECT_EQ(window()->close_button().text(), "Close");
        const std::string shown = preview_text();
        const KorvandeReport& report = preview().report();
        const platform::RichText& document = window()->edit_box().document();
        EXPECT_EQ(document.text_range(report.zavo_word_end() - 4, report.zavo_word_end()), "ZAVO");
        EXPECT_EQ(document.text_range(report.flowmeters_word_end() - 10, report.flowmeters_word_end()), "RAZIZOVORE");

        backend().answer_print_dialog(false);
        driver::click(window()->print_button());
        EXPECT_TRUE(backend().print_jobs().empty());

        backend().answer_print_dialog(true);
        driver::click(window()->print_button());
        ASSERT_NO_FATAL_FAILURE(expect_report_printed(1));
        // The header words are blanked on paper and back in the preview.
        EXPECT_EQ(last_job().pages[0].text().find("RAZIZOVORE"), std::string::npos);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(preview_text(), shown);

        driver::click(window()->close_button());
        EXPECT_EQ(window(), nullptr);
    });
    then([this] {
        // The close box closes it too.
        EXPECT_TRUE(menu(report_preview));
        const int handle = window()->handle();
        driver::close(*window());
        EXPECT_EQ(window(), nullptr);
        EXPECT_FALSE(platform::window_system().is_window(handle));
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(error_descriptions().empty());
}

// The preview is as wide as the printed page's text: a paragraph typed into it breaks into the
// same lines on the screen as on paper.
TEST_F(ReportPreviewTest, ThePreviewBreaksLinesWhereThePrintedPageDoes)
{
    std::string typed;
    for (int i = 1; i <= 120; ++i)
        typed += (i % 5 == 0 ? "Northfield " : "air ") + std::to_string(i) + " ";
    then([this, typed] {
        EXPECT_TRUE(menu(report_preview));
        ZavoPrintPreviewControl& edit = window()->edit_box();
        edit.select(0, 0);
        edit.replace_selection(typed + "\r\n");
        std::vector<std::string> shown;
        for (int line = 0; line <= edit.line_from_char(static_cast<int>(typed.size()) - 1); ++line) {
            std::string text;
            for (int p = 0; p < static_cast<int>(typed.size()); ++p) {
                if (edit.line_from_char(p) == line)
                    text += typed[static_cast<std::size_t>(p)];
            }
            shown.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
        ASSERT_GE(shown.size(), 3u);
        // A4 at the screen's resolution.
        backend().set_printer({794, 1123, 96, 96, 210, 297});
        backend().answer_print_dialog(true);
        driver::click(window()->print_button());
        ASSERT_FALSE(backend().print_jobs().empty());
        const std::string printed = last_job().pages.at(0).text();
        std::vector<std::string> printed_lines;
        std::size_t at = 0;
        while (printed_lines.size() < shown.size() && at < printed.size()) {
            const std::size_t end = std::min(printed.find('\n', at), printed.size());
            const std::string line = printed.substr(at, end - at);
            printed_lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            at = end + 1;
        }
        EXPECT_EQ(printed_lines, shown);
    });
    run();
}

// The model grid's column headings and their units go on to the next page with the first
// model's row wherever the page ends near them: an address one line longer after another moves
// the page's end over the grid.
TEST_F(ReportPreviewTest, TheModelGridsHeadingsArePrintedOnThePageOfItsFirstRow)
{
    KorvandeScreenViews screens;  // the "Meter Type" screen loads the model grid
    options.screens = &screens;
    int moved = 0;
    then([&] {
        backend().set_printer(a4_in_points);
        backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
        state_manager().show_meter_type();
        ASSERT_GT(application().current_sizing_specification().order().grid_row_count(), 2);
        std::string address = "Wort";
        for (int words = 1; words <= 250; ++words, address += " Wort") {
            if (words % 2 != 0)
                continue;
            customer().address().set_line_one(address);
            backend().answer_print_dialog(true);
            ASSERT_TRUE(menu(report_print));
            ASSERT_FALSE(backend().print_jobs().empty());
            const PrintJob& job = last_job();
            // The page with a line that starts with the text.
            const auto page_of = [&](const std::string& text) {
                for (std::size_t page = 0; page < job.pages.size(); ++page) {
                    if (("\n" + job.pages[page].text()).find("\n" + text) != std::string::npos)
                        return static_cast<int>(page);
                }
                return -1;
            };
            const int headings = page_of("ROTOR MIN MEAS FLOW");
            SCOPED_TRACE(std::to_string(words) + " words on page " + std::to_string(headings + 1));
            ASSERT_GE(headings, 0);
            EXPECT_EQ(page_of("ZAVO # "), headings);
            EXPECT_EQ(page_of("G1 "), headings);
            if (job.pages[static_cast<std::size_t>(headings)].text().rfind("ROTOR", 0) == 0)
                ++moved;
        }
    });
    run();
    EXPECT_GE(moved, 2) << "the page's end came to the headings";
}

// The logo stands for the header words only where they stand as the report wrote them: text
// edited before them (lines pasted, line ends typed) moves them and text typed over the first lines
// takes their line; the text is then printed as it stands, the words with it, and no logo covers it.
// An edit after them keeps them in place, blanked under the logo. The preview keeps its text.
TEST_F(ReportPreviewTest, TheLogoReplacesTheHeaderWordsOnlyWhereTheyStandAsWritten)
{
    const auto paste = [](int at, const char* text) {
        return [at, text](ReportPreview& preview) {
            ZavoPrintPreviewControl& edit = preview.preview_window()->edit_box();
            const int where = at < 0 ? edit.length() : at;
            edit.select(where, where);
            edit.replace_selection(text);
        };
    };
    const struct {
        const char* name;
        std::function<void(ReportPreview&)> edit;
        int logos;
        const char* printed;  // on the first printed page
    } cases[] = {
        {"lines pasted at the end", paste(-1, "Draft line one\r\nDraft line two\r\n"), 1, "KORVANDE Version"},
        {"lines pasted at the start", paste(0, "Draft line one\r\nDraft line two\r\n"), 0,
            "Draft line one\nDraft line two"},
        {"the first lines typed over",
            [](ReportPreview& preview) {
                driver::click(preview.preview_window()->edit_box(), {10, 10});
                driver::press_with_control(platform::VK_HOME);
                for (int i = 0; i < 29; ++i)
                    driver::press(platform::VK_RIGHT, true);
                driver::type(std::string(29, 'X'));
            },
            0, "XXXXXXXXXX"},
        {"line ends typed before the words",
            [](ReportPreview& preview) {
                ZavoPrintPreviewControl& edit = preview.preview_window()->edit_box();
                const int zavo = preview.report().zavo_word_end() - 4;
                driver::click(edit, {10, 10});
                edit.select(zavo, zavo);
                driver::enter();
                driver::enter();
            },
            0, "KORVANDE Version"},
    };
    for (const auto& c : cases) {
        then([this, &c] {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(menu(report_preview));
            c.edit(preview());
            const std::string edited = preview_text();
            backend().answer_print_dialog(true);
            driver::click(window()->print_button());
            ASSERT_NO_FATAL_FAILURE(expect_report_printed(c.logos));
            EXPECT_EQ(preview_text(), edited);
            const std::string page = last_job().pages[0].text();
            // The words on lines of their own (another line starts with the maker's name).
            for (const char* word : {"ZAVO", "RAZIZOVORE"}) {
                EXPECT_EQ(("\n" + page + "\n").find("\n" + std::string(word) + "\n") != std::string::npos, c.logos == 0)
                    << word << ": " << page.substr(0, 120);
            }
            // However the page's width breaks the lines.
            const auto joined = [](std::string text) {
                std::erase(text, '\n');
                return text;
            };
            EXPECT_NE(joined(page).find(joined(c.printed)), std::string::npos) << page.substr(0, 120);
        });
    }
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
}

// Printing leaves the preview as the user left it: the caret and the selection where they were,
// and the last edit still to undo, formats and all (a section heading deleted with the break
// before it comes back centred, kept with the next line, in its font).
TEST_F(ReportPreviewTest, PrintingKeepsTheCaretTheSelectionAndTheEditToUndo)
{
    then([this] {
        EXPECT_TRUE(menu(report_preview));
        ZavoPrintPreviewControl& edit = window()->edit_box();
        const platform::RichText& document = edit.document();
        int heading = 1;
        while (heading < document.paragraph_count()
            && document.paragraph(heading).format.alignment != platform::PFA_CENTER)
            ++heading;
        ASSERT_LT(heading, document.paragraph_count());
        const platform::RichText::Paragraph paragraph = document.paragraph(heading);
        const platform::CharFormat font = document.char_format_at(paragraph.start);
        ASSERT_TRUE(paragraph.format.keep_with_next);
        const std::string report_text = preview_text();

        driver::click(edit, {10, 10});
        edit.select(paragraph.start - 1, paragraph.end);
        driver::press(platform::VK_DELETE);
        const std::string edited = preview_text();
        edit.select(40, 12);
        backend().answer_print_dialog(true);
        driver::click(window()->print_button());
        ASSERT_NO_FATAL_FAILURE(expect_report_printed(1));
        EXPECT_EQ(preview_text(), edited);
        EXPECT_EQ(edit.selection_start(), 12);
        EXPECT_EQ(edit.selection_end(), 40);
        EXPECT_EQ(edit.caret(), 12);

        edit.set_focus();
        driver::press_with_control('Z');
        EXPECT_EQ(preview_text(), report_text);
        EXPECT_EQ(document.paragraph(heading).format, paragraph.format);
        EXPECT_EQ(document.char_format_at(paragraph.start), font);
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
}

// The preview is a text to read and edit: its keys move the caret and the view, not the focus,
// and what is typed at the report's end shows there.
TEST_F(ReportPreviewTest, ThePreviewKeysMoveItsCaretAndViewAndTypedTextShows)
{
    then([this] {
        EXPECT_TRUE(menu(report_preview));
        ZavoPrintPreviewControl& edit = window()->edit_box();
        driver::click(edit, {10, 10});
        ASSERT_TRUE(edit.has_focus());
        const std::string report_text = preview_text();
        const int page = edit.vertical_scroll_bar().page;
        for (int key : {platform::VK_DOWN, platform::VK_DOWN, platform::VK_UP, platform::VK_NEXT})
            driver::press(key);
        EXPECT_TRUE(edit.has_focus());
        EXPECT_GT(edit.first_visible_line(), 0);
        EXPECT_EQ(edit.line_from_char(edit.caret()), 1 + page);
        driver::press_with_control(platform::VK_END);
        driver::enter();
        driver::tab();
        driver::type("Checked");
        EXPECT_TRUE(edit.has_focus());
        EXPECT_EQ(preview_text(), report_text + "\r\n\tChecked");
        EXPECT_EQ(edit.first_visible_line(), edit.vertical_scroll_bar().maximum);
        driver::run_until_idle();
        const std::string shown = backend().drawn_text(edit);
        EXPECT_TRUE(shown.ends_with("Checked")) << shown.substr(shown.size() > 200 ? shown.size() - 200 : 0);
        EXPECT_FALSE(edit.caret_rect().is_empty());
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ReportPreviewTest, MenuPrintBuildsPrintsAndClosesTheWindowAndCancellingKeepsItHidden)
{
    then([this] {
        backend().answer_print_dialog(false);
        EXPECT_TRUE(menu(report_print));
        EXPECT_TRUE(backend().print_jobs().empty());
        ASSERT_NE(window(), nullptr);
        EXPECT_FALSE(window()->is_visible());

        // An open preview is rebuilt: its edits are not printed.
        EXPECT_TRUE(menu(report_preview));
        window()->edit_box().select(0, 0);
        window()->edit_box().replace_selection("Draft ");
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        ASSERT_NO_FATAL_FAILURE(expect_report_printed(1));
        EXPECT_EQ(last_job().pages[0].text().find("Draft"), std::string::npos);
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(error_descriptions().empty());
}

// On paper the calibration page starts at the top of a page of its own and names that page,
// whatever the size of the paper and however many pages the report's first part fills: A4 in
// points (a print to a file), letter and legal size printable 8 by 10.6 and 8 by 13.5 inches at
// 600 dots an inch; first addresses of a few words to hundreds. The preview names the page of a
// print to a file.
TEST_F(ReportPreviewTest, ThePrintedCalibrationPageStartsAtTheTopOfANewPageAndNamesIt)
{
    const platform::headless::RecordingSurface::Capabilities printers[]
        = {a4_in_points, {4800, 6360, 600, 600, 203, 269}, {4800, 8100, 600, 600, 203, 343}};
    const int address_words[] = {0, 110, 135, 400};
    std::vector<std::string> previewed;
    for (int words : address_words) {
        then([this, words, &previewed] {
            write_data_file("long.siz",
                words > 0 ? test_file_with_address_words(words)
                          : source_data_file(KorvandeApplication::test_file_name));
            if (SizingModifiedFlag::is_raised())
                backend().answer_message_box(platform::IDNO);
            backend().answer_file_dialog(working.text() + "long.siz");
            EXPECT_TRUE(menu(file_open));
            EXPECT_TRUE(menu(report_preview));
            previewed.push_back(preview_text());
            driver::click(window()->close_button());
        });
        for (const auto& printer : printers) {
            then([this, printer] {
                backend().set_printer(printer);
                backend().answer_print_dialog(true);
                EXPECT_TRUE(menu(report_print));
            });
        }
    }
    run();
    ASSERT_EQ(backend().print_jobs().size(), std::size(printers) * std::size(address_words));
    ASSERT_EQ(previewed.size(), std::size(address_words));
    std::set<std::size_t> calibration_pages;
    for (std::size_t j = 0; j < backend().print_jobs().size(); ++j) {
        SCOPED_TRACE("address of " + std::to_string(address_words[j / std::size(printers)]) + " words, printer "
            + std::to_string(j % std::size(printers)));
        const PrintJob& job = backend().print_jobs()[j];
        std::size_t page = 0;
        while (page < job.pages.size() && job.pages[page].text().find("Calibration Page") == std::string::npos)
            ++page;
        ASSERT_LT(page, job.pages.size());
        ASSERT_GT(page, 0u);
        calibration_pages.insert(page);
        const std::string text = job.pages[page].text();
        const std::string heading = "Page " + std::to_string(page + 1) + "\nCalibration Page";
        EXPECT_EQ(text.rfind(heading, 0), 0u) << text.substr(0, 80);
        if (j % std::size(printers) == 0) {
            EXPECT_NE(previewed[j / std::size(printers)].find("\r\nPage " + std::to_string(page + 1) + "\r\n"),
                std::string::npos);
        }
        EXPECT_NE(job.pages[page - 1].text().find("Order code:"), std::string::npos);
        // Its first line at the top margin of half an inch.
        int top = 1 << 30;
        for (const DrawOp& op : job.pages[page].ops) {
            if (op.kind == DrawOp::Kind::text && !op.text.empty())
                top = std::min(top, op.at.y);
        }
        EXPECT_EQ(top, printers[j % std::size(printers)].pixels_per_inch_y / 2);
    }
    // The report's first part on one, two and more pages.
    EXPECT_GE(calibration_pages.size(), 3u);
}

// The number of the page the calibration page's heading names, in an RTF file: the number of the
// line "Page " before the heading; -1 without one.
int rtf_calibration_page_number(const std::string& rtf)
{
    const std::size_t heading = rtf.find(KorvandeReport::calibration_heading);
    const std::size_t page = heading == std::string::npos ? heading : rtf.rfind(KorvandeReport::page_word, heading - 1);
    if (page == std::string::npos)
        return -1;
    return std::atoi(rtf.c_str() + page + KorvandeReport::page_word.size());
}

// The calibration page names the sheet it lands on, counted on the text as it is printed, edited
// in the preview or not, and on the paper chosen: the preview's Print after line ends typed in
// the preview before it, and on Letter, where a long first address takes a page more than on A4
// (the preview, counted on A4, says "Page 2"). Saved as RTF, it names its page as the text saved
// lies on the A4 pages the RTF asks for. The preview keeps its text and the edit to undo.
TEST_F(ReportPreviewTest, TheCalibrationPageNamesItsSheetAsEditedAndOnThePaperChosen)
{
    const platform::headless::RecordingSurface::Capabilities letter{4800, 6360, 600, 600, 203, 269};
    const struct {
        const char* name;
        int line_ends;  // typed before the calibration page
        int address_words;
        platform::headless::RecordingSurface::Capabilities printer;
        int printed;  // the page the print names
        int saved;  // the page the RTF names
    } cases[] = {
        {"as built, A4", 0, 0, a4_in_points, 2, 2},
        {"25 line ends, A4", 25, 0, a4_in_points, 3, 3},
        {"long address, Letter", 0, 50, letter, 3, 2},
        {"25 line ends, Letter", 25, 0, letter, 3, 3},
    };
    std::vector<std::string> saved;
    for (const auto& c : cases) {
        then([this, &c, &saved] {
            SCOPED_TRACE(c.name);
            write_data_file("case.siz", test_file_with_address_words(c.address_words));
            if (SizingModifiedFlag::is_raised())
                backend().answer_message_box(platform::IDNO);
            backend().answer_file_dialog(working.text() + "case.siz");
            EXPECT_TRUE(menu(file_open));
            EXPECT_TRUE(menu(report_preview));
            ZavoPrintPreviewControl& edit = window()->edit_box();
            EXPECT_NE(preview_text().find("\r\nPage 2\r\nCalibration Page"), std::string::npos);
            if (c.line_ends > 0)
                type_line_ends_in_report(edit, c.line_ends);
            const std::string edited = preview_text();
            backend().set_printer(c.printer);
            backend().answer_print_dialog(true);
            driver::click(window()->print_button());
            const std::string path = working.text() + "case.rtf";
            backend().answer_file_dialog(path);
            driver::click(window()->middle_button());
            saved.push_back(read_file(path));
            EXPECT_EQ(preview_text(), edited);
            EXPECT_EQ(edit.can_undo(), c.line_ends > 0);
            driver::click(window()->close_button());
        });
    }
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(backend().print_jobs().size(), std::size(cases));
    ASSERT_EQ(saved.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const PrintJob& job = backend().print_jobs()[i];
        std::size_t page = 0;
        while (page < job.pages.size() && job.pages[page].text().find("Calibration Page") == std::string::npos)
            ++page;
        ASSERT_LT(page, job.pages.size());
        const std::string text = job.pages[page].text();
        EXPECT_EQ(text.rfind("Page " + std::to_string(page + 1) + "\nCalibration Page", 0), 0u) << text.substr(0, 80);
        EXPECT_EQ(static_cast<int>(page) + 1, cases[i].printed);
        EXPECT_EQ(rtf_calibration_page_number(saved[i]), cases[i].saved);
    }
}

TEST_F(ReportPreviewTest, AnAbsentOrDamagedLogoIsLeftOutSilently)
{
    then([this] {
        const int mode = application().main_window_report().current_display_mode();
        // Gone after start-up, which wants it among the data files.
        remove_data_file("zavologo.bmp");
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        ASSERT_NO_FATAL_FAILURE(expect_report_printed(0));

        const std::string logo = source_data_file("zavologo.bmp");
        ASSERT_GT(logo.size(), 100u);
        write_data_file("zavologo.bmp", logo.substr(0, logo.size() / 2));
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        ASSERT_NO_FATAL_FAILURE(expect_report_printed(0));
        EXPECT_TRUE(error_descriptions().empty());
        EXPECT_EQ(application().main_window_report().current_display_mode(), mode);
        EXPECT_TRUE(box_texts().empty());
    });
    run();
}

// A page the printer fails, in any print, ends the job aborted, not finished, and is told with
// the box a print that fails to start shows, with one error-log entry; the header words are back
// in the preview.
TEST_F(ReportPreviewTest, APageThePrinterFailsIsToldInEveryPrint)
{
    then([this] {
        EXPECT_TRUE(menu(report_preview));
        const std::string shown = preview_text();
        backend().set_failing_printer_page(2);
        backend().answer_print_dialog(true);
        driver::click(window()->print_button());
        ASSERT_EQ(backend().print_jobs().size(), 1u);
        EXPECT_TRUE(last_job().aborted);
        EXPECT_FALSE(last_job().ended);
        EXPECT_EQ(last_job().pages.size(), 1u);
        EXPECT_EQ(preview_text(), shown);
        backend().answer_print_dialog(platform::PrintSetup{"Office|Annex", "", platform::PrintPaper::a4, 1});
        EXPECT_TRUE(menu(report_print));
        backend().set_failing_printer_page(1);
        backend().answer_print_dialog(platform::PrintSetup{"", "screen.ps", platform::PrintPaper::a4, 1});
        EXPECT_TRUE(menu(file_print_screen));
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    const std::string file = working.path().string() + "/UNTITLED.ps";
    const std::string screen = std::filesystem::current_path().string() + "/screen.ps";
    expect_prints_failed({file + " could not be saved: The print job failed on page 2.",
        "Office|Annex could not be printed to: The print job failed on page 2.",
        screen + " could not be saved: The print job failed on page 1."});
}

TEST_F(ReportPreviewTest, SaveWritesTheReportAsRtfWhereChosenAndANameAloneInTheDialogsFolder)
{
    TemporaryDirectory elsewhere;
    then([this, &elsewhere] {
        const std::filesystem::path chosen = elsewhere.path() / "site7.rtf";
        backend().answer_file_dialog(chosen.string());
        EXPECT_TRUE(menu(report_save_rtf));
        const std::string rtf = read_file(chosen);
        EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
        EXPECT_NE(rtf.find("RAZIZOVORE"), std::string::npos);
        EXPECT_NE(rtf.find("ZAVO"), std::string::npos);
        EXPECT_NE(rtf.find("\\margl720\\margr720\\margt720\\margb720"), std::string::npos);
        ASSERT_FALSE(box_texts().empty());
        EXPECT_EQ(box_texts().back(), "The KORVANDE Report has been saved to " + chosen.string() + ".");
        EXPECT_EQ(backend().message_boxes().back().title, "Saved to RTF File");
        // The menu save keeps the window, hidden, with the caption of a save.
        ASSERT_NE(window(), nullptr);
        EXPECT_FALSE(window()->is_visible());
        EXPECT_EQ(window()->text(), "Print Preview - Saved");

        // From the preview's own button: the text as edited, not rebuilt; a key restores the caption.
        EXPECT_TRUE(menu(report_preview));
        window()->edit_box().select(0, 0);
        window()->edit_box().replace_selection("Edited ");
        backend().answer_file_dialog("plain");
        driver::click(window()->middle_button());
        // The untitled sizing has no folder: the dialog opened where the last file was chosen.
        const std::filesystem::path plain = elsewhere.path() / "plain.rtf";
        const std::string saved = read_file(plain);
        EXPECT_NE(saved.find("Edited "), std::string::npos);
        ASSERT_FALSE(box_texts().empty());
        EXPECT_EQ(box_texts().back(), "The KORVANDE Report has been saved to " + plain.string() + ".");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(application().data_path()) / "korvande.rtf"));
        EXPECT_EQ(window()->text(), "Print Preview - Saved");
        window()->edit_box().set_focus();
        driver::press(platform::VK_RIGHT);
        EXPECT_EQ(window()->text(), "Print Preview");
        EXPECT_TRUE(error_descriptions().empty());
    });
    run();
    ASSERT_EQ(backend().file_dialogs().size(), 2u);
    EXPECT_EQ(backend().file_dialogs()[0].request.initial_directory, working.text());
    EXPECT_EQ(backend().file_dialogs()[0].request.initial_file_name, "UNTITLED.rtf");
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_directory, elsewhere.text());
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_file_name, "UNTITLED.rtf");
}

// The RTF dialog opens in the sizing's folder with the sizing's name; the box names the file saved
// in the program's text, whatever bytes its folder's name has.
TEST_F(ReportPreviewTest, TheRtfDialogProposesTheSizingsNameAndTheBoxShowsTheSavedPath)
{
    const std::filesystem::path folder = working.path() / "Z\xC3\xBCrich";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(working.path() / KorvandeApplication::test_file_name, folder / "air.siz");
    then([this, folder] {
        backend().answer_file_dialog((folder / "air.siz").string());
        EXPECT_TRUE(menu(file_open));
        backend().answer_file_dialog((folder / "air.rtf").string());
        EXPECT_TRUE(menu(report_save_rtf));
        ASSERT_FALSE(box_texts().empty());
        EXPECT_EQ(box_texts().back(), "The KORVANDE Report has been saved to " + working.text() + "Z\xFCrich/air.rtf.");
    });
    run();
    ASSERT_EQ(backend().file_dialogs().size(), 2u);
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_directory, folder.string() + "/");
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_file_name, "air.rtf");
    EXPECT_TRUE(std::filesystem::exists(folder / "air.rtf"));
}

// The caption says "Saved" only after a save that succeeded: a cancelled or failed save leaves it
// as it was, and a report built anew is not the one saved.
TEST_F(ReportPreviewTest, TheCaptionTellsOfASaveThatSucceeded)
{
    TemporaryDirectory elsewhere;
    const std::string good = (elsewhere.path() / "site7.rtf").string();
    const std::string bad = (elsewhere.path() / "missing" / "site7.rtf").string();
    then([&, this] {
        EXPECT_TRUE(menu(report_preview));
        struct Step {
            std::optional<std::string> answer;  // none: cancelled
            const char* caption;
        };
        const Step steps[] = {{std::nullopt, "Print Preview"}, {bad, "Print Preview"}, {good, "Print Preview - Saved"},
            {std::nullopt, "Print Preview - Saved"}, {bad, "Print Preview - Saved"}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.answer.value_or("cancelled"));
            backend().answer_file_dialog(step.answer);
            driver::click(window()->middle_button());
            EXPECT_EQ(window()->text(), step.caption);
        }
        // Previewed again: the report is built anew.
        EXPECT_TRUE(menu(report_preview));
        EXPECT_EQ(window()->text(), "Print Preview");
        // Saved from the menu, then previewed: the same.
        backend().answer_file_dialog(good);
        EXPECT_TRUE(menu(report_save_rtf));
        EXPECT_EQ(window()->text(), "Print Preview - Saved");
        EXPECT_TRUE(menu(report_preview));
        EXPECT_EQ(window()->text(), "Print Preview");
    });
    run();
}

// A save that fails is told in a box over the preview, with the file and the reason, besides its
// error-log entry. The file is replaced whole or not at all: a read-only report, replaced after the
// question, stays as it was. A file in a folder that is not there is refused by the dialog.
TEST_F(ReportPreviewTest, AFileThatCannotBeWrittenIsToldAndTheOldFileKept)
{
    TemporaryDirectory elsewhere;
    const std::string missing = (elsewhere.path() / "missing" / "site7.rtf").string();
    const std::string locked = elsewhere.write("locked.rtf", "{\\rtf1 old}");
    std::filesystem::permissions(locked, std::filesystem::perms(0444));
    then([this, missing, locked] {
        EXPECT_TRUE(menu(report_preview));
        window()->edit_box().set_focus();
        for (const std::string& path : {missing, locked}) {
            backend().answer_file_dialog(path);
            driver::click(window()->middle_button());
        }
        EXPECT_EQ(window()->text(), "Print Preview");
    });
    run();
    EXPECT_EQ(box_texts(),
        (std::vector<std::string>{missing + "\nThe folder does not exist.",
            "locked.rtf already exists.\nDo you want to replace it?",
            locked + " could not be saved: The file is read-only."}));
    const std::string titles[] = {"Save As", "Confirm Save As", "File Error"};
    ASSERT_EQ(backend().message_boxes().size(), std::size(titles));
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        EXPECT_EQ(backend().message_boxes()[i].title, titles[i]);
        EXPECT_EQ(backend().message_boxes()[i].owner_text, "Print Preview");
    }
    EXPECT_EQ(error_descriptions(),
        std::vector<std::string>{"Error attempting to save the KORVANDE Report to an RTF (Rich Text Format) file"});
    EXPECT_EQ(read_file(locked), "{\\rtf1 old}");
}

// A print that does not reach its file or printer is told in a box naming it and the system's
// reason, as a failed save is, with an error-log entry; the sizing, the main window and the
// preview stay as they were, and the program is not restarted. The print file is proposed beside
// the sizing, under its name.
TEST_F(ReportPreviewTest, AFailedPrintIsToldAndChangesNothing)
{
    std::string title;
    then([this, &title] {
        title = main_window().text();
        backend().set_print_failure("No space left on device");
        // Report > Print Report, then the preview's Print, to a printer.
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        EXPECT_EQ(window(), nullptr) << "the preview made for the print goes with it";
        EXPECT_TRUE(menu(report_preview));
        backend().answer_print_dialog(platform::PrintSetup{"Office|Annex", "", platform::PrintPaper::a4, 1});
        backend().set_print_failure("lp: The printer or class does not exist.");
        driver::click(window()->print_button());
    });
    then([this, &title] {
        EXPECT_EQ(starter().restart_count(), 0);
        EXPECT_EQ(main_window().text(), title);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->text(), "Print Preview");
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    const std::string proposed = working.path().string() + "/UNTITLED.ps";
    ASSERT_FALSE(backend().print_dialogs().empty());
    EXPECT_EQ(backend().print_dialogs()[0].setup.file, proposed);
    expect_prints_failed({proposed + " could not be saved: No space left on device.",
        "Office|Annex could not be printed to: lp: The printer or class does not exist."});
}

// A printer whose spooler never takes the job: the program waits with the wait box over the
// preview, repainting meanwhile. Cancel gives the job up with nothing told and nothing changed;
// left alone, the wait ends at the spooler's time limit with a box for printing that names the
// printer and says that lp did not answer.
TEST_F(ReportPreviewTest, APrinterWhoseSpoolerDoesNotAnswerCanBeGivenUpOrIsToldAtTheLimit)
{
    std::string shown;
    then([&] {
        EXPECT_TRUE(menu(report_preview));
        shown = preview_text();
        backend().set_silent_spooler(true);
        backend().answer_print_dialog(platform::PrintSetup{"Office|Annex", "", platform::PrintPaper::a4, 1});
        driver::click(window()->print_button());
    });
    // The steps that follow run while the wait box shows.
    then([&] {
        EXPECT_TRUE(backend().wait_box_shown());
        ASSERT_FALSE(backend().wait_boxes().empty());
        EXPECT_EQ(backend().wait_boxes().back().owner, window());
        EXPECT_EQ(backend().wait_boxes().back().text, "Sending the job to Office|Annex...");
        // The header's words are back in the preview while the job is handed over.
        EXPECT_EQ(preview_text(), shown);
        window()->edit_box().invalidate();
        EXPECT_TRUE(window()->edit_box().needs_paint());
    });
    then([&] {
        EXPECT_TRUE(backend().wait_box_shown());
        EXPECT_FALSE(window()->edit_box().needs_paint()) << "the preview repainted";
        backend().give_up_wait();
    });
    then([&] {
        EXPECT_FALSE(backend().wait_box_shown());
        EXPECT_TRUE(backend().message_boxes().empty()) << "a job given up is not told";
        EXPECT_TRUE(error_descriptions().empty());
        // Once more, left alone until the time limit.
        backend().answer_print_dialog(platform::PrintSetup{"Office|Annex", "", platform::PrintPaper::a4, 1});
        driver::click(window()->print_button());
    });
    then([&] {
        EXPECT_TRUE(backend().wait_box_shown());
        backend().pass_time(platform::spooler_time_limit);
    });
    then([&] {
        EXPECT_FALSE(backend().wait_box_shown());
        EXPECT_EQ(starter().restart_count(), 0);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(preview_text(), shown);
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(backend().wait_boxes().size(), 2u);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Office|Annex could not be printed to: lp did not answer."});
    ASSERT_EQ(backend().message_boxes().size(), 1u);
    EXPECT_EQ(backend().message_boxes()[0].title, "Print Error");
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Error attempting to print"});
    ASSERT_EQ(backend().print_jobs().size(), 2u);
    for (const auto& job : backend().print_jobs())
        EXPECT_TRUE(job.aborted);
}

}  // namespace
}  // namespace korvande::test_support
