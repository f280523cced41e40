#pragma once
#include <memory>

#include "ui/bridges/child_interface.h"
#include "ui/bridges/state_manager_interface.h"

namespace korvande {

class Address;
class Customer;
class CustomerMaintenanceWindow;
class PhoneNumber;
class SalesRep;
class SizingSpecification;
class TextBox;

// The view of "Customer Information" (screen 1): the customer's and the sales representative's
// records, each part bound by a child interface of its own.
class StateCustomerInfoInterface : public StateManagerInterface {
public:
    static constexpr int screen_index = 1;

    StateCustomerInfoInterface(platform::Window& parent_window, SizingSpecification& sizing);

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_child_interfaces() override;
};

// The customer's name, contact and e-mail.
class CustomerMaintenanceInterface : public ChildInterface {
public:
    CustomerMaintenanceInterface(CustomerMaintenanceWindow& window, Customer& customer);

protected:
    void make_bridges() override;
    CustomerMaintenanceWindow& window() const { return *window_; }

private:
    CustomerMaintenanceWindow* window_;
    Customer* customer_;
};

// The customer's address: two street lines, city, state, zip and country.
class AddressInterface : public ChildInterface {
public:
    AddressInterface(CustomerMaintenanceWindow& window, Address& address);

protected:
    void make_bridges() override;
    CustomerMaintenanceWindow& window() const { return *window_; }
    Address& address() const { return *address_; }

private:
    CustomerMaintenanceWindow* window_;
    Address* address_;
};

// The representative's address: one street line.
class SalesRepAddressInterface : public AddressInterface {
public:
    using AddressInterface::AddressInterface;

protected:
    void make_bridges() override;
};

// A phone number in its box: the customer's phone here, the other numbers in the heirs.
class PhoneNumberInterface : public ChildInterface {
public:
    PhoneNumberInterface(CustomerMaintenanceWindow& window, PhoneNumber& phone_number);

protected:
    void make_bridges() override;
    virtual TextBox& phone_box() const;
    CustomerMaintenanceWindow& window() const { return *window_; }

private:
    CustomerMaintenanceWindow* window_;
    PhoneNumber* phone_number_;
};

class FaxNumberInterface : public PhoneNumberInterface {
public:
    using PhoneNumberInterface::PhoneNumberInterface;

protected:
    TextBox& phone_box() const override;
};

class SalesRepPhoneInterface : public PhoneNumberInterface {
public:
    using PhoneNumberInterface::PhoneNumberInterface;

protected:
    TextBox& phone_box() const override;
};

class SalesRepFaxInterface : public PhoneNumberInterface {
public:
    using PhoneNumberInterface::PhoneNumberInterface;

protected:
    TextBox& phone_box() const override;
};

// The representative's name and e-mail.
class SalesRepInterface : public ChildInterface {
public:
    SalesRepInterface(CustomerMaintenanceWindow& window, SalesRep& sales_rep);

protected:
    void make_bridges() override;

private:
    CustomerMaintenanceWindow* window_;
    SalesRep* sales_rep_;
};

}  // namespace korvande
