/*
 * Gives the run's single package holder, created on first use.
 */
#include "foundation/records/package_info.h"

namespace korvande {

SharedPackage& SharedPackage::shared()
{
    static SharedPackage holder;
    return holder;
}

}  // namespace korvande
