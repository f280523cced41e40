/*
 * Clears each part in turn through that part's own clear, with the address last.
 */
#include "foundation/records/customer.h"

namespace korvande {

void Customer::clear()
{
    customer_name_.clear();
    contact_name_.clear();
    email_address_.clear();
    comment_.clear();
    phone_number_.clear();
    fax_number_.clear();
    address_.clear();
}

}  // namespace korvande
