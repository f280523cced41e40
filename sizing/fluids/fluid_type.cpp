/*
 * Supplies the one shared list of fluid-type names and hands each selection change to the attached
 * factory.
 */
#include "sizing/fluids/fluid_type.h"

#include "sizing/fluids/fluid_factory.h"

#include <memory>

namespace korvande {

const FluidTypeList& FluidTypeList::shared()
{
    // Built once on the first call and shared by every FluidType.
    static const std::unique_ptr<FluidTypeList> list = OptionList::create<FluidTypeList>();
    return *list;
}

void FluidTypeList::fill_options()
{
    // The order follows fluid_type_constants, from saturated_steam 1 to other_liquid 7.
    put_option("Saturated Steam");
    put_option("Superheated Steam");
    put_option("Air");
    put_option("Natural Gas");
    put_option("Gas");
    put_option("Water");
    put_option("Other Liquid (not water)");
}

void FluidType::on_selection_change()
{
    // Before attach_factory, as during construction, a change makes no fluid.
    if (factory_ != nullptr)
        factory_->manufacture();
}

}  // namespace korvande
