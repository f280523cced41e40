/*
 * Each notifying selector runs the plain selector, raises the shared sizing flag, then notifies,
 * so listeners see both the new selection and the raised flag.
 */
#include "foundation/data/public_option.h"
#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void PublicOption::select_and_notify(int n)
{
    select(n);
    SizingModifiedFlag::raise();
    notify_all();
}

void PublicOption::select_by_text_and_notify(std::string_view s)
{
    select_by_text(s);
    SizingModifiedFlag::raise();
    notify_all();
}

void PublicOption::copy_selection_and_notify(const Option& other)
{
    copy_selection(other);
    SizingModifiedFlag::raise();
    notify_all();
}

}  // namespace korvande
