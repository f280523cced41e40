#pragma once
#include "foundation/data/data_dispatcher.h"
#include "ui/bridges/state_manager_interface.h"

namespace korvande {

class SizingSpecification;
class ZavoOrder;

// A screen whose window holds rows of controls bound while it is shown (the order-code
// categories, the calibration points). The rows belong to the work order's meter type: while the
// screen is shown, a meter type replaced, or categories or rotors built anew, close it (event 6,
// no state move), before the objects it is bound to go; the next display builds it on the new ones.
class RowScreenInterface : public StateManagerInterface {
public:
    RowScreenInterface(platform::Window& parent_window, SizingSpecification& sizing);

    // The work order whose meter type's rows the screen shows.
    ZavoOrder& order() const { return *order_; }

    void display() override;
    // The close of every screen, then the window's rows are hidden.
    void close() override;

protected:
    // The meter type's objects shown are about to go: the screen closes. This interface may be
    // released by the call.
    virtual void on_meter_type_rebuild();

private:
    class RebuildWatch : public Notifiable {
    public:
        explicit RebuildWatch(RowScreenInterface& screen)
            : screen_(screen)
        {
        }
        void on_notification() override { screen_.on_meter_type_rebuild(); }

    private:
        RowScreenInterface& screen_;
    };

    ZavoOrder* order_;
    RebuildWatch rebuild_watch_{*this};
};

}  // namespace korvande
