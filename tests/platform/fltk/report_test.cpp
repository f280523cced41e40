#include <FL/Fl.H>
#include <X11/keysym.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/frame_window.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/window_system.h"
#include "program_fixture.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"

namespace screen_test {
namespace {

using platform::Window;

// The pop-ups' "menu colour" background.
constexpr Pixel grey_background{212, 208, 200};

TEST_F(ProgramOnScreen, ReportPreviewShowsItsControlsAndPrintsPagesWithTheLogo)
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
    // PostScript pages, the first with the logo at its place and size, no other page with it.
    const std::string ps = read_file(print_file());
    ASSERT_TRUE(ps.starts_with("%!PS")) << ps.substr(0, 40);
    std::vector<std::string> pages;
    for (std::size_t at = ps.find("%%Page: "); at != std::string::npos;) {
        const std::size_t next = ps.find("%%Page: ", at + 1);
        pages.push_back(ps.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_GE(pages.size(), 1u);
    const platform::Bitmap logo = platform::Bitmap::read_file(data_directory() + "/zavologo.bmp");
    const std::string w = std::to_string(logo.width());
    const std::string h = std::to_string(logo.height());
    // An image drawn at (x, y): "x y+h w -h w h true CII", then its pixels.
    const std::string logo_image = std::to_string(korvande::ReportPreview::logo_x) + " "
        + std::to_string(korvande::ReportPreview::logo_y + logo.height()) + " " + w + " -" + h + " " + w + " " + h
        + " true CII";
    EXPECT_NE(pages.front().find(logo_image), std::string::npos) << logo_image;
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].find(" CII"), std::string::npos) << "page " << i + 1;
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
        return window == nullptr ? std::string() : window->edit_box().rtf(korvande::PluvRichEdit::page_margin_twips);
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
