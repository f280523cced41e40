#pragma once
#include <optional>
#include <string>

#include "foundation/records/address.h"
#include "ui/bridges/text_bridge.h"

namespace korvande {

class PhoneNumber;
class TextBox;

// A text box bound to one field of its interface's address. Every text is accepted; the address
// normalises it, and the box then shows the stored form.
class AddressBridge : public TextBridge {
public:
    // The interface's data object when it is an address; null otherwise.
    BusinessTerminal* data_object() const override;

protected:
    AddressBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& field_dispatcher)
        : TextBridge(interface, text_box, field_dispatcher)
    {
    }
    Address* address() const;
};

// One field of the address, by its dispatcher, its text and its setter.
template <DataDispatcher& (Address::*field_dispatcher)(), auto field_text, auto set_field>
class AddressFieldBridge : public AddressBridge {
public:
    AddressFieldBridge(ui::Interface& interface, TextBox& text_box, Address& address)
        : AddressBridge(interface, text_box, (address.*field_dispatcher)())
    {
    }

    // A field never given shows as no text.
    std::optional<std::string> data_string() const override
    {
        const Address* a = address();
        if (a == nullptr)
            return std::nullopt;
        return (a->*field_text)();
    }
    void control_to_data() override
    {
        if (Address* a = address())
            (a->*set_field)(control_text());
        after_transfer_to_data();
    }
};

using AddressLineOneBridge
    = AddressFieldBridge<&Address::line_one_dispatcher, &Address::line_one, &Address::set_line_one>;
using AddressLineTwoBridge
    = AddressFieldBridge<&Address::line_two_dispatcher, &Address::line_two, &Address::set_line_two>;
using CityNameBridge = AddressFieldBridge<&Address::city_dispatcher, &Address::city, &Address::set_city>;
using StateCodeBridge
    = AddressFieldBridge<&Address::state_code_dispatcher, &Address::state_code, &Address::set_state_code>;
using PostalCodeBridge
    = AddressFieldBridge<&Address::postal_code_dispatcher, &Address::postal_code, &Address::set_postal_code>;
using CountryNameBridge = AddressFieldBridge<&Address::country_dispatcher, &Address::country, &Address::set_country>;

// A phone or fax box: free text in, the number's formatted text out.
class PhoneNumberBridge : public TextBridge {
public:
    PhoneNumberBridge(ui::Interface& interface, TextBox& text_box, PhoneNumber& phone_number);

    // The interface's data object when it is a phone number; null otherwise.
    BusinessTerminal* data_object() const override;
    std::optional<std::string> data_string() const override;
    void control_to_data() override;

private:
    PhoneNumber* phone_number() const;
};

}  // namespace korvande
