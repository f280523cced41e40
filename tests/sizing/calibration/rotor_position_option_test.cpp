/*
 * Checks the rotor position option against the shared list of three texts, which are looked up by
 * the position constants. A new option starts on Centerline. Selecting by text from a drop-down
 * notifies a registered listener. Having no selection, or asking for a number outside one to
 * three, raises a program error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "sizing/counting_listener.h"
#include "sizing/calibration/rotor_position_option.h"

namespace korvande {
namespace {

using testing::CountingListener;

TEST(RotorPositionOption, OffersThreePositionsAndStartsOnCenterline)
{
    const RotorPositionList& list = RotorPositionList::shared();
    ASSERT_EQ(list.option_list_count(), 3);
    EXPECT_EQ(list.option_text(rotor_position_constants::centerline_position), "Centerline");
    EXPECT_EQ(list.option_text(rotor_position_constants::critical_position), "Critical (SCHLICHTING)");
    EXPECT_EQ(list.option_text(rotor_position_constants::quarter_id_position), "1/4 ID");

    RotorPositionOption position;
    // Option numbers count from 1, so a new option's number 1 maps to the centerline position.
    EXPECT_EQ(position.selected_option_number(), 1);
    EXPECT_EQ(position.selected_option_text(), "Centerline");
    EXPECT_EQ(position.rotor_position(), rotor_position_constants::centerline_position);
}

TEST(RotorPositionOption, SelectionFromADropDownNotifiesItsListeners)
{
    RotorPositionOption position;
    CountingListener listener;
    listener.register_with(position);
    position.select_by_text_and_notify("Critical (SCHLICHTING)");
    EXPECT_EQ(position.rotor_position(), rotor_position_constants::critical_position);
    // One notice reaches the listener for the single selection.
    EXPECT_EQ(listener.count, 1);
}

TEST(RotorPositionOption, PositionOutsideOneToThreeIsAProgramError)
{
    RotorPositionOption position;
    position.select_by_text("centerline");  // not a position text: nothing selected
    EXPECT_EQ(position.selected_option_number(), 0);
    // Number 0 means no selection, and reading the position then throws rather than returning any
    // default.
    EXPECT_THROW(position.rotor_position(), KorvandeError);
    EXPECT_THROW(position.select(4), KorvandeError);
}

}  // namespace
}  // namespace korvande
