#pragma once
#include "ui/bridges/child_interface.h"

namespace korvande {

class MeterTypeWindow;
class ZavoOrder;

// The order's meter tag, the one text the user edits on the "Meter Type" screen; it reaches the
// order when the box loses the focus.
class MeterTagInterface : public ChildInterface {
public:
    MeterTagInterface(MeterTypeWindow& window, ZavoOrder& order);

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
};

}  // namespace korvande
