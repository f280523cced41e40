/*
 * Empties each part of a sales representative in place.
 */
#include "foundation/records/sales_rep.h"

namespace korvande {

void SalesRep::clear()
{
    name_.clear();
    email_address_.clear();
    phone_number_.clear();
    fax_number_.clear();
    address_.clear();
}

}  // namespace korvande
