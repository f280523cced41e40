#pragma once
#include <memory>
#include <string>

#include "foundation/records/package_info.h"
#include "ui/controls/control_group.h"
#include "ui/shell/button_block.h"
#include "ui/shell/command_button.h"
#include "ui/shell/data_window.h"

namespace korvande {

// The base of the five screen windows: Back, Next and Close buttons in a block along the bottom,
// arranged again on every resize. A screen without a Back (Next) button says so at creation;
// the screen sets the Back and Next captions once the buttons exist.
class ZavoDataWindow : public DataWindow, public PackageInfo, public ControlGroup {
public:
    ZavoDataWindow(platform::Window& parent, ui::TopInterface* owner, std::string title, bool no_back_button = false,
        bool no_next_button = false);
    ~ZavoDataWindow() override;

    bool no_back_button() const { return back_button_ == nullptr; }
    bool no_next_button() const { return next_button_ == nullptr; }

    ButtonBlock& button_block() { return button_block_; }
    // Null when the screen has no such button.
    WideBackButton* back_button() const { return back_button_.get(); }
    WideNextButton* next_button() const { return next_button_.get(); }
    CloseButton& close_button() const { return *close_button_; }

    // Gives the keyboard to the screen's first box (first_box).
    void focus_first_box();
    // Gives the keyboard to the box that last had it in this screen, while that box can take it,
    // else to the first box.
    void focus_last_box();
    // Gives the keyboard to the control that last had it in this screen, a button too, while it
    // can take it, else as focus_last_box.
    void focus_last_control();
    // The screen shows another sizing or another meter type: it starts again at its first box.
    void forget_last_box();

protected:
    void on_size(int size_type, int client_width, int client_height) override;
    void on_control_focused(platform::Window& control) override;
    // The screen's first box: by default its first control in tab order after the buttons; null
    // when there is none.
    virtual platform::Window* first_box();

private:
    void give_keyboard_to(platform::Window& box);
    // Gives the keyboard to the kept control while it is in this screen and can take it.
    bool give_keyboard_to_kept(const platform::WindowWatch& kept);

    ButtonBlock button_block_;
    std::unique_ptr<WideBackButton> back_button_;
    std::unique_ptr<WideNextButton> next_button_;
    std::unique_ptr<CloseButton> close_button_;
    // The last control other than the buttons that had the keyboard here, and the last control.
    platform::WindowWatch last_box_{nullptr};
    platform::WindowWatch last_control_{nullptr};
};

}  // namespace korvande
