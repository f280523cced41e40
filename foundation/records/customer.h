/*
 * Groups a customer's name, contact, phone and fax numbers, address, email and comment as parts
 * held by value. Callers get references and change the contents in place, and clear empties all of
 * them.
 */
#pragma once

#include "foundation/records/address.h"
#include "foundation/data/business_string.h"
#include "foundation/data/business_terminal.h"
#include "foundation/records/phone_number.h"

namespace korvande {

// The customer a sizing is made for. The parts are never replaced, only their contents.
class Customer : public BusinessTerminal {
public:
    Customer() = default;
    // Copying is deleted, so each part, with whatever is attached to it, belongs to this one
    // customer.
    Customer(const Customer&) = delete;
    Customer& operator=(const Customer&) = delete;

    // Edits made through these references change the stored part itself.
    BusinessString& customer_name() { return customer_name_; }
    BusinessString& contact_name() { return contact_name_; }
    PhoneNumber& phone_number() { return phone_number_; }
    PhoneNumber& fax_number() { return fax_number_; }
    Address& address() { return address_; }
    BusinessString& email_address() { return email_address_; }
    BusinessString& comment() { return comment_; }

    // Read-only views for a const customer.
    const BusinessString& customer_name() const { return customer_name_; }
    const BusinessString& contact_name() const { return contact_name_; }
    const PhoneNumber& phone_number() const { return phone_number_; }
    const PhoneNumber& fax_number() const { return fax_number_; }
    const Address& address() const { return address_; }
    const BusinessString& email_address() const { return email_address_; }
    const BusinessString& comment() const { return comment_; }

    // Empties every part; each part notifies its own listeners.
    void clear();

private:
    // The parts are built in this order: name, contact, phone, fax, address, email, comment.
    BusinessString customer_name_;
    BusinessString contact_name_;
    PhoneNumber phone_number_;
    PhoneNumber fax_number_;
    Address address_;
    BusinessString email_address_;
    BusinessString comment_;
};

}  // namespace korvande
