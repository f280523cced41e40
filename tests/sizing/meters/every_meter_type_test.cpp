// Every technology the factory makes, held to what each must do whatever the sizing holds: answer
// every query of the report, the sizing file and the screens before any calculation, name in its
// order-code rules only codes its categories hold, and show no number and no valid model for an
// application that cannot be computed.
#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/flow_rate.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/meters/vortex_catalogue.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/order_code_rule.h"
#include "sizing/order_code/zavo_order.h"

#include "sizing/meter_type_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvande {
namespace {

using testing::FakeMeterTypeScreen;
using testing::MeterTypeSizing;

using Texts = std::vector<std::string>;

class EveryMeterType : public MeterTypeSizing {
protected:
    // The technologies the factory offers, "Service Conditions Only" first.
    Texts technologies()
    {
        const auto option = sizing.order().meter_type_option();
        Texts names;
        for (int n = 1; n <= option->option_count(); ++n)
            names.push_back(option->option_list().option_text(n));
        return names;
    }

    // The work order's meter type of the technology, as the factory makes it. A failure while it
    // is made would leave "Service Conditions Only" in its place.
    MeterType& made(const std::string& name)
    {
        sizing.order().select_meter_type(name);
        EXPECT_EQ(sizing.order().meter_type_name(), name);
        return *sizing.order().meter_type();
    }

    FakeMeterTypeScreen screen{log};
};

// ---- Queries before any calculation ----

// Everything the report, the sizing file, the "Meter Type", "Order Code Buildup" and
// "Calibration Info" screens ask of the work order's meter type, in the order a user could reach
// it on a new sizing: the grid and its notes, the limits, the footnote, the categories with their
// order code and its check, the rotor and its calibration.
Texts ask_everything(ZavoOrder& order, FakeMeterTypeScreen& screen)
{
    MeterType& m = *order.meter_type();
    Texts answers;
    auto answer = [&answers](const std::string& text) { answers.push_back(text); };

    answer(std::to_string(m.column_count()) + " columns, " + std::to_string(m.model_count()) + " models, "
        + std::to_string(m.grid_row_count()) + " rows, " + std::to_string(m.category_count()) + " categories");
    for (int c = 1; c <= m.column_count(); ++c)
        answer(m.column_unit_text(c));
    answer(std::to_string(m.minimum_temperature_limit()) + " " + std::to_string(m.maximum_temperature_limit()) + " "
        + std::to_string(m.maximum_pressure_limit()) + " " + std::to_string(m.minimum_pipe_inside_diameter()) + " "
        + std::to_string(m.maximum_viscosity_limit()) + " " + std::to_string(m.is_liquid_only()));
    answer(order.has_footnote() ? order.footnote_text() : "no footnote");
    if (m.checks_service_conditions())
        m.check_service_conditions();
    for (const auto& note : MeterType::meter_type_notes().messages())
        answer(note);
    if (order.model_display_permitted())
        m.load_model_grid(screen);
    for (int r = 1; r <= order.grid_row_count(); ++r) {
        for (int c = 1; c <= order.grid_column_count(); ++c)
            answer(order.grid_text(r, c));
    }

    if (order.has_order_code()) {
        if (!m.categories_ready())
            m.build_categories();
        for (const auto& category : m.category_array())
            answer(category->category_name() + ": " + category->selected_code());
        m.check_order_code();
        for (const auto& exception : MeterType::compatibility_exceptions().messages())
            answer(exception);
    }
    answer(order.order_code() + " " + order.order_list_text() + " " + std::to_string(order.has_been_checked()));

    if (auto* turbine = dynamic_cast<InsertionTurbineMeterType*>(&m)) {
        const InsertionTurbineMeterRotor* rotor = turbine->selected_rotor();
        answer((rotor ? rotor->model_number() : "no rotor") + " " + std::to_string(turbine->rotor_code()) + " "
            + turbine->electronics_code() + " " + turbine->probe_insertion_unit_text());
    }
    if (order.has_calibration_info()) {
        const RotorCalibration& c = *order.rotor_calibration();
        answer(c.rotor_position_text() + " " + c.maximum_rotor_velocity_text() + " " + c.velocity_unit_text());
        answer(c.nominal_pressure_text() + " " + c.nominal_temperature_text() + " " + c.nominal_density_text() + " "
            + c.pressure_unit_text() + " " + c.temperature_unit_text() + " " + c.density_unit_text());
        answer(c.electronics_model_text() + " " + c.switch_setting_text() + " " + c.probe_insertion_unit_text());
    }
    return answers;
}

TEST_F(EveryMeterType, AnswersEveryQueryBeforeAnyCalculation)
{
    const Texts names = technologies();
    ASSERT_EQ(names.size(), 9U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        made(name);
        EXPECT_NO_THROW(ask_everything(sizing.order(), screen));
    }
}

// ---- Applications that cannot be computed ----

// What the screens and the report would show of the meter type: the grid and the notes.
struct Shown {
    Texts grid;
    Texts notes;
};

struct Fault {
    const char* what;
    void (*enter)(CustomerApplication&);
    // The calculated application has the fault.
    bool (*found)(const MeterType&);
};

// Each fault turns a serviceable application into one whose numbers cannot be computed.
const Fault faults[] = {
    {"negative minimum flow", [](CustomerApplication& a) { a.flow_rate().set_minimum(-a.flow_rate().minimum_value()); },
        [](const MeterType& m) { return m.flow_rate().minimum_value() < 0.0; }},
    {"reverse flow",
        [](CustomerApplication& a) {
            const double minimum = a.flow_rate().minimum_value();
            const double maximum = a.flow_rate().maximum_value();
            a.flow_rate().set_minimum(-maximum);
            a.flow_rate().set_maximum(-minimum);
        },
        [](const MeterType& m) { return m.flow_rate().minimum_value() < 0.0 && m.flow_rate().maximum_value() < 0.0; }},
    {"\"Actual\" pipe of inside diameter 0",
        [](CustomerApplication& a) { a.pipe().set_inside_diameter(0.0, "inches"); },
        [](const MeterType& m) { return m.pipe().is_actual_size() && m.pipe_inside_diameter() == 0.0; }},
    // The maximum density is taken at the minimum temperature.
    {"density not finite at absolute zero", [](CustomerApplication& a) { a.temperature().set_minimum(-459.67); },
        [](const MeterType& m) { return !std::isfinite(m.fluid_density()->maximum_value()); }},
};

class UncomputableApplications : public EveryMeterType {
protected:
    // Calculates as the "Meter Type" screen does and loads the grid even where the notes keep it
    // off the screen, so that every row it would show can be read.
    Shown show(MeterType& m)
    {
        sizing.calculate();
        m.calculate();
        if (m.checks_service_conditions())
            m.check_service_conditions();
        m.load_model_grid(screen);
        Shown shown;
        for (int r = 1; r <= MeterType::maximum_grid_row_count; ++r) {
            std::string row;
            for (int c = 1; c <= m.column_count(); ++c)
                row += (c > 1 ? " | " : "") + m.grid_text(r, c);
            shown.grid.push_back(row);
        }
        shown.notes = MeterType::meter_type_notes().messages();
        return shown;
    }

    // A serviceable process of the fluid between the two flows, in a 4-inch bore.
    void enter_process(const char* fluid, int flow_unit, double minimum_flow, double maximum_flow)
    {
        enter(fluid, 4.026, flow_unit, FlowRate::minute, minimum_flow, maximum_flow);
    }
};

// Whether a note holds a number other than those of its fixed text: the limit the frame's limit
// notes name, the smallest size the in-line vortex's no-model note names.
bool holds_a_computed_number(const std::string& note)
{
    const std::string_view limit_notes[]
        = {"The minimum process temperature is too low", "The maximum process temperature is too high",
            "The maximum process pressure is too high", "The pipe is too small", "Maximum fluid viscosity is too high"};
    for (std::string_view start : limit_notes) {
        if (note.starts_with(start))
            return false;
    }
    std::string_view rest = note;
    if (rest.starts_with(VortexCatalogue::in_line_no_models_start))
        rest.remove_prefix(VortexCatalogue::in_line_no_models_start.size());
    return rest.find_first_of("0123456789") != std::string_view::npos;
}

// Each technology is first calculated on a serviceable process, so that a number left from that
// calculation would show too. Then, whatever the fault: no exception, no model valid, no model row
// in the grid, the headings kept, and no note that holds a computed number.
TEST_F(UncomputableApplications, ShowNoNumberAndNoValidModel)
{
    struct Process {
        const char* fluid;
        int flow_unit;
    };
    const Process processes[] = {{"Water", FlowRate::us_gallons}, {"Air", FlowRate::pounds}};
    for (const std::string& name : technologies()) {
        for (const Process& process : processes) {
            for (const Fault& fault : faults) {
                SCOPED_TRACE(name + ", " + process.fluid + ", " + fault.what);
                MeterType& m = made(name);
                enter_process(process.fluid, process.flow_unit, 50.0, 500.0);
                const Shown serviceable = show(m);
                fault.enter(user);
                Shown faulty;
                ASSERT_NO_THROW(faulty = show(m));
                ASSERT_TRUE(fault.found(m));

                for (const auto& model : m.model_array())
                    EXPECT_FALSE(model->is_valid()) << model->cell_text(1);
                EXPECT_TRUE(m.valid_model_array().empty());
                EXPECT_EQ(faulty.grid[0], serviceable.grid[0]);
                for (std::size_t r = 2; r < faulty.grid.size(); ++r)
                    EXPECT_EQ(faulty.grid[r].find_first_not_of(" |"), std::string::npos) << faulty.grid[r];
                for (const std::string& note : faulty.notes)
                    EXPECT_FALSE(holds_a_computed_number(note)) << note;
            }
        }
    }
}

// ---- The codes the order-code rules name ----

// The two temperature-sensor rules of the insertion turbine name codes that its sensor list does
// not hold; they are kept on purpose and never fire.
bool is_dormant(const std::string& technology, const NamedCode& code)
{
    return technology == "Insertion Turbine" && code.category == 9 && (code.code == "T13" || code.code == "T23");
}

// A rule on a code its category's list lacks never fires. The categories are built for a gas and
// for a liquid: the in-line turbine builds another set for each, with rules of its own, and the
// insertion turbine's rotors follow the fluid; a code counts when some fluid's list holds it.
TEST_F(EveryMeterType, EveryCodeARuleNamesIsAnEntryOfItsCategory)
{
    struct Named {
        int rules = 0;
        // Each code the rules name, and whether some list of its category holds it.
        std::map<std::pair<int, std::string>, bool> codes;
    };
    std::map<std::string, Named> technologies_named;
    for (const char* fluid : {"Air", "Water"}) {
        for (const std::string& name : technologies()) {
            SCOPED_TRACE(name + ", " + fluid);
            enter(fluid, 4.026, FlowRate::actual_cubic_feet, FlowRate::minute, 10.0, 100.0);
            MeterType& m = made(name);
            sizing.calculate();
            m.calculate();
            if (!m.categories_ready())
                m.build_categories();
            EXPECT_LE(m.category_count(), MeterType::maximum_category_count);
            ASSERT_EQ(static_cast<int>(m.category_array().size()), m.category_count());

            Named& named = technologies_named[name];
            named.rules += static_cast<int>(m.order_code_rules().size());
            for (const OrderCodeRule& rule : m.order_code_rules()) {
                for (const NamedCode& code : rule.condition.named_codes()) {
                    ASSERT_GE(code.category, 1) << rule.message;
                    ASSERT_LE(code.category, m.category_count()) << rule.message;
                    bool& held = named.codes[{code.category, std::string(code.code)}];
                    held = held || m.category_code_position(code.category, code.code) > 0;
                }
            }
        }
    }

    for (const auto& [name, named] : technologies_named) {
        SCOPED_TRACE(name);
        EXPECT_EQ(named.rules == 0, name == "Service Conditions Only");
        for (const auto& [code, held] : named.codes) {
            const bool dormant = is_dormant(name, {code.first, code.second});
            EXPECT_NE(held, dormant) << "category " << code.first << ", code \"" << code.second << "\"";
        }
    }
}

}  // namespace
}  // namespace korvande
