#pragma once
#include <memory>
#include <string>

#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "ui/bridges/state_manager_interface.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {

// The Back and Next captions of the "Application Input" state.
class ApplicationInputCaptions : public ScreenCaptions {
public:
    std::string next_caption() const override { return "Meter Type"; }
    std::string prior_caption() const override { return "Customer Information"; }
};

// One choice of fluid as the user makes it: a fluid type and, for another gas, the real-gas entry
// ("" for none).
struct FluidChoice {
    const char* name;
    int fluid_type;
    const char* real_gas = "";
};

// The headless backend with a fresh sizing whose working application takes the fluid choices.
class ApplicationInputTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SizingSpecification::reset_parts_for_testing();
        sizing = std::make_unique<SizingSpecification>();
    }
    void TearDown() override
    {
        sizing.reset();
        SizingSpecification::reset_parts_for_testing();
        UiTest::TearDown();
    }

    static CustomerApplication& application() { return SizingSpecification::customer_application(); }

    // The fluid type is chosen anew (a new fluid object) even when it was chosen already.
    static void choose(const FluidChoice& choice)
    {
        auto& type = application().fluid_factory().fluid_type();
        type.select_and_notify(choice.fluid_type == 0 ? 1 : 0);
        type.select_and_notify(choice.fluid_type);
        choose_real_gas(choice.real_gas);
    }
    static void choose_real_gas(const std::string& real_gas)
    {
        if (real_gas.empty())
            return;
        dynamic_cast<OtherGasFluid&>(*application().fluid()).set_real_gas_name(real_gas);
    }

    std::unique_ptr<SizingSpecification> sizing;
    ApplicationInputCaptions captions;
};

}  // namespace korvande::testing
