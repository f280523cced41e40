/*
 * Builds the customer information screen: the state interface makes a CustomerMaintenanceWindow,
 * then attaches eight child interfaces, each bound to one part of the customer or sales
 * representative record. Each child's make_bridges ties text boxes of that window to fields of its
 * record through bridges. The four phone-number classes share one make_bridges and differ only in
 * the virtual phone_box, which picks the box. Every child keeps a pointer to the window and its
 * record, taken at construction.
 */
#include "ui/screens/state_customer_info_interface.h"

#include "foundation/records/customer.h"
#include "foundation/records/sales_rep.h"
#include "sizing/application/sizing.h"
#include "ui/bridges/bridge.h"
#include "ui/bridges/public_static_text_bridge.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/record_bridges.h"

namespace korvande {

StateCustomerInfoInterface::StateCustomerInfoInterface(platform::Window& parent_window, SizingSpecification& sizing)
    : StateManagerInterface(parent_window, sizing)
{
    // The id is screen_index, 1 for this screen.
    set_interface_id(screen_index);
}

std::shared_ptr<ui::InterfaceWindow> StateCustomerInfoInterface::make_window()
{
    return std::make_shared<CustomerMaintenanceWindow>(parent_window(), *this);
}

void StateCustomerInfoInterface::make_child_interfaces()
{
    // A null result, meaning no window or one of another type, leaves the screen without child
    // interfaces.
    auto* window = window_terminal_as<CustomerMaintenanceWindow>();
    if (window == nullptr)
        return;
    // Both records come from SizingSpecification's static accessors, not from the sizing passed to
    // the constructor, so every child binds to those shared records.
    Customer& customer = SizingSpecification::customer();
    SalesRep& sales_rep = SizingSpecification::sales_rep();
    window->add_interface(ChildInterface::make<CustomerMaintenanceInterface>(*window, customer));
    // The address, fax and phone children bind to parts of the same customer reference, so what
    // they edit lands in that customer.
    window->add_interface(ChildInterface::make<AddressInterface>(*window, customer.address()));
    window->add_interface(ChildInterface::make<FaxNumberInterface>(*window, customer.fax_number()));
    window->add_interface(ChildInterface::make<PhoneNumberInterface>(*window, customer.phone_number()));
    // The sales representative children reuse the customer classes: SalesRepAddressInterface
    // derives from AddressInterface, and the phone and fax ones from PhoneNumberInterface, each
    // binding its own boxes.
    window->add_interface(ChildInterface::make<SalesRepInterface>(*window, sales_rep));
    window->add_interface(ChildInterface::make<SalesRepAddressInterface>(*window, sales_rep.address()));
    window->add_interface(ChildInterface::make<SalesRepPhoneInterface>(*window, sales_rep.phone_number()));
    window->add_interface(ChildInterface::make<SalesRepFaxInterface>(*window, sales_rep.fax_number()));
}

CustomerMaintenanceInterface::CustomerMaintenanceInterface(CustomerMaintenanceWindow& window, Customer& customer)
    : ChildInterface(window, customer)
    , window_(&window)
    , customer_(&customer)
{
}

void CustomerMaintenanceInterface::make_bridges()
{
    // One bridge per field, each joining a window text box to a text field of the customer.
    Bridge::make<PublicStaticTextBridge>(*this, window_->customer_name_text(), customer_->customer_name());
    Bridge::make<PublicStaticTextBridge>(*this, window_->contact_name_text(), customer_->contact_name());
    Bridge::make<PublicStaticTextBridge>(*this, window_->email_address_text(), customer_->email_address());
}

AddressInterface::AddressInterface(CustomerMaintenanceWindow& window, Address& address)
    : ChildInterface(window, address)
    , window_(&window)
    , address_(&address)
{
}

void AddressInterface::make_bridges()
{
    // Every bridge gets the whole address, and the bridge class decides which field it reads and
    // writes.
    Bridge::make<AddressLineOneBridge>(*this, window_->address_line_one_text(), *address_);
    Bridge::make<AddressLineTwoBridge>(*this, window_->address_line_two_text(), *address_);
    Bridge::make<CityNameBridge>(*this, window_->city_text(), *address_);
    Bridge::make<StateCodeBridge>(*this, window_->state_code_text(), *address_);
    Bridge::make<PostalCodeBridge>(*this, window_->postal_code_text(), *address_);
    Bridge::make<CountryNameBridge>(*this, window_->country_text(), *address_);
}

// Binds one street line only, with no line-two bridge, and reaches the window and address through
// AddressInterface's accessors because its pointers are private.
void SalesRepAddressInterface::make_bridges()
{
    CustomerMaintenanceWindow& w = window();
    Bridge::make<AddressLineOneBridge>(*this, w.sales_rep_address_line_one_text(), address());
    Bridge::make<CityNameBridge>(*this, w.sales_rep_city_text(), address());
    Bridge::make<StateCodeBridge>(*this, w.sales_rep_state_code_text(), address());
    Bridge::make<PostalCodeBridge>(*this, w.sales_rep_postal_code_text(), address());
    Bridge::make<CountryNameBridge>(*this, w.sales_rep_country_text(), address());
}

PhoneNumberInterface::PhoneNumberInterface(CustomerMaintenanceWindow& window, PhoneNumber& phone_number)
    : ChildInterface(window, phone_number)
    , window_(&window)
    , phone_number_(&phone_number)
{
}

// The box comes from the virtual phone_box, so each heir reuses this method unchanged and binds
// its own number to its own box.
void PhoneNumberInterface::make_bridges() { Bridge::make<PhoneNumberBridge>(*this, phone_box(), *phone_number_); }

TextBox& PhoneNumberInterface::phone_box() const { return window_->phone_number_text(); }
// The heirs go through window() because window_ is private to PhoneNumberInterface.
TextBox& FaxNumberInterface::phone_box() const { return window().fax_number_text(); }
TextBox& SalesRepPhoneInterface::phone_box() const { return window().sales_rep_phone_text(); }
TextBox& SalesRepFaxInterface::phone_box() const { return window().sales_rep_fax_text(); }

SalesRepInterface::SalesRepInterface(CustomerMaintenanceWindow& window, SalesRep& sales_rep)
    : ChildInterface(window, sales_rep)
    , window_(&window)
    , sales_rep_(&sales_rep)
{
}

void SalesRepInterface::make_bridges()
{
    // Two bridges: the representative's name and e-mail, each tied to its own box.
    Bridge::make<PublicStaticTextBridge>(*this, window_->sales_rep_name_text(), sales_rep_->name());
    Bridge::make<PublicStaticTextBridge>(*this, window_->sales_rep_email_text(), sales_rep_->email_address());
}

}  // namespace korvande
