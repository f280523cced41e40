#pragma once
#include <string>

#include "ui/controls/pluv_rich_edit.h"
#include "ui/shell/button_block.h"
#include "ui/shell/command_button.h"
#include "ui/shell/data_window.h"

namespace korvande {

class NotificationsInterface;

// The box holding a notification list's text, filling its window above the buttons.
class NotificationsEditBox : public PluvRichEdit {
public:
    explicit NotificationsEditBox(platform::Window& parent);
    // Size: the window's outer width - 17 by its outer height - 100; the place stays.
    void fit_to_parent();
};

// The window of one notification list: 300 by 500, topmost, titled with the list's title, at the
// left of the main window ("Insufficient Data") or at its right, with OK and Print below the
// text.
class NotificationsWindow : public DataWindow {
public:
    static constexpr int window_width = 300;
    static constexpr int window_height = 500;

    NotificationsWindow(platform::Window& parent, NotificationsInterface& owner);
    ~NotificationsWindow() override;

    NotificationsEditBox& edit_box() { return edit_box_; }
    ButtonBlock& button_block() { return button_block_; }
    OkButton& ok_button() { return ok_button_; }
    CommandButton& print_button() { return print_button_; }

protected:
    void on_size(int size_type, int client_width, int client_height) override;

private:
    void fit_contents();

    NotificationsEditBox edit_box_;
    ButtonBlock button_block_;
    OkButton ok_button_;
    CommandButton print_button_;
};

}  // namespace korvande
