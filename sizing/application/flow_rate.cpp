/*
 * Describes flow-rate units and converts values between them. Seventeen numerator units live in
 * one table indexed by code minus one, and four time units live in a second table indexed by code
 * minus eighteen; every lookup checks the code's range first. A numerator value is converted by
 * going to its family's base unit (grams or cubic centimetres), crossing families through the
 * fluid's nominal density in grams per cubic centimetre, and coming back out in the target unit.
 * Units whose size depends on the fluid or the pipe are read from the bound application at each
 * conversion. Binding also installs the machine that excludes standard and normal volumes while
 * the fluid is a liquid or steam.
 */
#include "sizing/application/flow_rate.h"

#include "foundation/measures/density.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/length_squared.h"
#include "foundation/measures/quantity_constants.h"
#include "foundation/measures/quantity_uom_list.h"
#include "foundation/measures/triple_density.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/pipe.h"

#include <array>
#include <optional>
#include <string_view>

namespace korvande {

namespace {

namespace qc = QuantityConstants;
using namespace uom_tag;

// Grams per pound and cubic centimetres per cubic foot as the unit table has always computed them;
// QuantityConstants::grams_per_pound (453.59237) is a different value, kept for the meter types.
const double grams_per_pound = 1000 / 2.2046223;
const double cubic_feet_per_cubic_meter = 35.31466672;
// One cubic foot comes out at about 28316.8 cubic centimetres: a thousand litres per cubic metre,
// divided by the cubic feet in one cubic metre, times a thousand.
const double cubic_centimeters_per_cubic_foot = (1000 / cubic_feet_per_cubic_meter) * 1000;
// Scaled by the cubic feet in one cubic inch, this gives about 16.387 cubic centimetres per cubic
// inch; unit_factor applies it to pipe areas in square inches.
const double cubic_centimeters_per_cubic_inch = cubic_centimeters_per_cubic_foot * 0.0005787037037037037;

// One numerator unit. conversion_factor is the size of one unit in its family's base unit (grams,
// cubic centimetres); 0 when it depends on the fluid or the pipe. flow_factor_quantity turns one
// unit into pounds, cubic feet or feet of pipe; none where it depends on the fluid.
struct FlowRateNumeratorUom {
    // Equals the row's position plus one; row() relies on that to index the table directly.
    int code;
    std::string_view name;
    std::string_view abbreviation;
    std::string_view singular;
    // The unit's quantity tags; the three pipe lengths also carry the pipe cross-section tag.
    std::vector<int> numerator_array;
    // Either mass_family or volume_family. Standard and normal volumes sit in the mass family
    // because unit_factor turns them into grams. converted_value goes through density only when
    // the two families differ.
    int category;
    // Zero exactly for standard cubic feet, normal cubic metres and the three lengths; unit_factor
    // computes those from the application.
    double conversion_factor;
    int flow_type;
    int measure_type;
    std::optional<Quantity> flow_factor_quantity;
};

using Table = std::array<FlowRateNumeratorUom, 17>;

// Built once for the run, at first use.
const Table& unit_table()
{
    // Short local names keep each row on one line. The rows must stay in code order because row()
    // indexes by code minus one.
    constexpr int mass = FlowRate::mass_family;
    constexpr int volume = FlowRate::volume_family;
    constexpr int by_mass = FlowRate::mass_or_standard_volume_flow;
    constexpr int by_volume = FlowRate::actual_volume_flow;
    constexpr int by_length = FlowRate::length_flow;
    constexpr int english = FlowRate::english_units;
    constexpr int metric = FlowRate::metric_units;
    const double g = grams_per_pound;
    const double c = cubic_centimeters_per_cubic_foot;
    const Quantity unity = Quantity::make_unity();
    // A function-local static is initialised once, on the first call, and the language makes that
    // initialisation thread-safe.
    static const Table table = {{
        {1, "pounds", "pounds", "pound", {pound}, mass, g, by_mass, english, unity},
        {2, "tons", "tons", "ton", {ton}, mass, g * 2000, by_mass, english, qc::pounds_per_ton()},
        {3, "standard cubic feet", "std cu-ft", "std cu-ft", {standard_cubic_foot}, mass, 0, by_mass, english,
            std::nullopt},
        {4, "US gallons", "US gal", "US gal", {us_gallon}, volume, c * 0.1336805462721843, by_volume, english,
            qc::us_gallons_per_cubic_foot().reciprocal()},
        {5, "actual cubic feet", "act cu-ft", "act cu-ft", {cubic_foot}, volume, c, by_volume, english, unity},
        {6, "barrels of US petroleum", "bbl US pet", "bbl US pet", {barrel_of_petroleum}, volume, c * 5.6145, by_volume,
            english, qc::cubic_feet_per_barrel_of_petroleum()},
        {7, "barrels of US liquid", "bbl US liq", "bbl US liq", {barrel_of_liquid}, volume, c * 4.211, by_volume,
            english, qc::cubic_feet_per_barrel_of_liquid()},
        {8, "feet", "feet", "foot", {foot, pipe_cross_section}, volume, 0, by_length, english, unity},
        {9, "inches", "inches", "inch", {inch, pipe_cross_section}, volume, 0, by_length, english,
            qc::inches_per_foot().reciprocal()},
        {10, "kilograms", "kg", "kg", {kilogram}, mass, 1000, by_mass, metric, qc::pounds_per_kilogram()},
        {11, "grams", "g", "g", {gram}, mass, 1, by_mass, metric, qc::grams_per_pound().reciprocal()},
        {12, "metric tons", "met. tons", "met. ton", {metric_ton}, mass, 1000000, by_mass, metric,
            qc::pounds_per_metric_ton()},
        {13, "normal cubic meters", "nor cu-m", "nor cu-m", {normal_cubic_meter}, mass, 0, by_mass, metric,
            std::nullopt},
        {14, "actual cubic meters", "act cu-m", "act cu-m", {cubic_meter}, volume, 1000000, by_volume, metric,
            qc::cubic_feet_per_cubic_meter()},
        {15, "liters", "liters", "liter", {liter}, volume, 1000, by_volume, metric,
            qc::liters_per_cubic_foot().reciprocal()},
        {16, "cubic centimeters", "cc", "cc", {cubic_centimeter}, volume, 1, by_volume, metric,
            qc::cubic_centimeters_per_cubic_foot().reciprocal()},
        {17, "meters", "meters", "meter", {meter, pipe_cross_section}, volume, 0, by_length, metric,
            qc::feet_per_meter()},
    }};
    return table;
}

struct TimeUnit {
    std::string_view name;
    std::string_view abbreviation;
    int tag;
    // Per this unit to per second, and per second to per this unit: the exact doubles the
    // conversions have always used (1/60 is not recomputed).
    double to_per_second;
    double from_per_second;
};

// The order follows the codes second through day, because checked_time_unit indexes by code minus
// smallest_denominator_unit.
constexpr TimeUnit time_units[] = {
    {"second", "sec", second, 1, 1},
    {"minute", "min", minute, 0.016666666666666666, 60},
    {"hour", "hr", hour, 0.0002777777777777778, 3600},
    {"day", "day", day, 1.1574074074074073e-05, 86400},
};

// An inclusive range, 1 to 17.
bool is_numerator_code(int code)
{
    return code >= flow_rate_measure_constants::smallest_unit_of_measure
        && code <= flow_rate_measure_constants::largest_unit_of_measure;
}

// An inclusive range, 18 to 21.
bool is_time_code(int code)
{
    return code >= flow_rate_measure_constants::smallest_denominator_unit
        && code <= flow_rate_measure_constants::largest_denominator_unit;
}

const FlowRateNumeratorUom* row(int code)
{
    // Out-of-range codes such as 0 or 18 give null instead of reading past the table.
    return is_numerator_code(code) ? &unit_table()[static_cast<std::size_t>(code - 1)] : nullptr;
}

const FlowRateNumeratorUom& checked_row(int code, const char* routine)
{
    if (const auto* r = row(code))
        return *r;
    // The routine name in the message shows which caller passed the bad code.
    throw KorvandeError(std::string("FLOW_RATE.") + routine + ": no flow unit " + std::to_string(code));
}

const TimeUnit& checked_time_unit(int code, const char* routine)
{
    if (!is_time_code(code))
        throw KorvandeError(std::string("FLOW_RATE.") + routine + ": no time unit " + std::to_string(code));
    return time_units[code - flow_rate_measure_constants::smallest_denominator_unit];
}

// Grams for masses and standard volumes, cubic centimetres for actual volumes and lengths. Both
// have factor 1, so converted_value skips them.
int base_unit(int family) { return family == FlowRate::mass_family ? FlowRate::grams : FlowRate::cubic_centimeters; }

}  // namespace

FlowRate::FlowRate() = default;
FlowRate::~FlowRate() = default;

// Unknown codes give an empty name rather than an error, unlike the conversions.
std::string FlowRate::unit_name(int code) const
{
    const auto* r = row(code);
    return r ? std::string(r->name) : std::string();
}

std::string FlowRate::unit_abbreviation(int code) const
{
    const auto* r = row(code);
    return r ? std::string(r->abbreviation) : std::string();
}

std::string FlowRate::denominator_unit_name(int code) const
{
    // The range test comes first, so checked_time_unit cannot throw here.
    return is_time_code(code) ? std::string(checked_time_unit(code, "denominator_unit_name").name) : std::string();
}

std::string FlowRate::denominator_unit_abbreviation(int code) const
{
    return is_time_code(code) ? std::string(checked_time_unit(code, "denominator_unit_abbreviation").abbreviation)
                              : std::string();
}

std::string FlowRate::unit_text() const
{
    // A code of 0 means no unit is set; any other code goes to the base class's abbreviation
    // texts.
    if (unit_of_measure_ == 0)
        return {};
    return unit_abbreviation_text() + " / " + denominator_abbreviation_text();
}

std::string FlowRate::numerator_singular_text() const
{
    const auto* r = row(unit_of_measure_);
    return r ? std::string(r->singular) : std::string();
}

int FlowRate::flow_type() const { return is_valid_unit(unit_of_measure_) ? row(unit_of_measure_)->flow_type : 0; }

int FlowRate::numerator_measure_type() const
{
    return is_valid_unit(unit_of_measure_) ? row(unit_of_measure_)->measure_type : 0;
}

std::vector<int> FlowRate::numerator_tags() const
{
    return is_valid_unit(unit_of_measure_) ? row(unit_of_measure_)->numerator_array : std::vector<int>{};
}

std::vector<int> FlowRate::denominator_tags() const
{
    if (!is_valid_denominator_unit(denominator_unit_of_measure_))
        return {};
    return {checked_time_unit(denominator_unit_of_measure_, "denominator_tags").tag};
}

Quantity FlowRate::unit_quantity() const
{
    Quantity factor = Quantity::make_unity();
    if (is_valid_unit(unit_of_measure_)) {
        const auto& r = *row(unit_of_measure_);
        // Table factors cover every unit except the two standard volumes. Those fall back to the
        // bound fluid, so they throw when the flow rate is unbound or the application has no
        // fluid.
        if (r.flow_factor_quantity)
            factor = *r.flow_factor_quantity;
        else if (r.code == standard_cubic_feet)
            factor = bound_fluid("unit_quantity").room_density_quantity();
        else
            factor = qc::cubic_feet_per_cubic_meter().times(bound_fluid("unit_quantity").freezing_density_quantity());
    }
    // The factor is per time unit, and dividing by that unit's seconds makes it per second: a
    // per-minute factor of 60 becomes 1. Seconds and any other code leave it unchanged.
    switch (denominator_unit_of_measure_) {
    case minute:
        return factor.divided_by(qc::seconds_per_minute());
    case hour:
        return factor.divided_by(qc::seconds_per_hour());
    case day:
        return factor.divided_by(qc::seconds_per_day());
    default:
        return factor;
    }
}

double FlowRate::converted_value(double v, int new_code) const
{
    const auto& from = checked_row(unit_of_measure_, "converted_value");
    const auto& to = checked_row(new_code, "converted_value");
    // Example: 2 kilograms to pounds becomes 2 × 1000 = 2000 g, stays in the mass family, and is
    // divided by about 453.59 to give about 4.41 pounds.
    if (from.code != base_unit(from.category))
        v = unit_factor(from.code) * v;
    if (to.category != from.category)
        v = to.category == volume_family ? v / conversion_density() : v * conversion_density();
    if (to.code != base_unit(to.category))
        v = v / unit_factor(to.code);
    return v;
}

double FlowRate::converted_denominator_value(double v, int new_code) const
{
    const auto& from = checked_time_unit(denominator_unit_of_measure_, "converted_denominator_value");
    const auto& to = checked_time_unit(new_code, "converted_denominator_value");
    // Example: 120 per minute is 120 × 1/60 = 2 per second, and 2 × 3600 = 7200 per hour.
    return v * from.to_per_second * to.from_per_second;
}

// A fresh copy of the fluid's densities is converted on every call, so each cross-family
// conversion reads the fluid's current nominal density.
double FlowRate::conversion_density() const { return density_in_grams_per_cubic_centimeter()->nominal_value(); }

std::unique_ptr<TripleDensity> FlowRate::density_in_grams_per_cubic_centimeter() const
{
    // Converting the fluid's copy is part of a query, not a change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    auto density = bound_fluid("conversion_density").density();
    // Conversion is enabled before the unit changes, so the numbers move into grams per cubic
    // centimetre instead of only being relabelled.
    density->enable_conversion();
    density->set_unit_of_measure(Density::grams_per_cubic_centimeter);
    return density;
}

void FlowRate::set_customer_application(CustomerApplication& application)
{
    customer_application_ = &application;
    // Each binding replaces the machine. Its callbacks capture this flow rate, which owns the
    // machine, so they cannot outlive it.
    fluid_transition_ = std::make_unique<TransitionMachine>([this] { return fluid_is_liquid_or_steam(); },
        [this] { on_fluid_liquid_or_steam(); }, [this] { on_fluid_not_liquid_or_steam(); });
}

void FlowRate::fluid_changed()
{
    // Before any binding there is no machine, and nothing happens.
    if (fluid_transition_)
        fluid_transition_->step();
}

bool FlowRate::fluid_is_liquid_or_steam() const
{
    return customer_application_ != nullptr && customer_application_->fluid() != nullptr
        && customer_application_->fluid()->is_liquid_or_steam();
}

void FlowRate::on_fluid_liquid_or_steam()
{
    // Only a standard or normal volume is replaced by the default unit; any other unit stays. The
    // exclusion is set either way.
    if (unit_of_measure_ == standard_cubic_feet || unit_of_measure_ == normal_cubic_meters)
        set_default_unit();
    set_excluded_units({standard_cubic_feet, normal_cubic_meters});
}

void FlowRate::on_fluid_not_liquid_or_steam() { clear_excluded_units(); }

std::unique_ptr<Measure> FlowRate::duplicate() const { return duplicate_from(new_measure<FlowRate>()); }

const Fluid& FlowRate::bound_fluid(const char* routine) const
{
    if (customer_application_ == nullptr)
        throw KorvandeError(std::string("FLOW_RATE.") + routine + ": the flow rate is not bound to an application");
    if (customer_application_->fluid() == nullptr)
        throw KorvandeError(std::string("FLOW_RATE.") + routine + ": the application has no fluid");
    return *customer_application_->fluid();
}

double FlowRate::pipe_area(int square_unit, const char* routine) const
{
    if (customer_application_ == nullptr)
        throw KorvandeError(std::string("FLOW_RATE.") + routine + ": the flow rate is not bound to an application");
    // Only the binding is checked, not the fluid, since lengths need only the pipe.
    return customer_application_->pipe().cross_section().area()->value_in_unit(square_unit);
}

double FlowRate::unit_factor(int code) const
{
    const auto& r = checked_row(code, "unit_factor");
    // A non-zero table factor wins; only the five rows with zero reach the switch.
    if (r.conversion_factor != 0)
        return r.conversion_factor;
    switch (code) {
    case standard_cubic_feet:
        // The fluid's room density is scaled by grams per pound; the result serves as the unit's
        // size in grams.
        return bound_fluid("unit_factor").room_density() * grams_per_pound;
    case normal_cubic_meters:
        return bound_fluid("unit_factor").freezing_density() * grams_per_pound * cubic_feet_per_cubic_meter;
    case feet:
        // Square inches of area times 12 inches give cubic inches per foot of pipe. An area of 10
        // sq in gives 120 cu in, about 1966 cc.
        return (pipe_area(LengthSquared::square_unit_of_length_unit(Length::inches), "unit_factor") * 12)
            * cubic_centimeters_per_cubic_inch;
    case inches:
        return pipe_area(LengthSquared::square_unit_of_length_unit(Length::inches), "unit_factor")
            * cubic_centimeters_per_cubic_inch;
    // Only meters reaches this branch: square centimetres times 100 cm gives cubic centimetres per
    // metre of pipe.
    default:  // meters
        return pipe_area(LengthSquared::square_unit_of_length_unit(Length::centimeters), "unit_factor") * 100;
    }
}

}  // namespace korvande
