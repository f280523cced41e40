#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/frame_window.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/window_system.h"

namespace platform::testing {

// The backend installed now when it is a headless one (a test may have installed another since
// its SetUp); null otherwise.
inline headless::HeadlessBackend* installed_headless_backend()
{
    return window_system().has_backend() ? dynamic_cast<headless::HeadlessBackend*>(&window_system().backend())
                                         : nullptr;
}

// Fails the test when steps queued into the installed headless backend were never run: the
// program ended before them, and the checks they hold were skipped.
inline void expect_every_step_ran()
{
    headless::HeadlessBackend* headless = installed_headless_backend();
    if (headless == nullptr)
        return;
    const std::size_t left = headless->pending_input();
    EXPECT_EQ(left, 0u) << left << " queued step(s) never ran: the program ended before them";
}

// Every test starts with a fresh headless backend; its windows are locals of the test body. A
// step queued for the message loop that never ran fails the test.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { backend_ = &headless::install_headless_backend(); }
    void TearDown() override { expect_every_step_ran(); }
    headless::HeadlessBackend& backend() { return *backend_; }

private:
    headless::HeadlessBackend* backend_ = nullptr;
};

// A text box as the program's screens make them: Tab, Enter and Down move to the next tab
// stop, Shift+Tab and Up to the previous one, and a character arriving after the focus has
// moved away is dropped. on_set_focus selects all its text.
class NavigatingEdit : public Edit {
public:
    NavigatingEdit(Window& parent, int x, int y, std::uint32_t style = Edit::default_style)
        : Edit(parent, x, y, 100, 25, style)
    {
    }

protected:
    Default on_key_down(int key) override
    {
        const bool shift = window_system().shift_down();
        if (key == VK_TAB || key == VK_RETURN || key == VK_DOWN || key == VK_UP) {
            const bool previous = key == VK_UP || (key == VK_TAB && shift);
            if (Window* next = next_tab_item(parent_window(), this, previous))
                next->set_focus();
            return Default::suppress;
        }
        return Default::process;
    }
    Default on_char(char) override { return has_focus() ? Default::process : Default::suppress; }
    void on_set_focus() override
    {
        if (text_length() > 0 && !is_read_only())
            select_all();
    }
};

// Records the order in which things happen.
struct EventLog {
    std::vector<std::string> entries;
    void add(std::string entry) { entries.push_back(std::move(entry)); }
};

}  // namespace platform::testing
