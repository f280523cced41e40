#include "program_fixture.h"

#include <X11/keysym.h>

#include <string>

#include "ui/screens/code_buildup_window.h"
#include "ui/screens/meter_type_window.h"

namespace screen_test {
namespace {

using platform::Window;

constexpr Pixel white{255, 255, 255};

// The white cells of the pixels of a screen rectangle.
int white_pixels(const Image& screen, const platform::Rect& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            count += screen.at(x, y) == white ? 1 : 0;
    }
    return count;
}

// The grids of the Meter Type screen show their rows alone, not the spare row below them: the
// conditions grid ends above the model grid, and a model grid of all eight rows (an in-line
// vortex for air) leaves its footnote below it whole.
TEST_F(ProgramOnScreen, TheMeterTypeGridsCoverNeitherEachOtherNorTheFootnote)
{
    write_file(data_directory() + "/default.siz", test_file_with("METER   ,", "In-Line Vortex"));

    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Window > Application Input", [&] { alt_key(XK_w); });
    robot().act("", [&] { press_key(display(), XK_a); });
    robot().wait_until("Application Input on the screen", [&] { return on_screen(shown_popup("Application Input")); });
    robot().act("Next: Meter Type", [&] { click_button(*shown_popup("Application Input"), "Meter Type"); });
    robot().wait_until("Meter Type on the screen", [&] { return on_screen(shown_popup("Meter Type")); });
    robot().act("the grids and the footnote as the screen shows them", [&] {
        auto& screen_window = dynamic_cast<korvande::MeterTypeWindow&>(*shown_popup("Meter Type"));
        screenshot("meter_type_footnote", screen_window);
        const Image screen = grab_screen(display());
        ASSERT_NE(screen_window.models_list(), nullptr);
        const korvande::MultiColumnList& models = *screen_window.models_list();
        EXPECT_EQ(models.rows_per_column(), 9) << "eight rows and the spare one";
        const korvande::MultiColumnList& conditions = screen_window.flow_info_list();
        const Window& footnote = screen_window.footnote_label();
        ASSERT_TRUE(footnote.is_visible());
        EXPECT_EQ(footnote.text().rfind("Max Delta P is at maximum flow rate: ", 0), 0u) << footnote.text();

        // Between the conditions' last row and the model grid: the window's grey, no white.
        const platform::Rect conditions_rect = screen_rect(conditions);
        const platform::Rect models_rect = screen_rect(models);
        const int conditions_end = conditions_rect.top + conditions.cell_height() * 7;
        EXPECT_EQ(white_pixels(screen,
                      {conditions_rect.left + 1, conditions_end + 1, conditions_rect.right - 1, models_rect.top}),
            0);
        // The footnote's line: its text on grey, no white of the grid over it.
        const platform::Rect note = screen_rect(footnote);
        EXPECT_GT(note.top, models_rect.top + models.cell_height() * 8);
        EXPECT_EQ(white_pixels(screen, {models_rect.left, note.top, models_rect.right, note.bottom}), 0);
        int dark = 0;
        for (int y = note.top; y < note.bottom; ++y) {
            for (int x = note.left; x < note.left + 300; ++x)
                dark += screen.at(x, y).red < 100 ? 1 : 0;
        }
        EXPECT_GT(dark, 100) << "the footnote's text";
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// A list whose blank first entry stands for "nothing chosen" selects that entry: the Model row of
// an insertion vortex's order code, shown for the first time, marks it when its list opens.
TEST_F(ProgramOnScreen, ADropDownListSelectsItsBlankFirstEntry)
{
    write_file(data_directory() + "/default.siz", test_file_with("METER   ,", "Insertion Vortex"));
    const auto model = [] {
        return &dynamic_cast<korvande::CodeBuildupWindow&>(*shown_popup("Order Code Buildup")).control_group(1);
    };
    // Whether an open list draws its entry in the colour of the selection.
    const auto marked = [&](const korvande::DropDownBox& list, int entry) {
        const Image screen = grab_screen(display());
        const platform::Rect client = client_screen_rect(*shown_popup("Order Code Buildup"));
        const platform::Rect row = list.entry_rect(entry);
        int dark_blue = 0;
        for (int y = client.top + row.top; y < client.top + row.bottom; ++y) {
            for (int x = client.left + row.left; x < client.left + row.right; ++x) {
                const Pixel p = screen.at(x, y);
                dark_blue += p.blue > 100 && p.red < 60 && p.green < 60 ? 1 : 0;
            }
        }
        return dark_blue > row.width() * row.height() / 2;
    };

    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    show_from_window_menu(XK_a, "Application Input");
    show_from_window_menu(XK_m, "Meter Type");
    show_from_window_menu(XK_o, "Order Code Buildup");
    robot().act("the Model row, and F4", [&] {
        EXPECT_EQ(model()->label().text(), "Model");
        korvande::DropDownBox& list = model()->drop_down();
        ASSERT_TRUE(list.has_blank_first_item());
        EXPECT_EQ(list.selection(), 0);
        EXPECT_EQ(list.selected_item(), 0);
        EXPECT_TRUE(list.has_focus());
        press_key(display(), XK_F4);
    });
    robot().wait_until("the list open", [&] { return model()->drop_down().dropped(); });
    robot().act("the blank entry marked", [&] {
        const korvande::DropDownBox& list = model()->drop_down();
        screenshot("blank_first_entry_selected", *shown_popup("Order Code Buildup"));
        EXPECT_EQ(list.highlight(), 0);
        EXPECT_TRUE(marked(list, 0));
        EXPECT_FALSE(marked(list, 1));
        press_key(display(), XK_Escape);
    });
    robot().wait_until("the list closed", [&] { return !model()->drop_down().dropped(); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
