// The in-line turbine on calculated sizings: its grid for gases and liquids, its service limits
// and notes, its order-code categories and their rules.
#include "sizing/meters/in_line_turbine_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/fluid.h"

#include "sizing/meter_type_sizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::Notes;
using testing::Row;
using testing::select_category_codes;

// Fixture for the in-line turbine meter type, built on the shared sizing fixture. Rows are looked
// up by their model designation rather than by position, because gases and liquids have different
// grids.
class InLineTurbine : public testing::MeterTypeSizing {
protected:
    Notes calculate() { return MeterTypeSizing::calculate(*turbine); }

    // Scans the grid for the model whose first column matches. It returns an empty Row when none
    // does, so a comparison fails instead of throwing.
    Row cells(std::string_view designation) const
    {
        for (const auto& model : turbine->model_array())
            if (model->cell_text(1) == designation)
                return MeterTypeSizing::cells(*model);
        return {};
    }

    // Created against the sizing's order and reused by every enter and calculate in a test. This
    // is why the categories test can see state left over from a gas sizing.
    std::unique_ptr<InLineTurbineMeterType> turbine = MeterType::create<InLineTurbineMeterType>(&sizing.order());
};

TEST_F(InLineTurbine, WaterGridInGallonsPerMinute)
{
    // 1 to 10 US gal/min: the gal/min columns as printed. The sizing takes a gallon as 231 in3 and
    // the turbine 7.48055 gal/ft3, so its maximum volume flow is 10.0000391 gal/min, and "TLS-10"
    // drops 10.0000391^1.9327 x 10^-1.9476 = 0.966281 psi (0.96627 at exactly 10).
    enter("Water", 1.049, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0);
    EXPECT_EQ(calculate(), Notes{});
    // Liquids get seven models; the air test below expects seventeen for gases.
    ASSERT_EQ(turbine->model_array().size(), 7u);
    EXPECT_EQ(cells("TLS-03"), (Row{"TLS-03", "0.20000", "0.30000", "3.0000", "37.688"}));
    EXPECT_EQ(cells("TLS-10"), (Row{"TLS-10", "2.5000", "5.0000", "50.000", "0.96628"}));
    EXPECT_EQ(cells("TLS-20"), (Row{"TLS-20", "18.000", "40.000", "400.00", "0.016944"}));
    // 10 gal/min is above the 7.5 of "TLS-04" and within the 30 of "TLS-07".
    EXPECT_TRUE(turbine->model_array()[1]->is_undersized());
    EXPECT_FALSE(turbine->model_array()[3]->is_undersized());
    // Column 1 heads the model designation and column 5 the pressure drop. The drop is in psi
    // unless results are metric.
    EXPECT_EQ(turbine->column_unit_text(1), "ZAVO #");
    EXPECT_EQ(turbine->column_unit_text(5), "psi");
    EXPECT_THROW((void)turbine->column_unit_text(6), KorvandeError);
    // Cells are numbered from 1, so column 0 throws just as column 6 does.
    EXPECT_THROW((void)turbine->model_array()[0]->cell_text(0), KorvandeError);
}

TEST_F(InLineTurbine, AirGridInActualCubicFeetAndInCubicMetersWithMetricResults)
{
    // 100 act ft3/min: log10 100 x 9.4144 = 18.8288, so "TLG-15" drops (18.8288 - 8.0425) x 0.0361.
    enter("Air", 2.067, FlowRate::actual_cubic_feet, FlowRate::minute, 10.0, 100.0);
    EXPECT_EQ(calculate(), Notes{});
    // ASSERT guards the by-designation lookups that follow against a grid of the wrong family.
    ASSERT_EQ(turbine->model_array().size(), 17u);
    EXPECT_EQ(cells("TLG-01"), (Row{"TLG-01", "0.0015000", "0.0015000", "0.015000", "1.6854"}));
    EXPECT_EQ(cells("TLG-15"), (Row{"TLG-15", "4.0000", "15.000", "150.00", "0.38939"}));
    // The footnote repeats the entered maximum flow in the user's unit, since the drop is computed
    // there.
    EXPECT_EQ(turbine->footnote_text(), "Max Delta P is at maximum flow rate: 100.00 act cu-ft / min.");

    // The same 100 ft3/min as 169.90 m3/h, in degC: the m3/h columns, the drop in bar.
    user.temperature().set_unit_of_measure(Temperature::celsius);
    // With Celsius selected, the 80 is the maximum temperature in degC, well under the gas limit.
    // The flows are the same 10 and 100 ft3/min expressed in m3/h.
    enter("Air", 2.067, FlowRate::actual_cubic_meters, FlowRate::hour, 16.990, 169.90, 80.0);
    EXPECT_EQ(calculate(), Notes{});
    // Column 1 is the designation, so [1] is the minimum flow and [3] the maximum, taken from the
    // metric table.
    EXPECT_EQ(cells("TLG-15")[1], "6.8000");
    EXPECT_EQ(cells("TLG-17")[3], "680.00");
    // A metric temperature unit makes the results metric, so the drop is given in bar.
    EXPECT_EQ(turbine->column_unit_text(5), "bar");
}

TEST_F(InLineTurbine, ServiceLimitsFollowTheFluid)
{
    struct Case {
        const char* fluid;
        double maximum_temperature;
        double maximum_pressure;
        Notes notes;
    };
    // The gas limits are 400 degF and 8,015 psia; the liquid limits are 800 degF and 5,015 psia.
    // So 400.1 degF fails for air but passes for water.
    const Case cases[] = {
        {"Air", 400.0, 8015.0, {}},
        {"Air", 400.1, 8015.0,
            {"The maximum process temperature is too high for this meter type; it may be no greater than 400.0 degrees "
             "F."}},
        {"Air", 100.0, 8015.01,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 8,015.0 psia."}},
        {"Water", 400.1, 5015.0, {}},
        {"Water", 800.1, 5015.0,
            {"The maximum process temperature is too high for this meter type; it may be no greater than 800.0 degrees "
             "F."}},
        {"Water", 100.0, 5015.01,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 5,015.0 psia."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.maximum_temperature));
        enter(c.fluid, 2.067, FlowRate::actual_cubic_feet, FlowRate::minute, 1.0, 10.0, c.maximum_temperature,
            c.maximum_pressure);
        EXPECT_EQ(calculate(), c.notes);
        // The grid may be displayed exactly when no service note was raised.
        EXPECT_EQ(turbine->models_can_be_displayed(), c.notes.empty());
    }
}

TEST_F(InLineTurbine, AViscousLiquidAndSteamAreRefused)
{
    enter("Other Liquid (not water)", 2.067, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0);
    // Raises the maximum viscosity just past the 5.0 centipoise limit after entering the fluid, so
    // this one property alone triggers the note.
    user.fluid()->viscosity().set_maximum(5.01);
    EXPECT_EQ(calculate(),
        Notes{"Maximum fluid viscosity is too high for this meter type; it may be no greater than 5.0 centipoise."});

    // Steam is refused whatever its flow; pounds per hour is given only as a plausible unit for
    // it.
    enter("Saturated Steam", 2.067, FlowRate::pounds, FlowRate::hour, 100.0, 1000.0);
    EXPECT_EQ(calculate(), Notes{"This meter type will not work for steam applications."});
    EXPECT_FALSE(turbine->models_can_be_displayed());
}

TEST_F(InLineTurbine, APipeWithoutDiameterLeavesNoModelAndNoNumber)
{
    // A zero inside diameter leaves no pipe area, so no velocity or flow can be derived.
    enter("Water", 0.0, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0);
    EXPECT_NO_THROW(calculate());
    for (const auto& model : turbine->model_array()) {
        EXPECT_FALSE(model->is_valid());
        // Column 5 holds the pressure drop, which stays blank for an invalid model.
        EXPECT_EQ(model->cell_text(5), "");
    }
    // The note says what is wrong, and keeps the grid off the screen.
    EXPECT_EQ(MeterType::meter_type_notes().messages(), Notes{"The pipe's inside diameter is missing."});
}

// Builds fresh categories, applies the codes by position, then checks. The check must follow the
// selections, since it reads them, and the returned list is the shared compatibility list it
// fills.
Notes exceptions_of(MeterType& meter_type, const std::vector<std::string_view>& codes)
{
    meter_type.build_categories();
    select_category_codes(meter_type, codes);
    meter_type.check_order_code();
    return MeterType::compatibility_exceptions().messages();
}

TEST_F(InLineTurbine, GasOrderCodeAndItsRules)
{
    enter("Air", 2.067, FlowRate::actual_cubic_feet, FlowRate::minute, 10.0, 100.0);
    calculate();
    turbine->build_categories();
    // With nothing chosen, only the fixed parts of the gas code appear.
    EXPECT_EQ(turbine->order_code(), "TLG-S-40");
    select_category_codes(*turbine, {"", "06", "MPT", "", "", "RFP"});
    // Size and connection follow the family prefix, and the output code is appended after the
    // fixed parts.
    EXPECT_EQ(turbine->order_code(), "TLG-06-MPT-S-40-RFP");

    struct Case {
        std::string_view size;
        std::string_view connection;
        std::string_view output;
        Notes notes;
    };
    const Case cases[] = {
        {"06", "MPT", "RFP", {}},
        {"10", "MPT", "RFA", {}},
        {"05", "MPT", "", {"Male NPT works only with models 06-10"}},
        {"11", "MPT", "", {"Male NPT works only with models 06-10"}},
        {"", "MPT", "", {"There must be some Transducer Size selection.", "Male NPT works only with models 06-10"}},
        {"05", "FPT", "", {}},
        {"06", "FPT", "", {"Female NPT works only with models 01-05"}},
        {"12", "15F", "RFP", {}},
        {"12", "15F", "MPC", {"Outputs MPC, PA1, and PAQ are for models 13-17."}},
        {"13", "15F", "RFA", {"Outputs RFP and RFA are for models 01-12."}},
        {"13", "60F", "PAQ", {}},
        {"", "", "", {"There must be some Transducer Size selection.", "There must be some Connection selection."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + std::string(c.connection) + " " + std::string(c.output));
        EXPECT_EQ(exceptions_of(*turbine, {"", c.size, c.connection, "", "", c.output}), c.notes);
        // The code counts as checked only when the check found no exception.
        EXPECT_EQ(turbine->has_been_checked(), c.notes.empty());
    }
}

TEST_F(InLineTurbine, LiquidOrderCodeAndItsRules)
{
    enter("Water", 1.049, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0);
    calculate();
    turbine->build_categories();
    EXPECT_EQ(turbine->order_code(), "TLS-S");
    // The sixth category of the liquid set is the preamplifier, whereas in the gas cases that
    // position carries output codes.
    EXPECT_EQ(turbine->category_array().at(5)->category_name(), "Preamplifier");

    struct Case {
        std::string_view size;
        std::string_view connection;
        std::string_view temperature;
        Notes notes;
    };
    const Case cases[] = {
        {"10", "MPT", "22", {}},
        {"20", "MPT", "", {"Male NPT does not work with model 20"}},
        {"20", "FPT", "", {}},
        {"10", "FPT", "", {"Female NPT works only with model 20"}},
        {"", "FPT", "", {"There must be some Transducer Size selection.", "Female NPT works only with model 20"}},
        {"06", "15F", "40", {"400 F and 800 F temperature ratings are available only on models 07-20."}},
        {"06", "15F", "80", {"400 F and 800 F temperature ratings are available only on models 07-20."}},
        {"07", "15F", "80", {}},
        {"03", "30F", "22", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + std::string(c.connection) + " " + std::string(c.temperature));
        // Liquid codes go to size, connection and, at the fifth position, the temperature rating.
        EXPECT_EQ(exceptions_of(*turbine, {"", c.size, c.connection, "", c.temperature, ""}), c.notes);
    }
}

TEST_F(InLineTurbine, CategoriesBuiltForAGasAreBuiltAgainForALiquid)
{
    enter("Air", 2.067, FlowRate::actual_cubic_feet, FlowRate::minute, 10.0, 100.0);
    calculate();
    turbine->build_categories();
    select_category_codes(*turbine, {"", "13", "15F", "", "", "MPC"});
    // Building and selecting leaves the gas categories ready.
    EXPECT_TRUE(turbine->categories_ready());

    enter("Water", 1.049, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0);
    calculate();
    // Recalculating for a liquid marks the gas categories as no longer ready, so they will be
    // rebuilt.
    EXPECT_FALSE(turbine->categories_ready());
    // The next opening of the order code builds the liquid set; the gas selections are gone.
    EXPECT_EQ(exceptions_of(*turbine, {"", "10", "FPT", "", "", ""}), Notes{"Female NPT works only with model 20"});
    EXPECT_TRUE(turbine->categories_ready());
    EXPECT_EQ(turbine->order_code(), "TLS-10-FPT-S");
    // The first category of the rebuilt set now offers the liquid range.
    EXPECT_EQ(turbine->category_array().at(0)->selected_option_text(), "Liquid, standard range");
}

}  // namespace
}  // namespace korvande
