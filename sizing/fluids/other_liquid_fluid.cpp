/*
 * A liquid described by the user. It has a free name with its own dispatcher, a density fixed by
 * the specific gravity alone, and Reynolds viscosities taken from the entered triple. Comparing
 * and copying go through the base first and then handle the name.
 */
#include "sizing/fluids/other_liquid_fluid.h"

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/viscosity.h"

namespace korvande {

void OtherLiquidFluid::set_other_liquid_name(std::string_view text)
{
    secret_other_liquid_name_.assign(text);
    SizingModifiedFlag::raise();
    other_liquid_name_dispatcher_.notify_all();
    fluid_name_dispatcher().notify_all();
}

std::string OtherLiquidFluid::fluid_name() const
{
    // Clearing the name makes the fluid show the type name again.
    return secret_other_liquid_name_.empty() ? fluid_type_name() : secret_other_liquid_name_;
}

void OtherLiquidFluid::set_fluid_name(std::string_view text)
{
    // set_other_liquid_name already notifies the fluid name's dispatcher, and it is notified once
    // more here.
    set_other_liquid_name(text);
    fluid_name_dispatcher().notify_all();
}

bool OtherLiquidFluid::same_fluid(const Fluid& other) const
{
    // The base compares the classes first.
    return LiquidFluid::same_fluid(other)
        && secret_other_liquid_name_ == static_cast<const OtherLiquidFluid&>(other).secret_other_liquid_name_;
}

void OtherLiquidFluid::copy_from(const Fluid& other)
{
    LiquidFluid::copy_from(other);
    // A fluid of another class leaves the name as it was, but both dispatchers are still notified.
    if (const auto* liquid = dynamic_cast<const OtherLiquidFluid*>(&other))
        secret_other_liquid_name_ = liquid->secret_other_liquid_name_;
    other_liquid_name_dispatcher_.notify_all();
    fluid_name_dispatcher().notify_all();
}

std::unique_ptr<Fluid> OtherLiquidFluid::duplicate() const { return duplicate_as<OtherLiquidFluid>(); }

double OtherLiquidFluid::reynolds_density(double, double) const
{
    // For example, a specific gravity of 0.8 gives 0.8 times the water density at specific gravity
    // one, at any temperature and pressure.
    return static_cast<double>(specific_gravity()) * water_density_at_specific_gravity_one;
}

double OtherLiquidFluid::reynolds_viscosity(double, double, int index) const
{
    // The temperature and density are ignored; only the index chooses the corner.
    return index == 1 ? viscosity().minimum_value() : viscosity().maximum_value();
}

}  // namespace korvande
