#pragma once
#include <memory>
#include <string>

#include "foundation/data/view_parent_window.h"
#include "ui/shell/pluv_main_window.h"

namespace korvande {

// The program's main window: 800 by 600, centred on the screen, titled "ZAVO Sizing Program",
// with the menu bar built in code. It parents every pop-up window of the data objects.
class KorvandeMainWindow : public PluvMainWindow, public ViewParentWindow {
public:
    static constexpr int main_resource_id = 1;
    // The command that closes the window directly; no menu item carries it.
    static constexpr int close_command_id = 1007;
    static constexpr int window_width = 800;
    static constexpr int window_height = 600;

    static const std::string& title();

    // The data objects' windows open over this window from now on.
    explicit KorvandeMainWindow(PluvApplication& application);
    ~KorvandeMainWindow() override;

    void process_menu_command(int id) override;

    std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) override;

protected:
    // The application may keep the window open (unsaved changes kept).
    bool on_close_request() override;
};

}  // namespace korvande
