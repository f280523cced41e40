/*
 * Each store or parse is passed to FormattedDouble, then the sizing-modified flag is raised and
 * every listener is notified, even when the value is the same.
 */
#include "foundation/data/business_double.h"
#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void BusinessDouble::set_value(double v)
{
    FormattedDouble::set_value(v);
    SizingModifiedFlag::raise();
    notify_all();
}

void BusinessDouble::set_from_text(std::string_view s)
{
    FormattedDouble::set_from_text(s);
    SizingModifiedFlag::raise();
    notify_all();
}

}  // namespace korvande
