/*
 * Tests Customer and SalesRep records: each starts empty, and clear empties every field and
 * notifies each field once. Listeners are registered in an order unlike the expected log, so the
 * log reflects the order in which clear notifies rather than registration order. That order is the
 * record's own fields, then the six address fields.
 */
#include "foundation/records/customer.h"
#include "foundation/records/sales_rep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record_testing.h"

namespace korvande {
namespace {

using testing::expect_empty_address;
using testing::fill_address;
using testing::NotificationLog;

// The names come first, then the address fields in Address order, matching where clear notifies
// the nested address.
std::vector<std::string> followed_by_address_fields(std::vector<std::string> names)
{
    for (auto& field : NotificationLog::address_fields("address"))
        names.push_back(field);
    return names;
}

// Empty means every text field is "" and the address is in its fresh state.
void expect_empty(const Customer& customer)
{
    EXPECT_EQ(customer.customer_name().text(), "");
    EXPECT_EQ(customer.contact_name().text(), "");
    EXPECT_EQ(customer.email_address().text(), "");
    EXPECT_EQ(customer.comment().text(), "");
    EXPECT_EQ(customer.phone_number().text(), "");
    EXPECT_EQ(customer.fax_number().text(), "");
    expect_empty_address(customer.address());
}

void expect_empty(const SalesRep& rep)
{
    EXPECT_EQ(rep.name().text(), "");
    EXPECT_EQ(rep.email_address().text(), "");
    EXPECT_EQ(rep.phone_number().text(), "");
    EXPECT_EQ(rep.fax_number().text(), "");
    expect_empty_address(rep.address());
}

TEST(Customer, StartsEmpty)
{
    Customer customer;
    expect_empty(customer);
}

// The fax number carries an " x7" extension, so the check after clear also proves that clear drops
// the extension.
TEST(Customer, ClearEmptiesEveryFieldNotifyingEachOnceInOrder)
{
    Customer customer;
    customer.customer_name().set_text("Acme Steam Works");
    customer.contact_name().set_text("J. Smith");
    customer.email_address().set_text("js@example.com");
    customer.comment().set_text("Boiler house\r\nline two\r\n");
    customer.phone_number().set_from_text("212 555 0123");
    customer.fax_number().set_from_text("212 555 0124 x7");
    fill_address(customer.address());

    NotificationLog notes;
    notes.watch(customer.customer_name(), "customer_name");
    notes.watch(customer.contact_name(), "contact_name");
    // Phone and fax are watched through their dispatcher(), while the text fields are passed to
    // watch directly.
    notes.watch(customer.phone_number().dispatcher(), "phone_number");
    notes.watch(customer.fax_number().dispatcher(), "fax_number");
    notes.watch(customer.address(), "address");
    notes.watch(customer.email_address(), "email_address");
    notes.watch(customer.comment(), "comment");

    customer.clear();

    // Expected order: customer name, contact, email, comment, phone, fax, then the address fields.
    // Email and comment are registered last, yet they come third and fourth.
    EXPECT_EQ(notes.log,
        followed_by_address_fields(
            {"customer_name", "contact_name", "email_address", "comment", "phone_number", "fax_number"}));
    expect_empty(customer);
    EXPECT_FALSE(customer.fax_number().has_extension());
}

TEST(SalesRep, StartsEmpty)
{
    SalesRep rep;
    expect_empty(rep);
}

// Here the phone number holds the " x12" extension, which must be gone after clear.
TEST(SalesRep, ClearEmptiesEveryFieldNotifyingEachOnceInOrder)
{
    SalesRep rep;
    rep.name().set_text("A. Jones");
    rep.email_address().set_text("aj@example.com");
    rep.phone_number().set_from_text("1 800 555 0100 x12");
    rep.fax_number().set_from_text("1 800 555 0101");
    fill_address(rep.address());

    NotificationLog notes;
    notes.watch(rep.name(), "name");
    notes.watch(rep.address(), "address");
    notes.watch(rep.phone_number().dispatcher(), "phone_number");
    notes.watch(rep.fax_number().dispatcher(), "fax_number");
    notes.watch(rep.email_address(), "email_address");

    rep.clear();

    // The rep notifies name, email, phone and fax, then the address, although the address was
    // registered second.
    EXPECT_EQ(notes.log, followed_by_address_fields({"name", "email_address", "phone_number", "fax_number"}));
    expect_empty(rep);
    EXPECT_FALSE(rep.phone_number().has_extension());
}

}  // namespace
}  // namespace korvande
