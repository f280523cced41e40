#pragma once
#include "ui/screens/fluid_interface.h"

namespace korvande {

class MeterTypeWindow;

// The fluid's name on the "Meter Type" screen, and its specific gravity for the fluids that show
// one (the label and the box are hidden for the others).
class FluidTypeDisplayInterface : public FluidInterface {
public:
    FluidTypeDisplayInterface(MeterTypeWindow& window, CustomerApplication& customer_application);

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
};

}  // namespace korvande
