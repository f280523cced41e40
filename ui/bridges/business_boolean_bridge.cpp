/*
 * Keeps a check box and a business boolean in step. The boolean is reached by casting the
 * registered data item, so each method does nothing once that cast fails.
 */
#include "ui/bridges/business_boolean_bridge.h"

namespace korvande {

BusinessBoolean* BusinessBooleanBridge::business_boolean() const
{
    return dynamic_cast<BusinessBoolean*>(dispatcher());
}

void BusinessBooleanBridge::refresh()
{
    const BusinessBoolean* flag = business_boolean();
    PluvCheckBox* box = check_box();
    if (flag == nullptr || box == nullptr)
        return;
    box->set_checked(flag->value());
    after_refresh();
}

bool BusinessBooleanBridge::control_differs_from_data() const
{
    const BusinessBoolean* flag = business_boolean();
    const PluvCheckBox* box = check_box();
    // A missing boolean or box counts as no difference, so transfer_to_data stores nothing.
    return flag != nullptr && box != nullptr && box->is_checked() != flag->value();
}

void BusinessBooleanBridge::control_to_data()
{
    BusinessBoolean* flag = business_boolean();
    PluvCheckBox* box = check_box();
    if (flag != nullptr && box != nullptr)
        flag->set_value(box->is_checked());
}

}  // namespace korvande
