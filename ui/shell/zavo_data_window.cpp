#include "ui/shell/zavo_data_window.h"

#include "platform/control.h"

namespace korvande {

ZavoDataWindow::ZavoDataWindow(
    platform::Window& parent, ui::TopInterface* owner, std::string title, bool no_back_button, bool no_next_button)
    : DataWindow(parent, owner, std::move(title))
    , button_block_(*this)
{
    if (!no_back_button)
        back_button_ = std::make_unique<WideBackButton>(button_block_);
    if (!no_next_button)
        next_button_ = std::make_unique<WideNextButton>(button_block_);
    close_button_ = std::make_unique<CloseButton>(button_block_);
    button_block_.arrange();
}

ZavoDataWindow::~ZavoDataWindow() = default;

void ZavoDataWindow::focus_first_box()
{
    if (platform::Window* first = platform::next_tab_item(*this, close_button_.get(), false))
        first->set_focus();
}

void ZavoDataWindow::on_size(int size_type, int client_width, int client_height)
{
    DataWindow::on_size(size_type, client_width, client_height);
    button_block_.arrange();
}

}  // namespace korvande
