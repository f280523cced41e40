/*
 * Like a plain boolean, except that every store raises the sizing-modified flag before listeners
 * are notified.
 */
#include "foundation/data/business_boolean.h"
#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void BusinessBoolean::set_value(bool b)
{
    value_ = b;
    SizingModifiedFlag::raise();
    notify_all();
}

void BusinessBoolean::set_from_text(std::string_view s) { set_value(s == true_text); }

}  // namespace korvande
