/*
 * Other-gas fluid: the gas is either a row of the real-gas table, or "Ideal Gas" with a user name,
 * or nothing at all. The name setters change the selection and notify the dispatchers. On each
 * change of selection, real_gas_selection_changed brings in the specific gravity and creates or
 * drops the ideal-gas name. prepare_real_gas_data must run before a real-gas calculation: it loads
 * the table's temperatures in degR, critical pressure in psia and viscosities in cP, which the
 * Redlich-Kwong compressibility and the Sutherland fit read, and copy_from drops them again. An
 * ideal gas, or no selection, uses Z = 1 and the entered viscosities.
 */
#include "sizing/fluids/other_gas_fluid.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/pressure.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/property_range.h"
#include "sizing/fluids/real_gas_formulas.h"

namespace korvande {

namespace {
// The table gives viscosities in micropoise.
constexpr double centipoise_per_micropoise = 0.0001;

// A table temperature (degC) as a new temperature in degrees Rankine.
std::unique_ptr<Temperature> rankine_from_celsius(float celsius)
{
    // Conversion is enabled only after the value is stored in degC, so switching the unit converts
    // the number; for example, 0 degC becomes 491.67 degR.
    auto t = new_measure_with_value<Temperature>(static_cast<double>(celsius), Temperature::celsius);
    t->enable_conversion();
    t->set_unit_of_measure(Temperature::rankine);
    return t;
}
}  // namespace

OtherGasFluid::OtherGasFluid(CustomerApplication* application)
    : GasFluid(application)
    , secret_real_gas_option_(*this)
{
}

OtherGasFluid::~OtherGasFluid() = default;

void OtherGasFluid::set_real_gas_name(std::string_view text)
{
    secret_real_gas_option_.select_by_text(text);
    // The flag is raised and the notifications are sent only after the selection has changed, so
    // listeners read the new name.
    SizingModifiedFlag::raise();
    real_gas_name_dispatcher_.notify_all();
    fluid_name_dispatcher().notify_all();
}

void OtherGasFluid::real_gas_selection_changed()
{
    // Only a table gas brings a specific gravity; for "Ideal Gas" or no selection, the entered
    // value stays.
    if (is_real_gas())
        set_specific_gravity(secret_real_gas_option_.specific_gravity());
    // emplace makes an empty name, replacing any name left from an earlier ideal-gas selection.
    if (is_ideal_gas())
        secret_ideal_gas_name_.emplace();
    else
        secret_ideal_gas_name_.reset();
    // Also from a table gas to "Ideal Gas", which changes no specific gravity: the densities and
    // viscosities of the table gas must not be shown as current.
    mark_changed_since_calculation();
}

void OtherGasFluid::set_ideal_gas_name(std::string_view text)
{
    // Without "Ideal Gas" selected there is nothing to hold the text, so it is dropped, but the
    // notifications still go out.
    if (secret_ideal_gas_name_)
        secret_ideal_gas_name_->assign(text);
    SizingModifiedFlag::raise();
    ideal_gas_name_dispatcher_.notify_all();
    fluid_name_dispatcher().notify_all();
}

std::string OtherGasFluid::fluid_name() const
{
    if (is_real_gas())
        return secret_real_gas_option_.selected_option_text();
    if (is_ideal_gas()) {
        // An ideal gas whose name is empty shows ideal_gas_text.
        if (secret_ideal_gas_name_ && !secret_ideal_gas_name_->empty())
            return *secret_ideal_gas_name_;
        return std::string(ideal_gas_text);
    }
    return fluid_type_name();
}

void OtherGasFluid::set_fluid_name(std::string_view text)
{
    // The type name is the name of a gas with nothing selected, and what a file holds for it: it
    // selects nothing, where another name that is no table gas makes an ideal gas of that name.
    if (text == fluid_type_name())
        text = {};
    // An ideal gas given a new name stays an ideal gas throughout: passing through "no gas"
    // would take its rows off the screen, and the keyboard's way on with them.
    if (text.empty() || RealGasList::shared().option_position(text) != 0) {
        // Empty text, or text that the list places at a non-zero position, goes straight to the
        // selection; so the type name clears the selection.
        set_real_gas_name(text);
    } else {
        // The selection comes first, because set_ideal_gas_name stores nothing until "Ideal Gas"
        // is selected.
        set_real_gas_name(ideal_gas_text);
        set_ideal_gas_name(text);
    }
    fluid_name_dispatcher().notify_all();
}

void OtherGasFluid::prepare_real_gas_data()
{
    if (is_real_gas())
        load_real_gas_data();
}

void OtherGasFluid::load_real_gas_data()
{
    const RealGasOption& gas = secret_real_gas_option_;
    set_specific_gravity(gas.specific_gravity());
    point_1_temperature_ = rankine_from_celsius(gas.point_1_temperature());
    point_2_temperature_ = rankine_from_celsius(gas.point_2_temperature());
    critical_temperature_ = rankine_from_celsius(gas.critical_temperature());
    // The table gives micropoise; for example, 180 uP becomes 0.018 cP.
    point_1_viscosity_in_centipoise_ = static_cast<double>(gas.point_1_viscosity()) * centipoise_per_micropoise;
    point_2_viscosity_in_centipoise_ = static_cast<double>(gas.point_2_viscosity()) * centipoise_per_micropoise;
    critical_pressure_
        = new_measure_with_value<Pressure>(static_cast<double>(gas.critical_pressure()), Pressure::atmospheres);
    // The value is marked absolute while conversion is off, and conversion is turned on again
    // before the switch to psi, so the number converts from atm to psia (1 atm becomes about
    // 14.696).
    critical_pressure_->disable_conversion();
    critical_pressure_->set_gage_reference("abs");
    critical_pressure_->enable_conversion();
    critical_pressure_->set_unit_of_measure(Pressure::psi);
}

void OtherGasFluid::clear_real_gas_data()
{
    point_1_temperature_.reset();
    point_2_temperature_.reset();
    critical_temperature_.reset();
    critical_pressure_.reset();
    point_1_viscosity_in_centipoise_ = 0.0;
    point_2_viscosity_in_centipoise_ = 0.0;
}

void OtherGasFluid::require_real_gas_data() const
{
    // The formulas below dereference all four pointers; any of them is null until
    // prepare_real_gas_data has run, and null again after copy_from.
    if (!point_1_temperature_ || !point_2_temperature_ || !critical_temperature_ || !critical_pressure_)
        throw KorvandeError("OtherGasFluid: the real-gas data are loaded only by prepare_real_gas_data");
}

double OtherGasFluid::real_gas_compressibility(double temperature, double pressure) const
{
    require_real_gas_data();
    // Reduced conditions: for example, 500 psia against a critical pressure of 1000 psia gives
    // 0.5; the temperature is turned from degF into degR before it is divided.
    const double reduced_pressure = pressure / critical_pressure_->value();
    const double reduced_temperature = (temperature + 459.67) / critical_temperature_->value();
    return real_gas::redlich_kwong_compressibility(reduced_temperature, reduced_pressure);
}

double OtherGasFluid::real_gas_density(double temperature, double pressure) const
{
    return gas_density(temperature, pressure, static_cast<double>(specific_gravity()),
        real_gas_compressibility(temperature, pressure));
}

double OtherGasFluid::ideal_gas_density(double temperature, double pressure) const
{
    return gas_density(temperature, pressure, static_cast<double>(specific_gravity()), 1.0);
}

double OtherGasFluid::real_gas_viscosity(double temperature) const
{
    require_real_gas_data();
    // The fit is rebuilt from the two table points on every call; the point temperatures are in
    // degR, while the temperature passed stays in degF because viscosity adds 459.67 itself.
    return real_gas::SutherlandFit::through(point_1_temperature_->value(), point_1_viscosity_in_centipoise_,
        point_2_temperature_->value(), point_2_viscosity_in_centipoise_)
        .viscosity(temperature);
}

void OtherGasFluid::calculate_density()
{
    const double sg = static_cast<double>(specific_gravity());
    if (is_real_gas()) {
        require_real_gas_data();
        // Unlike natural gas, the returned Z values are not kept.
        calculate_gas_densities(sg, [](const GasFluid& gas, double t, double p) {
            return static_cast<const OtherGasFluid&>(gas).real_gas_compressibility(t, p);
        });
    } else {
        // "Ideal Gas" and no selection both take Z = 1 at every corner and reference state.
        calculate_gas_densities(sg, [](const GasFluid&, double, double) { return 1.0; });
    }
}

void OtherGasFluid::calculate_viscosity()
{
    if (is_real_gas()) {
        // Sutherland's law ignores pressure, so only the three temperatures are needed.
        const PropertyRange t = PropertyRange::of(temperature());
        set_values(
            viscosity(), {real_gas_viscosity(t.minimum), real_gas_viscosity(t.nominal), real_gas_viscosity(t.maximum)});
    } else {
        // No selection also takes this path, so it uses the entered viscosities.
        complete_entered_viscosity();
    }
}

void OtherGasFluid::complete_entered_viscosity()
{
    Viscosity& mu = viscosity();
    const PropertyRange entered = PropertyRange::of(mu);
    const PropertyRange completed = real_gas::complete_entered_viscosity(entered);
    // A missing maximum changes all three values, which are stored together.
    if (completed.maximum != entered.maximum) {
        set_values(mu, completed);
        return;
    }
    // Nominal before minimum: a missing nominal takes the maximum first.
    if (completed.nominal != entered.nominal)
        mu.set_value(completed.nominal);
    // Only changed values are written; for example, an entered 0, 0.02, 0.03 stores only a minimum
    // of 0.02.
    if (completed.minimum != entered.minimum)
        mu.set_minimum(completed.minimum);
}

double OtherGasFluid::reynolds_density(double temperature, double pressure) const
{
    return is_real_gas() ? real_gas_density(temperature, pressure) : ideal_gas_density(temperature, pressure);
}

double OtherGasFluid::reynolds_viscosity(double temperature, double, int index) const
{
    if (is_real_gas())
        return real_gas_viscosity(temperature);
    // No selection also reads the entered triple here.
    return index == 1 ? viscosity().maximum_value() : viscosity().minimum_value();
}

bool OtherGasFluid::same_fluid(const Fluid& other) const
{
    // The base compares the classes first.
    if (!GasFluid::same_fluid(other))
        return false;
    // The static_cast relies on the base having found both fluids to be of this class.
    const auto& gas = static_cast<const OtherGasFluid&>(other);
    if (!secret_real_gas_option_.same_selection(gas.secret_real_gas_option_) || is_ideal_gas() != gas.is_ideal_gas())
        return false;
    // Two table gases, or two empty selections, match on the selection alone; two ideal gases also
    // need equal names.
    return !is_ideal_gas() || ideal_gas_name() == gas.ideal_gas_name();
}

void OtherGasFluid::copy_from(const Fluid& other)
{
    GasFluid::copy_from(other);
    // A fluid of another class copies only the base data and leaves the selection as it was.
    if (const auto* gas = dynamic_cast<const OtherGasFluid*>(&other)) {
        secret_real_gas_option_.copy_selection(gas->secret_real_gas_option_);
        // The name is copied only if this fluid's optional holds a value once the selection has
        // been copied.
        if (gas->is_ideal_gas() && secret_ideal_gas_name_)
            *secret_ideal_gas_name_ = gas->ideal_gas_name();
    }
    real_gas_name_dispatcher_.notify_all();
    ideal_gas_name_dispatcher_.notify_all();
    fluid_name_dispatcher().notify_all();
    // The table data are cleared last, so the copy must be prepared again before a real-gas
    // calculation.
    clear_real_gas_data();
}

std::unique_ptr<Fluid> OtherGasFluid::duplicate() const { return duplicate_as<OtherGasFluid>(); }

}  // namespace korvande
