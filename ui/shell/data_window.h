#pragma once
#include <memory>
#include <string>

#include "foundation/data/senior_business_terminal.h"
#include "ui/bridges/interface_window.h"
#include "ui/bridges/top_interface.h"
#include "ui/shell/pluv_popup_window.h"

namespace korvande {

// A pop-up that shows one data object through one top interface (its owner while it shows it),
// on a 28-pixel row grid, and reports how it was closed: Back (event 1), Next (9), Close or OK
// (10) hide it through the owner; the frame's close box (6) closes the owner and destroys the
// platform window. The object outlives its platform window.
//
// Data windows are owned through std::shared_ptr (make them with std::make_shared): the input
// that closes a window keeps it alive until the input is handled, even when closing releases the
// last other hold on it.
class DataWindow : public GrayWindow, public ui::InterfaceWindow, public std::enable_shared_from_this<DataWindow> {
public:
    static constexpr const char* default_title = "Maintenance Window";

    // The caption is the title; the owner may be null (set later with set_owner).
    DataWindow(platform::Window& parent, ui::TopInterface* owner, std::string title = default_title);
    ~DataWindow() override;

    const std::string& title() const { return title_; }

    // Row r's text boxes and drop-downs stand at row_y(r) = 28 r - 13, its labels 3 lower.
    static constexpr int row_y(int row) { return 28 * row - 13; }
    static constexpr int label_y(int row) { return row_y(row) + 3; }

    platform::Window& platform_window() override { return *this; }
    void set_owner(ui::TopInterface& owner) override { owner_ = &owner; }
    void clear_owner() override { owner_ = nullptr; }
    ui::TopInterface* owner() const override { return owner_; }
    void display() override { show(); }

    // Each runs prepare_to_close on the child interfaces and the owner, then the owner's
    // close_and_notify with its event; nothing without an owner.
    void go_back();  // 1
    void go_next();  // 9
    void close_window();  // 10
    void close_by_button() { close_window(); }
    void close_by_system();  // 6
    void detach_interfaces();

    // A hold on this window while it is owned by a std::shared_ptr; empty otherwise.
    std::shared_ptr<DataWindow> hold() { return weak_from_this().lock(); }

protected:
    // The close box: close_by_system, then the platform window is destroyed.
    bool on_close_request() override;

private:
    void close_with(int event);

    std::string title_;
    ui::TopInterface* owner_;
};

}  // namespace korvande
