/*
 * Builds the common screen window with its bottom button block and tracks which control last had
 * the keyboard, so the screen can return focus there later. on_control_focused updates two watches
 * on each focus change. The focus methods fall back in order: last control, then last box, then
 * first box. Each step is taken only when the kept control is still inside this window and accepts
 * input.
 */
#include "ui/shell/zavo_data_window.h"

#include "platform/control.h"
#include "platform/edit.h"

namespace korvande {

ZavoDataWindow::ZavoDataWindow(
    platform::Window& parent, ui::TopInterface* owner, std::string title, bool no_back_button, bool no_next_button)
    : DataWindow(parent, owner, std::move(title))
    , button_block_(*this)
{
    // Buttons are created in block order Back, Next, Close and then arranged once; first_box
    // counts on Close being the last button created.
    if (!no_back_button)
        back_button_ = std::make_unique<WideBackButton>(button_block_);
    if (!no_next_button)
        next_button_ = std::make_unique<WideNextButton>(button_block_);
    close_button_ = std::make_unique<CloseButton>(button_block_);
    button_block_.arrange();
}

ZavoDataWindow::~ZavoDataWindow() = default;

platform::Window* ZavoDataWindow::first_box()
{
    // The screen's own controls follow the buttons in creation order.
    return platform::next_tab_item(*this, close_button_.get(), false);
}

void ZavoDataWindow::focus_first_box()
{
    if (platform::Window* first = first_box())
        give_keyboard_to(*first);
}

void ZavoDataWindow::focus_last_box()
{
    if (!give_keyboard_to_kept(last_box_))
        focus_first_box();
}

void ZavoDataWindow::focus_last_control()
{
    if (!give_keyboard_to_kept(last_control_))
        focus_last_box();
}

bool ZavoDataWindow::give_keyboard_to_kept(const platform::WindowWatch& kept)
{
    platform::Window* control = kept.window();
    // A watch whose control has gone yields null; a control outside this window or not accepting
    // input also fails, so the caller falls back to the next choice.
    if (control == nullptr || !contains(*control) || !control->accepts_input())
        return false;
    give_keyboard_to(*control);
    return true;
}

void ZavoDataWindow::forget_last_box()
{
    last_box_ = platform::WindowWatch(nullptr);
    last_control_ = platform::WindowWatch(nullptr);
}

void ZavoDataWindow::give_keyboard_to(platform::Window& box)
{
    // A box that has the keyboard already takes no new focus; its text (which may have been
    // replaced since) is selected as a focus gain selects it, so that typing replaces it.
    if (!box.has_focus()) {
        box.set_focus();
    } else if (auto* edit = dynamic_cast<platform::Edit*>(&box); edit != nullptr && !edit->is_read_only()) {
        edit->select_all();
    }
}

void ZavoDataWindow::on_control_focused(platform::Window& control)
{
    last_control_ = platform::WindowWatch(&control);
    // Only controls other than the three buttons become the last box; a missing button's pointer
    // is null and never equals a real control.
    if (&control != back_button_.get() && &control != next_button_.get() && &control != close_button_.get())
        last_box_ = platform::WindowWatch(&control);
}

void ZavoDataWindow::on_size(int size_type, int client_width, int client_height)
{
    DataWindow::on_size(size_type, client_width, client_height);
    // The buttons are placed again after the base class has handled the new client size.
    button_block_.arrange();
}

}  // namespace korvande
