#pragma once
#include "foundation/data/data_dispatcher.h"
#include "foundation/data/transition_machine.h"
#include "ui/bridges/child_interface.h"

namespace korvande {

class MeterTypeWindow;
class ZavoOrder;

// The meter-type drop-down of the "Meter Type" screen, and the Next button, which follows whether
// the chosen technology has an order code: it is disabled when a choice takes the order code
// away and enabled when a choice brings one. Displaying the screen only records the state.
class MeterFactoryInterface : public ChildInterface, public Notifiable {
public:
    MeterFactoryInterface(MeterTypeWindow& window, ZavoOrder& order);
    ~MeterFactoryInterface() override;

    // Listens to the order's choice (after the drop-down's bridge), then has the order make or keep
    // its meter type, which recalculates it and places its grid on the open screen.
    void manufacture_meter_type();

    // A new choice: steps the Next button's machine.
    void on_notification() override;
    void enable_next_button();
    void disable_next_button();

    // Also stops listening to the order's choice.
    void close() override;

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
    ZavoOrder* order_;
    TransitionMachine enable_next_button_transition_;
};

}  // namespace korvande
