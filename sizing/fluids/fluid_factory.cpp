#include "sizing/fluids/fluid_factory.h"

#include "foundation/errors/error_log.h"
#include "sizing/fluids/air_fluid.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/natural_gas_fluid.h"
#include "sizing/fluids/null_fluid.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "sizing/fluids/steam_fluid.h"
#include "sizing/fluids/water_fluid.h"

namespace korvande {

FluidFactory::FluidFactory(CustomerApplication& application)
    : customer_application_(application)
{
    // The default is selected already; only later changes make fluids.
    fluid_type_.attach_factory(*this);
}

std::unique_ptr<Fluid> FluidFactory::make_fluid(int option) const
{
    namespace type = fluid_type_constants;
    CustomerApplication* application = &customer_application_;
    switch (option) {
    case type::no_fluid:
        return Fluid::create<NullFluid>(application);
    case type::saturated_steam:
        return Fluid::create<SaturatedSteamFluid>(application);
    case type::superheated_steam:
        return Fluid::create<SuperheatedSteamFluid>(application);
    case type::air:
        return Fluid::create<AirFluid>(application);
    case type::natural_gas:
        return Fluid::create<NaturalGasFluid>(application);
    case type::other_gas:
        return Fluid::create<OtherGasFluid>(application);
    case type::water:
        return Fluid::create<WaterFluid>(application);
    case type::other_liquid:
        return Fluid::create<OtherLiquidFluid>(application);
    default:
        break;
    }
    auto placeholder = Fluid::create<NullFluid>(application);
    ErrorLogEntry::show_internal_error_box();
    ErrorLogEntry entry("FLUID_FACTORY", "manufacture", "Unknown fluid option selected");
    entry.add_string_context("Selected fluid", fluid_type_.selected_option_text());
    entry.add_integer_context("Selection", option);
    entry.record();
    return placeholder;
}

void FluidFactory::manufacture()
{
    auto fluid = make_fluid(fluid_type_.selected_option_number());
    fluid->set_fluid_type_name(fluid_type_.selected_option_text());
    customer_application_.set_fluid(std::move(fluid));
}

void FluidFactory::reset()
{
    fluid_type_.reset_to_default();
    // A new sizing has its air fluid even when "Air" was the choice already but no fluid had been
    // made yet (a run that started without a template): the calculation and every query on the
    // fluid need one.
    if (customer_application_.fluid() == nullptr)
        manufacture();
}

void FluidFactory::copy_selection(const FluidFactory& other)
{
    fluid_type_.copy_selection_and_notify(other.fluid_type_);
}

}  // namespace korvande
