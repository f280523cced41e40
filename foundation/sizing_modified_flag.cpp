/*
 * Keeps the one flag as a function-local static shared by every accessor.
 */
#include "foundation/sizing_modified_flag.h"

namespace korvande {

bool& SizingModifiedFlag::raised()
{
    static bool flag = false;
    return flag;
}

}  // namespace korvande
