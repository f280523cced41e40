/*
 * Every text store or clear raises the sizing-modified flag before it notifies listeners,
 * including when the text is unchanged.
 */
#include "foundation/data/business_string.h"
#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void BusinessString::set_text(std::string_view s)
{
    text_.assign(s);
    SizingModifiedFlag::raise();
    notify_all();
}

void BusinessString::clear()
{
    text_.clear();
    SizingModifiedFlag::raise();
    notify_all();
}

}  // namespace korvande
