/*
 * Follows a yes/no state of the data. update_state compares the recorded flag with the data and
 * calls on_state_on or on_state_off. Both after_ hooks then record the new state as the old one.
 */
#include "ui/bridges/option_state_bridge.h"

namespace korvande {

void OptionStateBridge::start_state()
{
    state_was_ = state_of_data().value_or(false);
    state_is_now_ = state_was_;
}

void OptionStateBridge::update_state()
{
    const std::optional<bool> now = state_of_data();
    if (!now)
        return;
    state_is_now_ = *now;
    // update_state records nothing itself, so calling it twice without an after_ hook repeats the
    // on or off call.
    if (state_was_ && !state_is_now_)
        on_state_off();
    if (!state_was_ && state_is_now_)
        on_state_on();
}

void OptionStateBridge::after_refresh()
{
    update_state();
    state_was_ = state_is_now_;
}

void OptionStateBridge::after_transfer_to_data()
{
    update_state();
    if (!state_was_ && state_is_now_)
        focus_after_state_on();
    state_was_ = state_is_now_;
}

}  // namespace korvande
