/*
 * Passes each store or parse to FormattedDouble, then notifies every listener after the call.
 */
#include "foundation/business_double.h"

namespace korvande {

void BusinessDouble::set_value(double v)
{
    FormattedDouble::set_value(v);
    notify_all();
}

void BusinessDouble::set_from_text(std::string_view s)
{
    FormattedDouble::set_from_text(s);
    notify_all();
}

}  // namespace korvande
