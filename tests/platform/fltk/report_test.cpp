#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "program_fixture.h"
#include "ui/shell/preview_report_window.h"

namespace screen_test {
namespace {

using platform::Window;

// The pop-ups' "menu colour" background.
constexpr Pixel grey_background{212, 208, 200};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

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

}  // namespace
}  // namespace screen_test
