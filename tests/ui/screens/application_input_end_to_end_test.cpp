#include <filesystem>
#include <functional>
#include <string>

#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "ui/screens/application_input_shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// One application, entered twice: by the user on the screen, and straight into the sizing (the
// values as texts, read by the measures' own rule, as a sizing file gives them). Both must give the same calculation to the last digit, and so must the
// sizing file the screen's entry was saved to, opened again.
struct Scenario {
  const char* name;
  std::function<void(CustomerApplication&)> by_program;
  std::function<void(ApplicationInputShellTest&, CustomerApplicationWindow&)> by_user;
};

class ApplicationInputEndToEndTest : public ApplicationInputShellTest,
                                     public ::testing::WithParamInterface<Scenario> {
 public:
  using ApplicationInputShellTest::choose;
  using ApplicationInputShellTest::enter;
};

void type_steam_at_150_psig(ApplicationInputShellTest&, CustomerApplicationWindow& w) {
  ApplicationInputEndToEndTest::choose(w.data_type_box(), "Saturated Steam");
  ApplicationInputEndToEndTest::choose(w.pipe_size_box_1(), "3 in. Sched 40");
  ApplicationInputEndToEndTest::choose(w.units_pressure_text(), "psi");
  ApplicationInputEndToEndTest::choose(w.gage_abs_text(), "gage");
  ApplicationInputEndToEndTest::enter(w.minimum_pressure_text(), "150");
  ApplicationInputEndToEndTest::choose(w.units_flow_rate_1_text(), "pounds");
  ApplicationInputEndToEndTest::choose(w.units_flow_rate_2_text(), "hr");
  ApplicationInputEndToEndTest::enter(w.minimum_flow_rate_text(), "5000");
}

const Scenario scenarios[] = {
    {"SaturatedSteam",
     [](CustomerApplication& a) {
       a.fluid_factory().fluid_type().select_by_text_and_notify("Saturated Steam");
       a.pipe().set_nominal_size_by_text("3 in. Sched 40");
       a.pressure().set_unit_from_abbreviation("psi");
       a.pressure().set_gage_reference("gage");
       a.pressure().set_minimum_from_text("150");
       a.flow_rate().set_unit_from_abbreviation("pounds");
       a.flow_rate().set_denominator_from_abbreviation("hr");
       a.flow_rate().set_minimum_from_text("5000");
     },
     type_steam_at_150_psig},
    // 60 degF and 200 US gal/min in a 3 in. Sched 40 bore, in metric units at the precision the
    // screen shows (15.6 C, 757.08 L/min, 77.93 mm).
    {"WaterInMetricUnits",
     [](CustomerApplication& a) {
       a.fluid_factory().fluid_type().select_by_text_and_notify("Water");
       a.pipe().set_nominal_size_by_text("Actual");
       a.pipe().set_inside_diameter_unit("mm");
       a.pipe().set_inside_diameter_value(77.93);
       a.pressure().set_unit_from_abbreviation("bar");
       a.pressure().set_gage_reference("gage");
       a.pressure().set_minimum_from_text("3");
       a.temperature().set_unit_from_abbreviation("C");
       a.temperature().set_minimum_from_text("15.6");
       a.flow_rate().set_unit_from_abbreviation("liters");
       a.flow_rate().set_denominator_from_abbreviation("min");
       a.flow_rate().set_minimum_from_text("757.08");
     },
     [](ApplicationInputShellTest&, CustomerApplicationWindow& w) {
       using T = ApplicationInputEndToEndTest;
       T::choose(w.data_type_box(), "Water");
       T::choose(w.pipe_size_box_1(), "Actual");
       T::choose(w.pipe_size_box_3().drop_down_box(), "mm");
       T::enter(w.pipe_size_box_2(), "77.93");
       T::choose(w.units_pressure_text(), "bar");
       T::enter(w.minimum_pressure_text(), "3");
       T::choose(w.units_temperature_text(), "C");
       T::enter(w.minimum_temperature_text(), "15.6");
       T::choose(w.units_flow_rate_1_text(), "liters");
       T::choose(w.units_flow_rate_2_text(), "min");
       T::enter(w.minimum_flow_rate_text(), "757.08");
     }},
    {"NaturalGas",
     [](CustomerApplication& a) {
       a.fluid_factory().fluid_type().select_by_text_and_notify("Natural Gas");
       a.fluid()->set_specific_gravity(0.65f);
       a.pipe().set_nominal_size_by_text("4 in. Sched 40");
       a.pressure().set_minimum_from_text("50");
       a.pressure().set_nominal_from_text("100");
       a.pressure().set_maximum_from_text("200");
       a.temperature().set_minimum_from_text("40");
       a.temperature().set_nominal_from_text("60");
       a.temperature().set_maximum_from_text("100");
       a.flow_rate().set_unit_from_abbreviation("std cu-ft");
       a.flow_rate().set_denominator_from_abbreviation("hr");
       a.flow_rate().set_minimum_from_text("20000");
       a.flow_rate().set_nominal_from_text("50000");
       a.flow_rate().set_maximum_from_text("80000");
     },
     [](ApplicationInputShellTest&, CustomerApplicationWindow& w) {
       using T = ApplicationInputEndToEndTest;
       T::choose(w.data_type_box(), "Natural Gas");
       T::enter(w.specific_gravity_text(), "0.65");
       T::choose(w.pipe_size_box_1(), "4 in. Sched 40");
       T::enter(w.minimum_pressure_text(), "50");
       T::enter(w.nominal_pressure_text(), "100");
       T::enter(w.maximum_pressure_text(), "200");
       T::enter(w.minimum_temperature_text(), "40");
       T::enter(w.nominal_temperature_text(), "60");
       T::enter(w.maximum_temperature_text(), "100");
       T::choose(w.units_flow_rate_1_text(), "std cu-ft");
       T::choose(w.units_flow_rate_2_text(), "hr");
       T::enter(w.minimum_flow_rate_text(), "20,000");
       T::enter(w.nominal_flow_rate_text(), "50000");
       T::enter(w.maximum_flow_rate_text(), "80000");
     }},
    {"OtherLiquid",
     [](CustomerApplication& a) {
       a.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
       dynamic_cast<OtherLiquidFluid&>(*a.fluid()).set_other_liquid_name("Glycol 50%");
       a.fluid()->set_specific_gravity(1.07f);
       a.pipe().set_nominal_size_by_text("2 in. Sched 40");
       a.pressure().set_minimum_from_text("30");
       a.temperature().set_minimum_from_text("80");
       a.fluid()->viscosity().set_minimum_from_text("3.5");
       a.fluid()->viscosity().set_nominal_from_text("4");
       a.fluid()->viscosity().set_maximum_from_text("5");
       a.flow_rate().set_unit_from_abbreviation("US gal");
       a.flow_rate().set_minimum_from_text("10");
       a.flow_rate().set_nominal_from_text("40");
       a.flow_rate().set_maximum_from_text("60");
     },
     [](ApplicationInputShellTest&, CustomerApplicationWindow& w) {
       using T = ApplicationInputEndToEndTest;
       T::choose(w.data_type_box(), "Other Liquid (not water)");
       T::enter(w.name_of_liquid_text(), "Glycol 50%");
       T::enter(w.specific_gravity_text(), "1.07");
       T::choose(w.pipe_size_box_1(), "2 in. Sched 40");
       T::enter(w.minimum_pressure_text(), "30");
       T::enter(w.minimum_temperature_text(), "80");
       T::enter(w.minimum_viscosity_text(), "3.5");
       T::enter(w.nominal_viscosity_text(), "4");
       T::enter(w.maximum_viscosity_text(), "5");
       T::choose(w.units_flow_rate_1_text(), "US gal");
       T::enter(w.minimum_flow_rate_text(), "10");
       T::enter(w.nominal_flow_rate_text(), "40");
       T::enter(w.maximum_flow_rate_text(), "60");
     }},
    {"TableGas",
     [](CustomerApplication& a) {
       a.fluid_factory().fluid_type().select_by_text_and_notify("Gas");
       dynamic_cast<OtherGasFluid&>(*a.fluid()).set_real_gas_name("Methane");
       a.pipe().set_nominal_size_by_text("2 in. Sched 40");
       a.pressure().set_minimum_from_text("250");
       a.temperature().set_minimum_from_text("70");
       a.flow_rate().set_unit_from_abbreviation("std cu-ft");
       a.flow_rate().set_minimum_from_text("1000");
     },
     [](ApplicationInputShellTest&, CustomerApplicationWindow& w) {
       using T = ApplicationInputEndToEndTest;
       T::choose(w.data_type_box(), "Gas");
       T::choose(w.real_gas_name_box(), "Methane");
       T::choose(w.pipe_size_box_1(), "2 in. Sched 40");
       T::enter(w.minimum_pressure_text(), "250");
       T::enter(w.minimum_temperature_text(), "70");
       T::choose(w.units_flow_rate_1_text(), "std cu-ft");
       T::enter(w.minimum_flow_rate_text(), "1000");
     }},
};

TEST_P(ApplicationInputEndToEndTest, TypedOnTheScreenCalculatedSavedAndReopened) {
  const Scenario& scenario = GetParam();
  const std::string file = working.text() + "typed.siz";
  then([&] {
    menu_discarding(file_new);
    scenario.by_program(application());
    const std::string expected = engine_results();

    menu_discarding(file_new);
    CustomerApplicationWindow& w = open_screen();
    const std::size_t boxes = backend().message_boxes().size();
    scenario.by_user(*this, w);
    EXPECT_EQ(backend().message_boxes().size(), boxes);
    EXPECT_EQ(engine_results(), expected);
    const std::string shown = screen_texts(w);

    backend().answer_file_dialog(file);
    EXPECT_TRUE(menu(file_save_as));
    menu_discarding(file_new);
    EXPECT_NE(screen_texts(open_screen()), shown);
    backend().answer_file_dialog(file);
    menu_discarding(file_open);
    EXPECT_EQ(screen_texts(open_screen()), shown);
    EXPECT_EQ(engine_results(), expected);
  });
  then([this] { menu_discarding(file_exit); });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Fluids, ApplicationInputEndToEndTest, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvande::test_support
