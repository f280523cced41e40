// The in-line magnetic meter on calculated sizings: its grid of sizes with the converters'
// accuracies, its service limits and gas note, its order-code categories and their rules.
#include "sizing/meters/in_line_magnetic_meter_type.h"

#include "foundation/errors/korvande_error.h"

#include "sizing/meter_type_sizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::Notes;
using testing::Row;
using testing::select_category_codes;

// Fixture for the in-line magnetic meter type, built on the shared sizing fixture. Each test
// enters a process, runs the calculation on the fixture's meter type, and then reads its grid
// rows, column headers, notes or order-code checks.
class InLineMagnetic : public testing::MeterTypeSizing {
protected:
    // A process in US gallons per minute.
    void enter(const char* fluid, double diameter, double minimum_flow, double maximum_flow,
        double maximum_temperature = 100.0, double maximum_pressure = 100.0)
    {
        // Fixes the flow unit to US gallons per minute. Temperature and pressure default to 100,
        // so only the service-limit test comes near the meter's limits.
        MeterTypeSizing::enter(fluid, diameter, FlowRate::us_gallons, FlowRate::minute, minimum_flow, maximum_flow,
            maximum_temperature, maximum_pressure);
    }

    // Runs the shared calculation on this meter type and returns the notes it raised. An empty
    // list means the grid may be shown.
    Notes calculate() { return MeterTypeSizing::calculate(*magnetic); }

    // at() throws for an index past the grid, so a shorter grid fails the test instead of reading
    // past the end.
    const MeterModel& size(std::size_t index) const { return *magnetic->model_array().at(index); }
    Row cells(std::size_t index) const { return MeterTypeSizing::cells(size(index)); }

    // Created against the sizing's order and owned by the fixture, so each test starts from a
    // fresh meter type.
    std::unique_ptr<InLineMagneticMeterType> magnetic = MeterType::create<InLineMagneticMeterType>(&sizing.order());
};

TEST_F(InLineMagnetic, WaterGridInAFourInchPipe)
{
    // 40 to 400 US gal/min (231 in3 each) in 4.026 in (102.26 mm): 1.008096 to 10.08096 ft/s. A
    // size's flows are 400 x (1.65 or 33) / 10.08096 x (bore / 102.26)^2; its minimum velocity
    // 1.008096 x (102.26 / bore)^2.
    enter("Water", 4.026, 40.0, 400.0);
    EXPECT_EQ(calculate(), Notes{});
    // ASSERT stops the test here if the count differs, since later lines index sizes 0 to 9
    // directly.
    ASSERT_EQ(magnetic->model_array().size(), 31u);
    EXPECT_EQ(cells(0)[0], "1/4 (DN6)");
    // DN80: 1.6471 ft/s, just under 1.65, so 0.66 / v + 0.1 and 0.41 / v.
    EXPECT_EQ(cells(7), (Row{"3 (DN80)", "  0.50 %", "  0.25 %", "40.069", "801.38"}));
    // 1,252.2 / 801.38 gives a bore near 100 mm, so the velocity is 1.008096 x (102.26 / 100)^2 =
    // 1.054 ft/s. The accuracies are 0.66 / 1.054 + 0.1 = 0.73 % and 0.41 / 1.054 = 0.39 %.
    EXPECT_EQ(cells(8), (Row{"4 (DN100)", "  0.73 %", "  0.39 %", "62.608", "1,252.2"}));
    // The flows are 1.5625 times DN100's, a bore of 125 mm. That gives a velocity of 0.6747 ft/s
    // and accuracies of 0.66 / 0.6747 + 0.1 = 1.08 % and 0.41 / 0.6747 = 0.61 %.
    EXPECT_EQ(cells(9), (Row{"5 (DN125)", "  1.08 %", "  0.61 %", "97.824", "1,956.5"}));
    // Below the pipe's bore every size is undersized, whatever its flow.
    EXPECT_TRUE(size(8).is_undersized());
    EXPECT_FALSE(size(9).is_undersized());
    EXPECT_EQ(magnetic->column_unit_text(1), "inches");
    EXPECT_EQ(magnetic->column_unit_text(2), "ACCURACY *");
    EXPECT_EQ(magnetic->column_unit_text(4), "US gal / min");
    // Columns run from 1 to 5, so 6 is out of range both for a header and for a cell.
    EXPECT_THROW((void)magnetic->column_unit_text(6), KorvandeError);
    EXPECT_THROW((void)size(0).cell_text(6), KorvandeError);
    EXPECT_EQ(magnetic->footnote_text(), "* Accuracy is at minimum flow rate: 40.000 US gal / min.");
}

TEST_F(InLineMagnetic, ServiceLimitsAndGases)
{
    struct Case {
        const char* fluid;
        double maximum_temperature;
        double maximum_pressure;
        Notes notes;
    };
    // The limits are 390.0 degF and 735.0 psia. Each failing case goes just past one limit while
    // the other stays at it, and any gas or steam is refused whatever its limits.
    const Case cases[] = {
        {"Water", 390.0, 735.0, {}},
        {"Water", 390.1, 735.0,
            {"The maximum process temperature is too high for this meter type; it may be no greater than 390.0 degrees "
             "F."}},
        {"Water", 100.0, 735.01,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 735.0 psia."}},
        {"Air", 100.0, 100.0, {"Will not work for gas applications."}},
        {"Saturated Steam", 100.0, 100.0, {"Will not work for gas applications."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.maximum_temperature));
        enter(c.fluid, 4.026, 40.0, 400.0, c.maximum_temperature, c.maximum_pressure);
        EXPECT_EQ(calculate(), c.notes);
        // The grid may be displayed exactly when the calculation raised no note.
        EXPECT_EQ(magnetic->models_can_be_displayed(), c.notes.empty());
    }
}

TEST_F(InLineMagnetic, APipeWithoutDiameterLeavesNoSizeAndNoFlow)
{
    // A zero inside diameter gives no pipe area, so no velocity can be derived.
    enter("Water", 0.0, 40.0, 400.0);
    EXPECT_NO_THROW(calculate());
    for (const auto& model : magnetic->model_array()) {
        EXPECT_FALSE(model->is_valid());
        // Columns 4 and 5 hold the flows, which stay blank for an invalid size.
        EXPECT_EQ(model->cell_text(4), "");
        EXPECT_EQ(model->cell_text(5), "");
    }
    // The note says what is wrong, and keeps the grid off the screen.
    EXPECT_EQ(MeterType::meter_type_notes().messages(), Notes{"The pipe's inside diameter is missing."});
}

TEST_F(InLineMagnetic, OrderCodeAndItsRules)
{
    enter("Water", 4.026, 40.0, 400.0);
    calculate();
    // Categories must be built before an order code can be read or selected.
    magnetic->build_categories();
    EXPECT_EQ(magnetic->order_code(), "MFT-2200");

    struct Case {
        std::string_view size;
        std::string_view liner;
        std::string_view material;
        Notes notes;
    };
    const Case cases[] = {
        {"", "", "", {"Some Nominal Size must be selected.", "Some Material must be selected."}},
        {"21", "3", "1", {}},
        {"22", "3", "1", {"PTFE liner material is available only for meter sizes 24 inch and smaller."}},
        {"22", "1", "1", {}},
        {"04", "", "2", {}},
        {"04", "3", "2", {}},
        {"04", "1", "2", {"Size 1/2 inch is available with PTFE liner material only."}},
        {"", "3", "", {"Some Nominal Size must be selected.", "Some Material must be selected."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + std::string(c.liner) + " " + std::string(c.material));
        // Rebuilt at the start of each case. The last case's selections are left standing for the
        // final order-code check.
        magnetic->build_categories();
        // One entry per category position: size second, liner third, material sixth, and an empty
        // code leaves that category unchosen.
        select_category_codes(*magnetic, {"", c.size, c.liner, "", "", c.material, ""});
        magnetic->check_order_code();
        EXPECT_EQ(MeterType::compatibility_exceptions().messages(), c.notes);
    }
    // After the last case only liner 3 is chosen, and it is the only selection shown after the
    // base code.
    EXPECT_EQ(magnetic->order_code(), "MFT-2200-3");
}

}  // namespace
}  // namespace korvande
