/*
 * Shows the fluid's name on the "Meter Type" screen, and its specific gravity when the fluid shows
 * one. Both are rebuilt through FluidInterface at each fluid-type change.
 */
#include "ui/screens/fluid_type_display_interface.h"

#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "ui/bridges/display_only_text_bridge.h"
#include "ui/screens/meter_type_window.h"

namespace korvande {

FluidTypeDisplayInterface::FluidTypeDisplayInterface(MeterTypeWindow& window, CustomerApplication& customer_application)
    : FluidInterface(window, customer_application)
    , window_(&window)
{
}

void FluidTypeDisplayInterface::make_bridges()
{
    // The dispatchers are taken from this fluid, while the text queries go through the
    // application.
    Fluid* current = fluid();
    CustomerApplication* application = &customer_application();
    // The queries read the fluid of the moment: the object is replaced when the fluid type changes.
    if (current != nullptr) {
        Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window_->data_type_box(),
            current->fluid_type_name_dispatcher(), [application]() -> std::optional<std::string> {
                const Fluid* f = application->fluid();
                return f != nullptr ? std::optional(f->fluid_name()) : std::nullopt;
            });
    } else {
        // With no fluid the name box is emptied, since no bridge will write it.
        window_->data_type_box().set_text("");
    }
    // Either branch runs on every rebuild. Changing to a fluid without a shown specific gravity
    // therefore hides the label and deactivates the box left from the last fluid.
    if (current != nullptr && current->specific_gravity_is_shown()) {
        window_->specific_gravity_label().show();
        window_->specific_gravity_box().activate();
        Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window_->specific_gravity_box(),
            current->specific_gravity_dispatcher(), [application]() -> std::optional<std::string> {
                const Fluid* f = application->fluid();
                return f != nullptr ? std::optional(f->specific_gravity_text()) : std::nullopt;
            });
    } else {
        window_->specific_gravity_label().hide();
        window_->specific_gravity_box().deactivate();
    }
}

}  // namespace korvande
