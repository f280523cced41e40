#pragma once
#include "ui/bridges/state_manager_interface.h"

namespace korvande {

// A screen whose window holds rows of controls bound while it is shown (the order-code
// categories, the calibration points).
class RowScreenInterface : public StateManagerInterface {
public:
    using StateManagerInterface::StateManagerInterface;

    // The close of every screen, then the window's rows are hidden.
    void close() override;
};

}  // namespace korvande
