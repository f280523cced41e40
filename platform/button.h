#pragma once
#include "platform/control.h"

namespace platform {

// A push button ("BUTTON"). A click takes the focus first (so the previous control's focus loss
// runs before it), then reports the click.
class Button : public Control {
public:
    Button(Window& parent, std::string_view text, int x, int y, int width, int height,
        std::uint32_t style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, int control_id = -1);

    // The click's action without the mouse (a key that clicks, a program that clicks).
    void click();

protected:
    Button(Window& parent, std::string_view text, Rect rect, std::uint32_t style, int control_id);
    // BN_CLICKED. By default runs the command registered for WM_COMMAND, with the button.
    virtual void on_clicked();
    void default_click(Point where) override;
    // Space presses the focused button.
    void default_key_down(int virtual_key) override;
};

// A check box ("BUTTON", BS_AUTOCHECKBOX): a click toggles it, then reports the click.
class CheckBox : public Button {
public:
    CheckBox(Window& parent, std::string_view text, int x, int y, int width, int height,
        std::uint32_t style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, int control_id = -1);

    bool is_checked() const { return checked_; }
    void set_checked(bool checked);

protected:
    void default_click(Point where) override;
    void default_key_down(int virtual_key) override;

private:
    bool checked_ = false;
};

}  // namespace platform
