#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/frame_window.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/window_system.h"
#include "platform/fltk/print_panel.h"
#include "platform/printing/cairo_print_surface.h"
#include "platform/printing/spooler.h"
#include "printed_pages.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"

namespace screen_test {
namespace {

using platform::Window;

// The pop-ups' "menu colour" background.
constexpr Pixel grey_background{212, 208, 200};

// The printed report (the example sizing: a calibration page after the first) as ghostscript
// reads it: the pages in the faces and at the widths the layout measured, so no word runs into
// the next; the logo on the first page only, at its place, interpolated.
void expect_printed_as_laid_out(const std::string& postscript, const std::string& folder)
{
    ASSERT_TRUE(read_file(postscript).starts_with("%!PS"));
    const PrintedPages printed = read_printed(postscript, folder);
    ASSERT_TRUE(printed.read) << "ghostscript and poppler read the printed file";
    EXPECT_EQ(printed.page_count, 2);
    ASSERT_FALSE(printed.words.empty());

    // On every line each word ends before the next begins.
    const std::vector<PrintedWord>& words = printed.words;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::vector<PrintedWord> line = line_of(words, i);
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            EXPECT_LE(line[k].x_max, line[k + 1].x_min + 0.01)
                << "\"" << line[k].text << "\" runs into \"" << line[k + 1].text << "\" on page " << line[k].page;
        }
    }
    const auto find_word = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const PrintedWord& w) { return w.text == text; });
    };
    const auto next_on_line = [&](std::vector<PrintedWord>::const_iterator it) -> std::optional<PrintedWord> {
        const std::vector<PrintedWord> line = line_of(words, static_cast<std::size_t>(it - words.begin()));
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            if (line[k].x_min == it->x_min && line[k].text == it->text)
                return line[k + 1];
        }
        return std::nullopt;
    };
    // Labels and their values are words of their own, the values after them.
    for (const auto& [label, value] : std::vector<std::pair<std::string, std::string>>{
             {"#:", "260315"}, {"Printed:", ""}, {"Ord.:", "NCW-4471"}, {"Contact:", "Dana"}}) {
        SCOPED_TRACE(label);
        const auto it = find_word(label);
        ASSERT_NE(it, words.end());
        const std::optional<PrintedWord> next = next_on_line(it);
        ASSERT_TRUE(next) << "a value follows";
        EXPECT_LT(it->x_max, next->x_min);
        if (!value.empty()) {
            EXPECT_EQ(next->text, value);
        }
    }
    // A hyphen reads back as a hyphen: order codes and phone numbers copy as they are.
    for (const std::string hyphenated :
        {"RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T", "614-555-0142", "513-555-0177", "FT-2204"}) {
        EXPECT_NE(find_word(hyphenated), words.end()) << hyphenated << " in\n" << printed.text;
    }
    EXPECT_EQ(printed.text.find("\xE2\x88\x92"), std::string::npos) << "no minus sign";
    // Headings stand in the middle between the page's margins.
    const double middle
        = (korvande::PluvRichEdit::page_margin_twips / 20.0 + platform::printing::CairoPrintSurface::a4.width
              - korvande::PluvRichEdit::page_margin_twips / 20.0)
        / 2;
    for (const std::string heading : {"Customer", "Application"}) {
        const auto it = find_word(heading);
        ASSERT_NE(it, words.end()) << heading;
        const std::optional<PrintedWord> second = next_on_line(it);
        ASSERT_TRUE(second) << heading;
        EXPECT_EQ(second->text, "Information");
        EXPECT_NEAR((it->x_min + second->x_max) / 2, middle, 1.5) << heading;
    }

    // The logo: on the first page alone, one pixel to the point, smoothed when scaled.
    const platform::Bitmap logo = platform::Bitmap::read_file(folder + "/zavologo.bmp");
    ASSERT_EQ(printed.images.size(), 1u);
    EXPECT_EQ(printed.images[0].page, 1);
    EXPECT_EQ(printed.images[0].width, logo.width());
    EXPECT_EQ(printed.images[0].height, logo.height());
    EXPECT_TRUE(printed.images[0].interpolated);
    // ...and where the report puts it: the page shows the logo's own greys there.
    const GreyPage& page = printed.first_page;
    ASSERT_GE(page.width, korvande::ReportPreview::logo_x + logo.width());
    ASSERT_GE(page.height, korvande::ReportPreview::logo_y + logo.height());
    double difference = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const platform::Colour c = logo.pixel(x, y);
            const double grey = 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue;
            difference
                += std::abs(grey - page.at(korvande::ReportPreview::logo_x + x, korvande::ReportPreview::logo_y + y));
        }
    }
    EXPECT_LT(difference / (logo.width() * logo.height()), 12.0) << "mean grey difference";
}

TEST_F(ProgramOnScreen, ReportPreviewShowsItsControlsAndPrintsItsPagesAsLaidOut)
{
    // A real sizing, read at start and previewed at once: the report calculates it itself.
    std::filesystem::copy_file(data_directory() + "/air_insertion_turbine.siz", data_directory() + "/default.siz",
        std::filesystem::copy_options::overwrite_existing);
    const std::string preview_title = korvande::PreviewReportWindow::title;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview on the screen", [&] { return on_screen(shown_popup(preview_title)); });
    robot().act("the preview as the screen shows it", [&] {
        const Window& preview = *shown_popup(preview_title);
        const WindowGeometry g = geometry(preview);
        EXPECT_EQ(g.x, preview.x());
        EXPECT_EQ(g.y, preview.y());
        EXPECT_EQ(g.width, preview.width());
        EXPECT_EQ(g.height, preview.height());
        EXPECT_EQ(title(preview), preview_title);
        screenshot("report_preview", preview);
        const Image screen = grab_screen(display());
        int checked = 0;
        const std::vector<platform::Rect> boxes = boxed_rects(preview);
        for (const Window* control : controls_of(preview)) {
            if (expect_outline_at(screen, screen_rect(*control), *control, grey_background, boxes))
                ++checked;
        }
        EXPECT_EQ(checked, 4) << "the text and its three buttons";
    });
    robot().act("a click on Print", [&] { click_button(*shown_popup(preview_title), "Print"); });
    robot().wait_until("the printed file",
        [&] { return std::filesystem::exists(print_file()) && std::filesystem::file_size(print_file()) > 0; });
    robot().act("the preview's Close", [&] { click_button(*shown_popup(preview_title), "Close"); });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
    expect_printed_as_laid_out(print_file(), data_directory());
}

// The print dialog as a user meets it: with no printer to choose, the PostScript file; the name
// typed into it is where the whole report goes.
TEST_F(ProgramOnScreen, ThePrintDialogPrintsTheReportIntoTheFileNamedInIt)
{
    if (!platform::printing::query_printers().queues.empty())
        GTEST_SKIP() << "this machine has printers: the dialog would offer one of them first";
    backend().clear_print_file();
    std::filesystem::copy_file(data_directory() + "/air_insertion_turbine.siz", data_directory() + "/default.siz",
        std::filesystem::copy_options::overwrite_existing);
    const std::string preview_title = korvande::PreviewReportWindow::title;
    const std::string target = data_directory() + "/chosen.ps";
    const auto print_dialog = []() -> Fl_Window* {
        Fl_Window* dialog = Fl::modal();
        return dialog != nullptr && dialog->shown() && dialog->label() != nullptr
                && std::string(dialog->label()) == platform::fltk::PrintPanel::title
            ? dialog
            : nullptr;
    };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview on the screen", [&] { return on_screen(shown_popup(preview_title)); });
    robot().act("a click on Print", [&] { click_button(*shown_popup(preview_title), "Print"); });
    robot().wait_until("the print dialog with the keyboard", [&] {
        Fl_Window* dialog = print_dialog();
        return dialog != nullptr
            && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
    });
    robot().act("the file's name typed over the one proposed", [&] {
        press_key_with_control(display(), XK_a);
        type_text(display(), target);
    });
    robot().act("Enter", [&] { press_key(display(), XK_Return); });
    robot().wait_until("the dialog gone and the file printed", [&] {
        return print_dialog() == nullptr && std::filesystem::exists(target) && std::filesystem::file_size(target) > 0;
    });
    robot().act("the preview's Close", [&] { click_button(*shown_popup(preview_title), "Close"); });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
    EXPECT_FALSE(std::filesystem::exists(print_file())) << "the tests' own print file is not used";
    const PrintedPages printed = read_printed(target, data_directory());
    ASSERT_TRUE(printed.read);
    EXPECT_EQ(printed.page_count, 2);
    EXPECT_NE(printed.text.find("Customer Information"), std::string::npos);
}

// The RTF the preview saves is the same bytes on the screen as under the test backend: the
// report measures its fonts alike on both, so its columns take the same tabs.
TEST_F(ProgramOnScreen, TheReportSavesTheSameRtfOnTheScreenAsUnderTheTestBackend)
{
    // The configuration's test mode opens the example sizing, an insertion turbine with its
    // calibration page, and calculates it.
    write_file(data_directory() + "/CONFIG.TXT", "PACKAGE: In-House\r\nMODE: Test\r\n");
    const auto saved_rtf = [] {
        auto* window = dynamic_cast<korvande::PreviewReportWindow*>(shown_popup(korvande::PreviewReportWindow::title));
        return window == nullptr ? std::string() : window->edit_box().rtf(korvande::PluvRichEdit::printed_page);
    };

    // First under the test backend: the program, Report > Preview Report, the preview's text.
    platform::headless::HeadlessBackend& headless = platform::headless::install_headless_backend();
    std::string under_test_backend;
    {
        korvande::KorvandeScreenViews screens;
        korvande::StartupOptions options;
        options.screens = &screens;
        options.working_directory = data_directory();
        options.default_data_directory = data_directory() + "/";
        options.make_report
            = [](korvande::KorvandeApplication& application) -> std::unique_ptr<korvande::ReportCommands> {
            return std::make_unique<korvande::ReportPreview>(application);
        };
        headless.queue_input([] {
            auto* main = dynamic_cast<platform::FrameWindow*>(platform::window_system().main_window());
            ASSERT_NE(main, nullptr);
            EXPECT_TRUE(
                platform::headless::driver::choose_menu(*main, korvande::menu_option_constants::report_preview));
        });
        headless.queue_input([&] { under_test_backend = saved_rtf(); });
        korvande::ZavoStarter starter(std::move(options));
        starter.make();
        EXPECT_EQ(headless.pending_input(), 0u) << "steps left unrun";
    }
    reset_program_state();
    ASSERT_NE(under_test_backend.find("Calibration Page"), std::string::npos) << under_test_backend.substr(0, 200);

    // Then the same on the screen, on a fresh on-screen backend.
    OnScreen::SetUp();
    std::string screen_rtf;
    robot().wait_until("the calibration screen", [&] { return on_screen(shown_popup("Calibration Info")); });
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until(
        "the preview on the screen", [&] { return on_screen(shown_popup(korvande::PreviewReportWindow::title)); });
    robot().act("the report as the preview would save it", [&] { screen_rtf = saved_rtf(); });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().if_still_running("No to the question to save", [&] {
        if (Fl::modal() == nullptr || !Fl::modal()->shown())
            return false;
        press_key(display(), XK_n);
        return true;
    });
    EXPECT_EQ(run_program(), 0);

    EXPECT_EQ(screen_rtf, under_test_backend);
}

// Dark pixels (text, the caret) in a rectangle of the screen.
int dark_pixels(const Image& screen, const platform::Rect& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const Pixel p = screen.at(x, y);
            count += p.red + p.green + p.blue < 3 * 128 ? 1 : 0;
        }
    }
    return count;
}

// The report is longer than the preview: Ctrl+End shows its last line, and what is typed there
// shows on the screen.
TEST_F(ProgramOnScreen, ThePreviewScrollsToTheReportsLastLineWhereTypedTextShows)
{
    const std::string preview_title = korvande::PreviewReportWindow::title;
    const auto edit = [&]() -> korvande::ZavoPrintPreviewControl& {
        return dynamic_cast<korvande::PreviewReportWindow&>(*shown_popup(preview_title)).edit_box();
    };
    // The caret's line on the screen, from the text's left edge to the right of the caret.
    const auto caret_line = [&] {
        const platform::Rect control = screen_rect(edit());
        const platform::Rect caret = edit().caret_rect();
        const int left = control.left + edit().formatting_rect().left;
        return platform::Rect{
            left, control.top + caret.top, control.left + caret.right + 1, control.top + caret.bottom};
    };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview on the screen", [&] { return on_screen(shown_popup(preview_title)); });
    robot().act("a click into the text", [&] {
        EXPECT_EQ(edit().first_visible_line(), 0);
        EXPECT_GT(edit().vertical_scroll_bar().maximum, 0) << "the report is longer than the view";
        const platform::Rect r = screen_rect(edit());
        click(display(), r.left + 40, r.top + 40);
    });
    robot().act("Ctrl+End", [&] {
        EXPECT_TRUE(edit().has_focus());
        press_key_with_control(display(), XK_End);
    });
    int blank_line = 0;
    robot().act("typing at the end", [&] {
        EXPECT_TRUE(edit().has_focus()) << "Ctrl+End stays in the text";
        EXPECT_EQ(edit().caret(), edit().length());
        EXPECT_EQ(edit().first_visible_line(), edit().vertical_scroll_bar().maximum);
        ASSERT_FALSE(edit().caret_rect().is_empty()) << "the caret's line is in the view";
        screenshot("report_preview_end", *shown_popup(preview_title));
        // The report ends with a line break: its last line holds the caret alone.
        blank_line = dark_pixels(grab_screen(display()), caret_line());
        EXPECT_GT(blank_line, 0) << "the caret is drawn";
        type_text(display(), "Checked");
    });
    robot().wait_until("the typed text in the preview", [&] { return edit().text().ends_with("Checked"); });
    robot().act("the typed text on the screen", [&] {
        EXPECT_EQ(edit().first_visible_line(), edit().vertical_scroll_bar().maximum);
        screenshot("report_preview_typed", *shown_popup(preview_title));
        EXPECT_GT(dark_pixels(grab_screen(display()), caret_line()), blank_line + 20) << "the text is drawn";
        click_button(*shown_popup(preview_title), "Close");
    });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
