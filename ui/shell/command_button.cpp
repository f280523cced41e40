#include "ui/shell/command_button.h"

#include <memory>
#include <optional>

#include "platform/window_system.h"
#include "ui/shell/button_block.h"
#include "ui/shell/data_window.h"

namespace korvande {

namespace {

constexpr std::uint32_t button_style
    = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_TABSTOP | platform::BS_PUSHBUTTON;

// Restores the cursor however the click ends.
class CursorGuard {
public:
    explicit CursorGuard(CommandButton& button)
        : button_(button)
    {
        button_.show_hourglass();
    }
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;
    ~CursorGuard() { button_.restore_cursor(); }

private:
    CommandButton& button_;
};

}  // namespace

CommandButton::CommandButton(ButtonBlock& block, std::string_view text)
    : CommandButton(block, text, button_width)
{
}

CommandButton::CommandButton(ButtonBlock& block, std::string_view text, int width)
    : PluvWindowControl(block.window(), text, 1, 1, width, button_height, button_style, -1)
    , block_(&block)
{
    set_default_font();
    block.add_button(*this);
}

CommandButton::CommandButton(platform::Window& window, std::string_view text, int x, int y)
    : PluvWindowControl(window, text, x, y, button_width, button_height, button_style, -1)
{
    set_default_font();
}

void CommandButton::show_hourglass()
{
    previous_cursor_ = platform::window_system().set_cursor(hourglass_cursor);
    hourglass_ = true;
}

void CommandButton::restore_cursor()
{
    if (!hourglass_)
        return;
    platform::window_system().set_cursor(previous_cursor_);
    hourglass_ = false;
}

platform::Default CommandButton::on_key_down(int virtual_key)
{
    if (virtual_key == platform::VK_RETURN) {
        // The click may close the window: nothing of the button is used afterwards.
        click();
        return platform::Default::suppress;
    }
    return navigation_key_down(virtual_key);
}

DataWindow* CommandButton::data_window() const { return dynamic_cast<DataWindow*>(parent()); }

void CommandButton::close_window_by(void (DataWindow::*close)(), bool with_hourglass)
{
    DataWindow* window = data_window();
    if (window == nullptr)
        return;
    // The window is kept alive while it closes, so that this button (a part of it) is still there
    // when the click ends, even when closing released every other hold on the window.
    const std::shared_ptr<DataWindow> keep = window->hold();
    std::optional<CursorGuard> cursor;
    if (with_hourglass)
        cursor.emplace(*this);
    (window->*close)();
}

void BackButton::on_clicked() { close_window_by(&DataWindow::go_back, true); }

void NextButton::on_clicked() { close_window_by(&DataWindow::go_next, true); }

void CloseButton::on_clicked() { close_window_by(&DataWindow::close_by_button, false); }

void OkButton::on_clicked() { close_window_by(&DataWindow::close_window, false); }

}  // namespace korvande
