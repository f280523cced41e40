/*
 * Moves the program between its five data screens as numbered states; a screen's index, its view's
 * interface id and its saved-window slot are its state minus one. show_permitted falls back to the
 * last screen the sizing allows, sets state_ and builds a view through the application's
 * ScreenViewFactory. show_screen then attaches the view to the sizing, saves its window, widens
 * the Window menu and puts the keyboard in a box. The sizing is the one kept in OncePerRun at the
 * first request, and close_all_screens returns everything to the start.
 */
#include "ui/shell/korvande_state_manager.h"

#include "foundation/data/value_guard.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/application/sizing.h"
#include "sizing/meters/meter_type_screen.h"
#include "ui/shell/korvande_application.h"
#include "ui/shell/notifications_window.h"
#include "ui/shell/screen_view_factory.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

namespace {

// The title of state t is at index t − 2: the prior screen's title is at state − 3 and the next
// one's at state − 1.
constexpr char const* screen_titles[]
    = {"Customer Information", "Application Input", "Meter Type", "Order Code Buildup", "Calibration Info"};

}  // namespace

KorvandeStateManager::KorvandeStateManager(platform::Window& main_window, KorvandeApplication& application)
    : main_window_(main_window)
    , application_(application)
{
}

void KorvandeStateManager::start()
{
    is_running_ = true;
    state_ = no_window_state;
    reset_highest_enabled_window();
}

SizingSpecification& KorvandeStateManager::sizing_specification()
{
    // This is a reference to the run's slot: the first call fills it with this application's
    // specification, and later state managers of the run keep using that one.
    SizingSpecification*& kept = application_.once_per_run().screens_sizing_specification;
    if (kept == nullptr)
        kept = &application_.current_sizing_specification();
    return *kept;
}

int KorvandeStateManager::next_state(int state)
{
    // Outside the screens, including going forward from the last screen, the answer is
    // no_window_state.
    return state >= customer_information_state && state < calibration_info_state ? state + 1 : no_window_state;
}

int KorvandeStateManager::prior_state(int state)
{
    return state >= application_input_state && state <= calibration_info_state ? state - 1 : no_window_state;
}

std::string KorvandeStateManager::prior_caption(int state)
{
    if (state >= application_input_state && state <= calibration_info_state)
        return screen_titles[state - 3];
    return "Prior Window";
}

std::string KorvandeStateManager::next_caption(int state)
{
    if (state >= customer_information_state && state < calibration_info_state)
        return screen_titles[state - 1];
    return "Next Window";
}

void KorvandeStateManager::show_next_window() { go_to_state(next_state(state_)); }

void KorvandeStateManager::show_prior_window() { go_to_state(prior_state(state_)); }

// Only the state changes; the screen's window is left as it is.
void KorvandeStateManager::close_current_window() { state_ = no_window_state; }

void KorvandeStateManager::go_to_state(int state)
{
    switch (state) {
    case no_window_state:
        show_no_window();
        break;
    case customer_information_state:
        show_customer_information();
        break;
    case application_input_state:
        show_application_input();
        break;
    case meter_type_state:
        show_meter_type();
        break;
    case order_code_buildup_state:
        show_order_code_buildup();
        break;
    case calibration_info_state:
        show_calibration_info();
        break;
    default:
        // An unknown state throws rather than being ignored.
        throw KorvandeError("KorvandeStateManager::go_to_state: no state " + std::to_string(state));
    }
}

bool KorvandeStateManager::permitted(int state)
{
    switch (state) {
    case meter_type_state:
        // Each later screen needs its predecessor's data; the screens up to Application Input are
        // always permitted.
        return sizing_specification().fluid_is_selected();
    case order_code_buildup_state:
        return sizing_specification().meter_type_has_order_code();
    case calibration_info_state:
        return sizing_specification().meter_type_has_calibration_info();
    default:
        return true;
    }
}

void KorvandeStateManager::show_no_window()
{
    permission_failure_ = false;
    state_ = no_window_state;
}

void KorvandeStateManager::show_permitted(int requested)
{
    // Each screen from "Meter Type" on needs what the screens before it set: the requested one
    // opens when the sizing has it, else the last one before it that the sizing allows.
    int state = requested;
    // E.g. asking for Calibration Info when the meter type has an order code but no calibration
    // info opens Order Code Buildup and sets permission_failure_; the loop never goes below
    // Application Input.
    while (state > application_input_state && !permitted(state))
        --state;
    permission_failure_ = state != requested;
    // Notes are counted before the opening, so that below only notes brought up by this opening
    // take the keyboard.
    const std::uint64_t notes_before = NotificationsWindow::display_count();
    {
        // Read by focus_box while the screen opens; lowered again however the opening ends.
        keyboard_to_last_control_ = permission_failure_ && state == state_;
        const FlagGuard lowered(keyboard_to_last_control_, false);
        switch (state) {
        case customer_information_state:
            open_customer_information();
            break;
        case application_input_state:
            open_application_input();
            break;
        case meter_type_state:
            open_meter_type();
            break;
        case order_code_buildup_state:
            open_order_code_buildup();
            break;
        case calibration_info_state:
            open_calibration_info();
            break;
        default:
            throw KorvandeError("KorvandeStateManager::show_permitted: no screen " + std::to_string(state));
        }
    }
    // Notes that came up as the screen was shown stand above it: they have the keyboard, and give
    // it back to the screen's box when they close.
    if (NotificationsWindow* notes = NotificationsWindow::displayed_since(notes_before))
        notes->take_keyboard();
}

void KorvandeStateManager::show_customer_information() { show_permitted(customer_information_state); }
void KorvandeStateManager::show_application_input() { show_permitted(application_input_state); }
void KorvandeStateManager::show_meter_type() { show_permitted(meter_type_state); }
void KorvandeStateManager::show_order_code_buildup() { show_permitted(order_code_buildup_state); }
void KorvandeStateManager::show_calibration_info() { show_permitted(calibration_info_state); }

void KorvandeStateManager::open_customer_information()
{
    state_ = customer_information_state;
    show_screen(state_ - 1);
}

void KorvandeStateManager::open_application_input()
{
    state_ = application_input_state;
    show_screen(state_ - 1);
    // When Application Input is reached as a fallback, the sizing is asked to check for what it
    // lacks.
    if (permission_failure_)
        sizing_specification().check_for_insufficient_data();
}

void KorvandeStateManager::open_meter_type()
{
    state_ = meter_type_state;
    SizingSpecification& sizing = sizing_specification();
    // The screen shows a current calculation. A "Meter Type" screen already open shows the one
    // before, or one made meanwhile elsewhere (by the report, say): it is closed first and built
    // again on the new results (its rows and its meter type's grid are bound to objects the
    // calculation replaces).
    const bool inputs_changed = !sizing.nothing_changed_since_calculation();
    const MeterTypeScreen* open = sizing.meter_type_interface();
    if (inputs_changed || (open != nullptr && !open->shows_last_calculation()))
        close_open_screen(state_ - 1);
    // The sizing is recalculated only when its inputs changed; a stale open screen is rebuilt on
    // the results already there.
    if (inputs_changed)
        sizing.calculate();
    show_screen(state_ - 1);
}

void KorvandeStateManager::open_order_code_buildup()
{
    state_ = order_code_buildup_state;
    show_screen(state_ - 1);
}

void KorvandeStateManager::open_calibration_info()
{
    state_ = calibration_info_state;
    show_screen(state_ - 1);
}

void KorvandeStateManager::show_screen(int index)
{
    SizingSpecification& sizing = sizing_specification();
    ScreenViewFactory* screens = application_.screen_views();
    std::shared_ptr<StateManagerInterface> view
        = screens != nullptr ? screens->make_screen_view(index, main_window_, sizing) : nullptr;
    if (!view) {
        ErrorLogEntry entry("KORVANDE_STATE_MANAGER", "show_screen", "No view is made for this screen");
        entry.add_integer_context("Screen", index);
        entry.record();
        return;
    }
    view->set_state_manager(*this);
    // A window saved from an earlier showing of this screen, if any, is handed to the view before
    // the view joins the sizing.
    view->set_saved_window(has_saved_window(index) ? saved_window(index) : nullptr);
    sizing.add_interface_unique(view);
    // A view dropped because the screen was already shown has no window.
    if (view->window_exists())
        save_window(index, view->window_terminal());
    // E.g. showing screen index 3 while the highest is 2 raises it to 4, and the Window menu then
    // enables items 0 to 3.
    update_highest_enabled_window(index);
    application_.update_window_menu(highest_enabled_window_);
    // Not the first box: the keyboard goes to the screen's last box, or to its last control while
    // keyboard_to_last_control_ is set.
    focus_box(index, false);
}

void KorvandeStateManager::close_open_screen(int index)
{
    SizingSpecification& sizing = sizing_specification();
    // Only the first interface with that id is closed; the loop stops there even when it is not a
    // TopInterface.
    for (std::size_t i = 0; i < sizing.interface_count(); ++i) {
        if (sizing.interface_at(i).interface_id() != index)
            continue;
        // The view may be released by its own close: nothing of it is used afterwards.
        if (auto* view = dynamic_cast<TopInterface*>(&sizing.interface_at(i))) {
            view->close_and_notify(event_constants::window_closed_event);
        }
        return;
    }
}

bool KorvandeStateManager::later_screen_open()
{
    SizingSpecification& sizing = sizing_specification();
    for (std::size_t i = 0; i < sizing.interface_count(); ++i) {
        // A screen's view has its state - 1 for id.
        const int state = sizing.interface_at(i).interface_id() + 1;
        if (state > customer_information_state && state <= calibration_info_state)
            return true;
    }
    return false;
}

void KorvandeStateManager::update_highest_enabled_window(int index)
{
    // The value only rises, to one past the highest screen index shown, and stops rising once it
    // reaches window_count.
    if (index >= highest_enabled_window_ && highest_enabled_window_ < WindowWarehouse::window_count) {
        highest_enabled_window_ = index + 1;
    }
}

void KorvandeStateManager::focus_first_box()
{
    if (state_ != no_window_state)
        focus_box(state_ - 1, true);
}

void KorvandeStateManager::focus_box(int index, bool first_box)
{
    // Nothing happens without a saved window, or for a window that is not a ZavoDataWindow or is
    // not accepting input.
    if (!has_saved_window(index))
        return;
    auto* screen = dynamic_cast<ZavoDataWindow*>(&saved_window(index)->platform_window());
    if (screen == nullptr || !screen->accepts_input())
        return;
    // The first box takes precedence over keyboard_to_last_control_.
    if (first_box) {
        screen->focus_first_box();
    } else if (keyboard_to_last_control_) {
        screen->focus_last_control();
    } else {
        screen->focus_last_box();
    }
}

void KorvandeStateManager::forget_last_boxes()
{
    // Screen indices start at 1, so the slots run from 1 to window_count inclusive.
    for (int index = 1; index <= window_count; ++index) {
        if (!has_saved_window(index))
            continue;
        if (auto* screen = dynamic_cast<ZavoDataWindow*>(&saved_window(index)->platform_window()))
            screen->forget_last_box();
    }
}

void KorvandeStateManager::close_all_screens()
{
    // The keyboard waits on the main window while the screens close, rather than going from one
    // closing screen to the next.
    main_window_.set_focus();
    // The saved windows are destroyed after the interfaces close, and start() then resets the
    // state and the Window menu.
    sizing_specification().close_all_interfaces();
    destroy_saved_windows();
    start();
}

void KorvandeStateManager::reset_highest_enabled_window()
{
    // A value of two enables the Window menu's first two items.
    highest_enabled_window_ = 2;
    application_.update_window_menu(highest_enabled_window_);
}

}  // namespace korvande
