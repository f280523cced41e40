/*
 * Stores or clears the text, then notifies listeners even when nothing changed.
 */
#include "foundation/business_string.h"

namespace korvande {

void BusinessString::set_text(std::string_view s)
{
    text_.assign(s);
    notify_all();
}

void BusinessString::clear()
{
    text_.clear();
    notify_all();
}

}  // namespace korvande
