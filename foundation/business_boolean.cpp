/*
 * Stores a boolean and notifies every listener; parsing gives true only for "True".
 */
#include "foundation/business_boolean.h"

namespace korvande {

void BusinessBoolean::set_value(bool b)
{
    value_ = b;
    notify_all();
}

void BusinessBoolean::set_from_text(std::string_view s) { set_value(s == true_text); }

}  // namespace korvande
