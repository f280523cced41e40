/*
 * Checks that a sizing file survives a round trip for each reader. Every case in `sizings` starts
 * from an empty template, enters its values through the results facade, saves, and reloads the
 * defaults. It then loads the saved file and requires the same bytes and the same facade values.
 * The check is made straight after loading, again after the order-code screen where a meter type's
 * categories were built, and again with carriage returns alone as line ends. `facade_values` turns
 * the facade into one comparable string, and `choose_order` stands in for a user going through the
 * order-code screen.
 */
#include "sizing_file_fixture.h"

#include "foundation/records/customer.h"
#include "foundation/records/sales_rep.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/sizing.h"
#include "foundation/data/business_boolean.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <functional>

namespace korvande::test_support {
namespace {

using SizingFileRoundTrip = SizingFileTest;

// Every value the file stores, as the facade shows it.
std::string facade_values(KorvandeResults& r)
{
    // One `name=value` line per group, with the parts of a group joined by '|', so a mismatch in a
    // comparison shows which group differs.
    std::string s;
    // The lambda captures `s` by reference, so each call appends to the string that is returned.
    auto add = [&s](const std::string& name, const std::string& value) { s += name + "=" + value + "\n"; };
    const Customer& c = r.customer();
    add("customer",
        c.customer_name().text() + "|" + c.contact_name().text() + "|" + c.phone_number().text() + "|"
            + c.fax_number().text() + "|" + c.email_address().text() + "|" + c.comment().text());
    add("address",
        c.address().packed_line_one() + "|" + c.address().packed_line_two() + "|" + c.address().packed_line_three());
    const SalesRep& rep = r.sales_rep();
    add("rep",
        rep.name().text() + "|" + rep.phone_number().text() + "|" + rep.address().packed_line_one() + "|"
            + rep.address().packed_line_three());
    ZavoOrder& order = r.order();
    add("order",
        order.zavo_order_number().text() + "|" + order.purchase_order_number().text() + "|"
            + order.entry_by_initials().text() + "|" + order.entry_date_text() + "|" + order.tag().text() + "|"
            + order.meter_comment().text() + "|" + order.meter_type_name() + "|" + order.order_list_text() + "|"
            + order.order_code());
    add("fluid", r.fluid_factory().selected_fluid_name());
    // `fluid()` can return null, and then the fluid name, gravity and viscosity lines are left out
    // rather than dereferenced.
    if (const Fluid* fluid = r.fluid()) {
        add("fluid name", fluid->fluid_name() + "|" + fluid->specific_gravity_text());
        const Viscosity& v = fluid->viscosity();
        add("viscosity",
            v.displayed_minimum_text() + "|" + v.displayed_value_text() + "|" + v.displayed_maximum_text());
    }
    // The nominal size is recorded as its option text and the diameter as its full display text,
    // so both the choice and the value are compared.
    add("pipe",
        r.pipe().nominal_size()->selected_option_text() + "|" + r.pipe().inside_diameter()->full_display_text());
    const TriplePressure& p = r.pressure();
    add("pressure",
        p.displayed_minimum_text() + "|" + p.displayed_value_text() + "|" + p.displayed_maximum_text() + "|"
            + p.unit_abbreviation_text() + "|" + p.gage_option()->selected_option_text());
    const TripleTemperature& t = r.temperature();
    // Saturated steam's temperatures follow from its pressures; the file does not hold them.
    if (r.customer_application().temperature_is_entered())
        add("temperature",
            t.displayed_minimum_text() + "|" + t.displayed_value_text() + "|" + t.displayed_maximum_text() + "|"
                + t.unit_abbreviation_text());
    const TripleFlowRate& f = r.flow_rate();
    add("flow",
        f.displayed_minimum_text() + "|" + f.displayed_value_text() + "|" + f.displayed_maximum_text() + "|"
            + f.unit_abbreviation_text() + "/" + f.denominator_abbreviation_text());
    // Only a sizing that has a rotor calibration adds this line. The pointer is null otherwise,
    // and this `c` shadows the customer reference only inside the `if`.
    if (RotorCalibration* c = r.rotor_calibration())
        add("calibration",
            c->comment().text() + "|" + c->calibration_number().text() + "|" + c->serial_number().text() + "|"
                + c->rotor_position().selected_option_text() + "|" + c->calibration_constant().formatted_text() + "|"
                + c->calculate_profile_factor_flag().text() + "|" + c->calibration_point_array().frequencies_text()
                + "|" + c->calibration_point_array().velocities_text());
    return s;
}

// One case of the round trip: a name for the trace and a function that enters the case's values
// into a sizing just reset to the defaults.
struct Sizing {
    const char* name;
    // Run once per test pass, after `load_from_default`, so it must set everything it wants
    // compared and must not rely on an earlier case.
    std::function<void(KorvandeResults&)> enter;
};

void choose_fluid(KorvandeResults& r, const char* type)
{
    // Selecting by text and notifying is what the cases rely on to make `r.fluid()` the chosen
    // fluid before they edit it.
    r.fluid_factory().fluid_type().select_by_text_and_notify(type);
}

// Sets the pipe by nominal size and sets minimum, value and maximum of pressure, temperature and
// flow without touching units. Those stay as the defaults leave them.
void english_conditions(KorvandeResults& r)
{
    r.pipe().set_nominal_size_by_text("4 in. Sched 40");
    r.pressure().set_minimum(90.0);
    r.pressure().set_value(100.0);
    r.pressure().set_maximum(125.5);
    r.temperature().set_minimum(40.0);
    r.temperature().set_value(68.4);
    r.temperature().set_maximum(101.0);
    // Four, two and one decimal places give the file's number formatting different digit counts to
    // keep.
    r.flow_rate().set_minimum(12.3456);
    r.flow_rate().set_value(234.56);
    r.flow_rate().set_maximum(3456.7);
}

// Switches to an actual inside diameter and to bar absolute, Celsius and kg/hr. It sets only
// minimum and maximum, so each nominal value is whatever the facade makes of the two.
void metric_conditions(KorvandeResults& r)
{
    r.pipe().set_nominal_size_by_text("Actual");
    r.pipe().set_inside_diameter(52.5, "millimeters");
    r.pressure().set_unit_from_abbreviation("bar");
    r.pressure().set_gage_reference("abs");
    r.pressure().set_minimum(2.5);
    r.pressure().set_maximum(7.25);
    r.temperature().set_unit_from_abbreviation("C");
    // A negative minimum checks that a sign survives writing and reading.
    r.temperature().set_minimum(-10.0);
    r.temperature().set_maximum(180.0);
    r.flow_rate().set_unit_from_abbreviation("kg");
    r.flow_rate().set_denominator_from_abbreviation("hr");
    r.flow_rate().set_minimum(150.0);
    r.flow_rate().set_maximum(9876.5);
}

// Fills every customer, sales-rep and order text field that `facade_values` reads, so one case
// checks the record lines together.
void records(KorvandeResults& r)
{
    Customer& c = r.customer();
    c.customer_name().set_text("Acme, Inc.");
    c.contact_name().set_text("J. Doe");
    // Set from text, so the phone parsing, including the extension, has to give back the same text
    // after the round trip.
    c.phone_number().set_from_text("1-617-555-0100 X22");
    c.fax_number().set_from_text("617-555-0101");
    c.email_address().set_text("jdoe@acme.example");
    c.address().set_line_one("1 Main St");
    c.address().set_line_two("Suite 200");
    c.address().set_city("Boston");
    c.address().set_state_code("MA");
    c.address().set_postal_code("02101");
    c.address().set_country("USA");
    c.comment().set_text("Outdoor mounting");
    SalesRep& rep = r.sales_rep();
    rep.name().set_text("R. Smith");
    rep.phone_number().set_from_text("303-555-0199");
    rep.address().set_line_one("9 Oak Ave");
    rep.address().set_city("Denver");
    rep.address().set_state_code("CO");
    ZavoOrder& order = r.order();
    order.zavo_order_number().set_text("123456");
    order.purchase_order_number().set_text("PO-77");
    order.entry_by_initials().set_text("JD");
    order.set_entry_date_from_text("12/31/2025");
    order.tag().set_text("FT-101");
    order.meter_comment().set_text("spare");
}

// The technology chosen and its categories built, then each category set as a user would: the one
// at position i to its option (i mod count) + 1, so that the choices spread over the lists and
// the last ones too. Only the meter type's own rules may have a say in what results.
void choose_order(KorvandeResults& r, const char* technology)
{
    // A fatal `ASSERT_*` inside this helper returns only from the helper, so the calling case
    // carries on with whatever was chosen so far.
    r.order().select_meter_type(technology);
    ASSERT_EQ(r.order().meter_type_name(), technology);
    // The categories have to exist before they can be chosen; `build_order_code` returns the meter
    // type whose categories it built.
    MeterType& meter_type = build_order_code(r);
    // Kept to prove below that the choices changed the order list, so the round trip compares
    // something other than the defaults.
    const std::string defaults = meter_type.order_list_text();
    int position = 0;
    for (const auto& category : meter_type.category_array()) {
        ++position;
        // A category with no options is skipped, which also keeps the modulo from dividing by
        // zero. With 3 options, position 1 picks option 2 and position 3 picks option 1; position
        // 5 with 4 options picks option 2.
        if (category->option_count() > 0)
            category->select_and_notify(position % category->option_count() + 1);
    }
    // At least one choice must differ from its default.
    ASSERT_NE(meter_type.order_list_text(), defaults);
}

// Cases mix the fluids, both unit sets and the meter types, so each reader meets each kind of line
// at least once.
const Sizing sizings[] = {
    {"saturated steam, English",
        [](KorvandeResults& r) {
            records(r);
            choose_fluid(r, "Saturated Steam");
            english_conditions(r);
        }},
    {"superheated steam, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Superheated Steam");
            metric_conditions(r);
        }},
    {"air, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Air");
            english_conditions(r);
        }},
    {"natural gas, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Natural Gas");
            r.fluid()->set_specific_gravity_from_text("0.62");
            metric_conditions(r);
        }},
    {"table gas, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Gas");
            r.fluid()->set_fluid_name("Methane");
            english_conditions(r);
        }},
    {"ideal gas, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Gas");
            r.fluid()->set_fluid_name("Ideal Gas");
            // The reference `dynamic_cast` throws `std::bad_cast` if the chosen fluid is not an
            // `OtherGasFluid`, which ends the test.
            dynamic_cast<OtherGasFluid&>(*r.fluid()).set_ideal_gas_name("Flue gas");
            r.fluid()->set_specific_gravity_from_text("1.05");
            r.fluid()->viscosity().set_minimum(0.0175);
            r.fluid()->viscosity().set_maximum(0.0225);
            metric_conditions(r);
        }},
    {"water, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            english_conditions(r);
        }},
    {"air, insertion turbine with its rotor calibration",
        [](KorvandeResults& r) {
            choose_fluid(r, "Air");
            english_conditions(r);
            // Selecting this meter type is what gives the sizing the rotor calibration that the
            // next lines edit.
            r.order().select_meter_type("Insertion Turbine");
            RotorCalibration* c = r.rotor_calibration();
            // Without a calibration the lines below would dereference null, so the lambda stops
            // here.
            ASSERT_NE(c, nullptr);
            c->comment().set_text("Factory calibration");
            c->calibration_number().set_text("C-1001");
            c->serial_number().set_text("S-42");
            c->rotor_position().select_by_text_and_notify("1/4 ID");
            c->calibration_constant().set_value(1234.5);
            c->calculate_profile_factor_flag().set_value(true);
            c->calibration_point_array().set_frequencies_from_text("{12.5 25.0 50.0}");
            c->calibration_point_array().set_velocities_from_text("{1.25 2.50 5.00}");
        }},
    {"in-line vortex, superheated steam, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Superheated Steam");
            metric_conditions(r);
            choose_order(r, "In-Line Vortex");
        }},
    {"insertion vortex, natural gas, English",
        [](KorvandeResults& r) {
            records(r);
            choose_fluid(r, "Natural Gas");
            english_conditions(r);
            choose_order(r, "Insertion Vortex");
        }},
    {"in-line turbine, air, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Air");
            metric_conditions(r);
            choose_order(r, "In-Line Turbine");
        }},
    {"in-line turbine, water, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            english_conditions(r);
            choose_order(r, "In-Line Turbine");
        }},
    {"insertion turbine, water, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            metric_conditions(r);
            choose_order(r, "Insertion Turbine");
            // Two points instead of three check that the array's length, not just its values, is
            // written and read back.
            r.rotor_calibration()->calibration_point_array().set_frequencies_from_text("{10.0 20.0}");
            r.rotor_calibration()->calibration_point_array().set_velocities_from_text("{0.50 1.00}");
        }},
    {"positive displacement piston, other liquid, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Other Liquid (not water)");
            r.fluid()->set_fluid_name("Light oil");
            r.fluid()->set_specific_gravity_from_text("0.85");
            r.fluid()->viscosity().set_minimum(5.0);
            metric_conditions(r);
            choose_order(r, "Positive Displacement Piston");
        }},
    {"positive displacement helix, water, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            english_conditions(r);
            choose_order(r, "Positive Displacement Helix");
        }},
    {"in-line magnetic, water, metric",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            metric_conditions(r);
            choose_order(r, "In-Line Magnetic");
        }},
    {"single tube mass meter, water, English",
        [](KorvandeResults& r) {
            choose_fluid(r, "Water");
            english_conditions(r);
            choose_order(r, "Single Tube Mass Meter");
        }},
    {"other liquid, metric",
        [](KorvandeResults& r) {
            records(r);
            choose_fluid(r, "Other Liquid (not water)");
            r.fluid()->set_fluid_name("Glycol 30%");
            r.fluid()->set_specific_gravity_from_text("1.04");
            r.fluid()->viscosity().set_minimum(1.2345);
            r.fluid()->viscosity().set_value(2.5);
            r.fluid()->viscosity().set_maximum(4.75);
            metric_conditions(r);
        }},
    {"digits beyond the file's usual forms, and values those forms would make zero",
        [](KorvandeResults& r) {
            choose_fluid(r, "Other Liquid (not water)");
            r.fluid()->set_fluid_name("Solvent");
            r.fluid()->set_specific_gravity(0.8765432);
            r.fluid()->viscosity().set_minimum(0.00004);
            r.fluid()->viscosity().set_maximum(2.345678);
            metric_conditions(r);
            r.pipe().set_inside_diameter(52.48754, "millimeters");
            r.pressure().set_minimum(219.27);
            r.temperature().set_minimum(0.04);
            r.temperature().set_maximum(168.668);
            r.flow_rate().set_minimum(0.000012345678);
            r.order().select_meter_type("Insertion Turbine");
            r.rotor_calibration()->calibration_constant().set_value(1234.5678);
            r.rotor_calibration()->calibration_point_array().set_frequencies_from_text("{0.04 12.34 25.678}");
            r.rotor_calibration()->calibration_point_array().set_velocities_from_text("{0.004 1.234 2.5678}");
        }},
};

// Write, read back, apply to a new sizing, write again: the same bytes and the same values, at
// once and after the order-code screen, for which the file's order list does not wait.
TEST_P(SizingFileRoundTrip, WriteReadApplyWriteGivesTheSameFile)
{
    // An empty template makes every `load_from_default` start each case from the same blank
    // sizing.
    directory.write("default.siz", "");
    for (const Sizing& sizing_case : sizings) {
        SCOPED_TRACE(sizing_case.name);
        file->load_from_default();
        sizing_case.enter(results);
        const std::string values = facade_values(results);
        // `saved` writes the file and returns its text, which is the reference every later save
        // must match byte for byte.
        const std::string first = saved("one.siz");
        const MeterType* meter_type = results.order().meter_type();
        // Recorded before the reload wipes the meter type; only these sizings go through the
        // order-code screen again afterwards.
        const bool categories_built = meter_type != nullptr && meter_type->categories_ready();

        file->load_from_default();
        // If the defaults already equalled the case's values, the comparisons below would prove
        // nothing about reading.
        ASSERT_NE(facade_values(results), values);
        ASSERT_TRUE(file->load_file(directory.text(), "one.siz"));
        // Saved straight after loading, before any screen runs, so the order list read from the
        // file must be written back even though no categories were built for it yet.
        EXPECT_EQ(saved("direct.siz"), first);
        if (categories_built) {
            // The list was applied on opening: the screen finds the categories ready. The values
            // include the calculated viscosities of the sizings that went through the screens.
            ASSERT_TRUE(results.order().meter_type()->categories_ready());
            // Stands in for opening the order-code screen, which must find the loaded choices in
            // place rather than reset them.
            build_order_code(results);
        }
        EXPECT_EQ(facade_values(results), values);
        EXPECT_EQ(saved("two.siz"), first);

        // The same file with carriage returns alone as line ends reads the same.
        std::string cr_only = first;
        // Erases the '\n' of each "\r\n" and searches on from just past the kept '\r'.
        // "A\r\nB\r\n" becomes "A\rB\r".
        for (auto at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at + 1))
            cr_only.erase(at + 1, 1);
        directory.write("cr.siz", cr_only);
        ASSERT_TRUE(file->load_file(directory.text(), "cr.siz"));
        if (categories_built)
            build_order_code(results);
        EXPECT_EQ(facade_values(results), values);
        // Saving after the carriage-return-only load must give back the CRLF text first written.
        EXPECT_EQ(saved("cr.siz"), first);
        // The log is shared and checked for the whole case, so a report from any load or save
        // above fails it. The message prints the descriptions.
        EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty()) << ::testing::PrintToString(error_descriptions());
    }
}

// Runs every case once with each reader, and `reader_name` names the instance so a failure shows
// which reader it came from.
INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileRoundTrip,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
