#include "ui/shell/data_window.h"

#include "ui/bridges/interface.h"

namespace korvande {

DataWindow::DataWindow(platform::Window& parent, ui::TopInterface* owner, std::string title)
    : GrayWindow(parent, title)
    , title_(std::move(title))
    , owner_(owner)
{
}

DataWindow::~DataWindow() = default;

void DataWindow::detach_interfaces()
{
    for (std::size_t i = interface_count(); i > 0; --i) {
        if (auto* child = dynamic_cast<ui::Interface*>(&interface_at(i - 1)))
            child->prepare_to_close();
    }
    if (owner_ != nullptr)
        owner_->prepare_to_close();
}

void DataWindow::close_with(int event)
{
    detach_interfaces();
    if (owner_ != nullptr)
        owner_->close_and_notify(event);
}

void DataWindow::go_back() { close_with(event_constants::back_event); }

void DataWindow::go_next() { close_with(event_constants::next_event); }

void DataWindow::close_window() { close_with(event_constants::close_event); }

void DataWindow::close_by_system() { close_with(event_constants::window_closed_event); }

bool DataWindow::on_close_request()
{
    // Closing the owner can release the last other hold on this window: it is kept until the
    // platform window is gone, and the platform is told that nothing is left to do.
    const std::shared_ptr<DataWindow> keep = hold();
    close_by_system();
    destroy();
    return false;
}

}  // namespace korvande
