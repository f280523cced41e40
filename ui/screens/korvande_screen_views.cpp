/*
 * Builds a fresh view of the screen with the given number on the main window and the sizing
 * specification, and hands it back as shared ownership.
 */
#include "ui/screens/korvande_screen_views.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "ui/bridges/state_manager_interface.h"
#include "ui/screens/state_calibration_info_interface.h"
#include "ui/screens/state_customer_application_interface.h"
#include "ui/screens/state_customer_info_interface.h"
#include "ui/screens/state_meter_type_interface.h"
#include "ui/screens/state_order_code_interface.h"

namespace korvande {

std::shared_ptr<StateManagerInterface> KorvandeScreenViews::make_screen_view(
    int screen_index, platform::Window& main_window, SizingSpecification& sizing)
{
    // The case labels are each screen interface's own screen_index constant, so two screens with
    // the same number would not compile.
    switch (screen_index) {
    case StateCustomerInfoInterface::screen_index:
        return std::make_shared<StateCustomerInfoInterface>(main_window, sizing);
    case StateCustomerApplicationInterface::screen_index:
        return std::make_shared<StateCustomerApplicationInterface>(main_window, sizing);
    case StateMeterTypeInterface::screen_index:
        return std::make_shared<StateMeterTypeInterface>(main_window, sizing);
    case StateOrderCodeInterface::screen_index:
        return std::make_shared<StateOrderCodeInterface>(main_window, sizing);
    case StateCalibrationInfoInterface::screen_index:
        return std::make_shared<StateCalibrationInfoInterface>(main_window, sizing);
    default:
        break;
    }
    // A number that matches no case ends here; for example, an index of 9 with no screen throws
    // "There is no screen number 9.".
    throw KorvandeError("There is no screen number " + std::to_string(screen_index) + ".");
}

}  // namespace korvande
