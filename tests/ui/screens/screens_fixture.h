#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/notifications_list.h"
#include "platform/headless/driver.h"
#include "sizing/meters/meter_type.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/label.h"
#include "ui/controls/pluv_check_box.h"
#include "ui/controls/text_box.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/screens/screen_reading.h"
#include "ui/shell/command_button.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {

// A sizing file's text with the first line that starts with each keyword (after the first line)
// replaced; an empty text drops the line. A keyword given with its blanks ("FLUID ") is told from
// a longer one ("FLUIDNAM").
inline std::string with_lines_replaced(
    std::string text, const std::vector<std::pair<std::string, std::string>>& replacements)
{
    for (const auto& [keyword, replacement] : replacements) {
        const std::size_t at = text.find("\n" + keyword) + 1;
        EXPECT_NE(at, 0u) << keyword;
        if (at != 0u)
            text.replace(at, text.find('\n', at) + 1 - at, replacement.empty() ? "" : replacement + "\r\n");
    }
    return text;
}

// One control of a screen as the user sees it: its kind, its caption (labels, buttons and check
// boxes; boxes leave it empty), its place and size.
struct Placed {
    std::string kind;  // "label", "box", "upper", "right", "drop", "check", "button"
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placed&) const = default;
    friend void PrintTo(const Placed& p, std::ostream* os)
    {
        *os << p.kind << " \"" << p.text << "\" (" << p.x << ", " << p.y << ") " << p.width << "x" << p.height;
    }
};

// Rows of the 28-pixel grid: labels at 28 r - 10, 20 high and 15 pixels per character; boxes at
// 28 r - 13, 25 high.
inline Placed label_at(const std::string& text, int x, int row)
{
    return {"label", text, x, 28 * row - 10, 15 * static_cast<int>(text.size()), 20};
}
inline Placed box_at(const std::string& kind, int x, int row, int width)
{
    return {kind, "", x, 28 * row - 13, width, 25};
}

inline Placed placed(platform::Window& control)
{
    Placed p{"", "", control.x(), control.y(), control.width(), control.height()};
    if (dynamic_cast<Label*>(&control) != nullptr) {
        p.kind = "label";
        p.text = control.text();
    } else if (dynamic_cast<TextBoxUpperCase*>(&control) != nullptr) {
        p.kind = "upper";
    } else if (dynamic_cast<TextBoxRightJustify*>(&control) != nullptr) {
        p.kind = "right";
    } else if (dynamic_cast<TextBox*>(&control) != nullptr) {
        p.kind = "box";
    } else if (dynamic_cast<DropDownBox*>(&control) != nullptr) {
        p.kind = "drop";
    } else if (dynamic_cast<PluvCheckBox*>(&control) != nullptr) {
        p.kind = "check";
        p.text = control.text();
    } else if (dynamic_cast<CommandButton*>(&control) != nullptr) {
        p.kind = "button";
        p.text = control.text();
    }
    return p;
}

// The window's own controls in creation order (the keyboard's order), without the Back, Next and
// Close block.
inline std::vector<Placed> layout(platform::Window& window)
{
    std::vector<Placed> found;
    for (platform::Window* child : window.children()) {
        auto* button = dynamic_cast<CommandButton*>(child);
        if (button != nullptr && button->block() != nullptr)
            continue;
        found.push_back(placed(*child));
    }
    return found;
}

// The program with its real screens.
class ScreensTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        options.screens = &views;
    }
    void TearDown() override
    {
        // The meter types' lists outlive the run: their windows go with it.
        MeterType::compatibility_exceptions().close_window();
        MeterType::meter_type_notes().close_window();
        ShellTest::TearDown();
    }

    // The window kept for screen 1 to 5.
    template <class W>
    W& screen(int index)
    {
        auto* window = dynamic_cast<W*>(state_manager().saved_window(index).get());
        if (window == nullptr)
            throw std::runtime_error("no window kept for screen " + std::to_string(index));
        return *window;
    }

    std::string air_file() const { return working.text() + KorvandeApplication::test_file_name; }
    // Discards the sizing shown when it was changed.
    void open_file(const std::string& path)
    {
        backend().answer_file_dialog(path);
        menu_discarding(menu_option_constants::file_open);
    }
    void then_exit_discarding()
    {
        then([this] { menu_discarding(menu_option_constants::file_exit); });
    }
    static void enter_text(TextBox& box, std::string_view text) { test_support::enter_text(box, text); }
    platform::Window* focus() const { return platform::window_system().focus(); }

    ReportPreview& preview() { return dynamic_cast<ReportPreview&>(*application().report()); }
    // Report > Preview Report: the text shown; the preview is closed again.
    std::string previewed()
    {
        EXPECT_TRUE(menu(menu_option_constants::report_preview));
        PreviewReportWindow* window = preview().preview_window();
        if (window == nullptr) {
            ADD_FAILURE() << "no preview";
            return {};
        }
        std::string text = window->edit_box().text();
        preview().close_preview();
        return text;
    }

    KorvandeScreenViews views;
};

}  // namespace korvande::test_support
