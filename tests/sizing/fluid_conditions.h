#pragma once

// A customer application standing for the calculation copy, whose conditions are already in
// degF and psia, for tests of one fluid at a time.

#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace korvande::testing {

class FluidConditions : public ::testing::Test {
protected:
    void set_conditions(double t_min, double t_nom, double t_max, double p_min, double p_nom, double p_max)
    {
        application.temperature().set_minimum(t_min);
        application.temperature().set_value(t_nom);
        application.temperature().set_maximum(t_max);
        application.pressure().set_minimum(p_min);
        application.pressure().set_value(p_nom);
        application.pressure().set_maximum(p_max);
    }

    // A fluid of the application, named as the fluid factory names it.
    template <class F>
    std::unique_ptr<F> make(std::string_view type_name)
    {
        auto fluid = Fluid::create<F>(&application);
        fluid->set_fluid_type_name(type_name);
        return fluid;
    }

    CustomerApplication application;
};

}  // namespace korvande::testing
