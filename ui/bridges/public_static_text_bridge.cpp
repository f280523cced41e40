/*
 * Binds a text box to the BusinessString that is the bridge's dispatcher. data_string reads its
 * text and control_to_data writes the box's text back. Each gives nothing once the cast to
 * BusinessString fails.
 */
#include "ui/bridges/public_static_text_bridge.h"

namespace korvande {

BusinessString* PublicStaticTextBridge::business_string() const { return dynamic_cast<BusinessString*>(dispatcher()); }

std::optional<std::string> PublicStaticTextBridge::data_string() const
{
    if (const BusinessString* string = business_string())
        return string->text();
    return std::nullopt;
}

void PublicStaticTextBridge::control_to_data()
{
    BusinessString* string = business_string();
    if (string == nullptr)
        return;
    string->set_text(control_text());
    after_transfer_to_data();
}

}  // namespace korvande
