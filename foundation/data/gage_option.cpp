/*
 * Makes the single shared gage option list on its first call and fills it with the gage text, then
 * the absolute text, giving the two entries that option_list_count reports.
 */
#include "foundation/data/gage_option.h"

namespace korvande {

const GageOptionList& GageOptionList::shared()
{
    static const std::unique_ptr<GageOptionList> list = OptionList::create<GageOptionList>();
    return *list;
}

void GageOptionList::fill_options()
{
    put_option(gage_reference_text);
    put_option(absolute_reference_text);
}

}  // namespace korvande
