#pragma once
#include <cstdint>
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
//
// It takes the keyboard as a dialog does: the window given the focus hands it to the control that
// last had it here, OK at first; Tab moves among the controls, Return presses the focused button
// (OK when the text has the focus), Space the focused button, and Escape closes the window as OK
// does. It keeps the control that had the keyboard before it was made, to give it back.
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

    // The keyboard is in this window (on one of its controls or on the window itself).
    bool has_keyboard() const;
    // The window that had the keyboard outside this one when it was made or last brought
    // forward (the control a typed key was going to, when that key opened this window); null once
    // it is gone.
    platform::Window* keyboard_came_from() const { return keyboard_came_from_.window(); }
    // Takes note of the window that has the keyboard now, unless it is this one or inside it.
    // Made or brought forward, a window calls it: it counts as the latest display of a notes window.
    void note_where_the_keyboard_is();
    // Takes the keyboard from the window that has it, to give it back there when closed.
    void take_keyboard();

    // How many times a notes window has been made or brought forward in this run.
    static std::uint64_t display_count() { return display_count_; }
    // The notes window shown that was made or brought forward last, when that was after the
    // display counted as `count`; else null.
    static NotificationsWindow* displayed_since(std::uint64_t count);

protected:
    void on_size(int size_type, int client_width, int client_height) override;
    void on_set_focus() override;
    void on_control_focused(platform::Window& control) override;
    platform::Default on_dialog_key(int virtual_key) override;

private:
    void fit_contents();

    NotificationsEditBox edit_box_;
    ButtonBlock button_block_;
    OkButton ok_button_;
    CommandButton print_button_;
    platform::WindowWatch keyboard_came_from_{nullptr};
    platform::WindowWatch last_control_{nullptr};
    std::uint64_t display_number_ = 0;
    static inline std::uint64_t display_count_ = 0;
};

}  // namespace korvande
