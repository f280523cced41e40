#pragma once

#include "foundation/records/address.h"
#include "foundation/data/business_string.h"
#include "foundation/data/business_terminal.h"
#include "foundation/records/phone_number.h"

namespace korvande {

// The sales representative who handles a sizing. The parts are never replaced, only their contents.
class SalesRep : public BusinessTerminal {
public:
    SalesRep() = default;
    SalesRep(const SalesRep&) = delete;
    SalesRep& operator=(const SalesRep&) = delete;

    BusinessString& name() { return name_; }
    Address& address() { return address_; }
    PhoneNumber& phone_number() { return phone_number_; }
    PhoneNumber& fax_number() { return fax_number_; }
    BusinessString& email_address() { return email_address_; }

    const BusinessString& name() const { return name_; }
    const Address& address() const { return address_; }
    const PhoneNumber& phone_number() const { return phone_number_; }
    const PhoneNumber& fax_number() const { return fax_number_; }
    const BusinessString& email_address() const { return email_address_; }

    // Empties every part; each part notifies its own listeners.
    void clear();

private:
    BusinessString name_;
    Address address_;
    PhoneNumber phone_number_;
    PhoneNumber fax_number_;
    BusinessString email_address_;
};

}  // namespace korvande
