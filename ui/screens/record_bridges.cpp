/*
 * Binds text boxes to one field of an address and to a phone number. Each bridge finds its object
 * again through its interface's business terminal at every call, so a terminal of another type
 * makes the box show nothing and store nothing.
 */
#include "ui/screens/record_bridges.h"

#include "foundation/records/phone_number.h"
#include "ui/controls/text_box.h"

namespace korvande {

BusinessTerminal* AddressBridge::data_object() const { return address(); }

Address* AddressBridge::address() const
{
    return interface() != nullptr ? dynamic_cast<Address*>(interface()->business_terminal()) : nullptr;
}

PhoneNumberBridge::PhoneNumberBridge(ui::Interface& interface, TextBox& text_box, PhoneNumber& phone_number)
    : TextBridge(interface, text_box, phone_number.dispatcher())
{
}

PhoneNumber* PhoneNumberBridge::phone_number() const
{
    return interface() != nullptr ? dynamic_cast<PhoneNumber*>(interface()->business_terminal()) : nullptr;
}

BusinessTerminal* PhoneNumberBridge::data_object() const { return phone_number(); }

std::optional<std::string> PhoneNumberBridge::data_string() const
{
    const PhoneNumber* number = phone_number();
    if (number == nullptr)
        return std::nullopt;
    return number->text();
}

void PhoneNumberBridge::control_to_data()
{
    if (PhoneNumber* number = phone_number())
        number->set_from_text(control_text());
    // Runs whether or not a number was found, so the transfer to the data is completed even when
    // nothing was stored.
    after_transfer_to_data();
}

}  // namespace korvande
