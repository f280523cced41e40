#pragma once
#include <memory>
#include <string>

#include "sizing/application/screen_navigator.h"
#include "ui/bridges/state_manager_interface.h"
#include "ui/shell/window_warehouse.h"

namespace platform {
class Window;
}

namespace korvande {

class KorvandeApplication;
class SizingSpecification;

// Which of the five data-entry screens is on display. It opens a screen on request from the
// Window menu or from a screen's Back and Next buttons, opens an earlier screen instead when the
// requested one lacks its data, keeps each screen's window for the next display, labels the Back
// and Next buttons, and enables the Window menu's items as the user advances.
//
// States: 1 no screen, 2 "Customer Information", 3 "Application Input", 4 "Meter Type",
// 5 "Order Code Buildup", 6 "Calibration Info". A screen's index (its warehouse slot and its
// view's interface id) is its state - 1.
class KorvandeStateManager : public WindowWarehouse, public ScreenCaptions, public ScreenNavigator {
public:
    static constexpr int no_window_state = 1;
    static constexpr int customer_information_state = 2;
    static constexpr int application_input_state = 3;
    static constexpr int meter_type_state = 4;
    static constexpr int order_code_buildup_state = 5;
    static constexpr int calibration_info_state = 6;

    KorvandeStateManager(platform::Window& main_window, KorvandeApplication& application);

    // Running, no screen, the Window menu back to its first two items.
    void start();

    void show_customer_information();
    void show_application_input();
    void show_meter_type();
    void show_order_code_buildup();
    void show_calibration_info();

    // ScreenNavigator: the screens' Back, Next and Close (or OK).
    void show_next_window() override;
    void show_prior_window() override;
    void close_current_window() override;

    void reset_highest_enabled_window();
    // Closes every screen and destroys the screens' windows, so that no window is left that shows
    // the sizing; no screen is then on display and the Window menu is back to its first two items.
    void close_all_screens();
    // A screen after "Customer Information" is open, on display or beneath another.
    bool later_screen_open();
    // Gives the keyboard to the first box of the screen on display, when one is (a new sizing).
    void focus_first_box();
    // Every screen kept starts again at its first box when next shown (a new sizing).
    void forget_last_boxes();

    // ScreenCaptions: the Back and Next captions of the current state.
    std::string prior_caption() const override { return prior_caption(state_); }
    std::string next_caption() const override { return next_caption(state_); }
    static std::string prior_caption(int state);
    static std::string next_caption(int state);

    static int next_state(int state);
    static int prior_state(int state);

    bool is_running() const { return is_running_; }
    int state() const { return state_; }
    bool permission_failure() const { return permission_failure_; }
    int highest_enabled_window() const { return highest_enabled_window_; }
    // The sizing the screens show: the application's, taken at the first screen and kept for the
    // run, across restarts of the application object.
    SizingSpecification& sizing_specification();

private:
    void go_to_state(int state);
    void show_no_window();
    void open_customer_information();
    void open_application_input();
    void open_meter_type();
    void open_order_code_buildup();
    void open_calibration_info();
    // The sizing has what the screen of the state needs: a fluid type for "Meter Type", a meter type
    // with an order code for "Order Code Buildup", one with calibration data for "Calibration Info".
    bool permitted(int state);
    void show_permitted(int requested_state);
    // Makes the screen's view and shows it (or brings the screen already shown forward).
    void show_screen(int index);
    // Closes the screen's open view, if any, without moving the state (the window is kept).
    void close_open_screen(int index);
    void update_highest_enabled_window(int index);
    // A screen shown has the keyboard in one of its boxes: the first one, or (first_box false) the
    // one that last had it there.
    void focus_box(int index, bool first_box);

    platform::Window& main_window_;
    KorvandeApplication& application_;
    bool is_running_ = false;
    bool permission_failure_ = false;
    int state_ = no_window_state;
    int highest_enabled_window_ = 2;
    // The screen being shown is the one the user left for a screen that cannot be shown: the
    // keyboard goes back to the control it was left from.
    bool keyboard_to_last_control_ = false;
};

}  // namespace korvande
