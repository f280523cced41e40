/*
 * Implements the state shared by every fluid kind: specific gravity and the standard density
 * derived from it, the density and viscosity triples, reference densities and names. Each setter
 * stores its value and then fires the dispatchers of the data items it changed;
 * set_specific_gravity and copy_from also mark the fluid for a new calculation. Densities leave
 * only as fresh copies the caller owns. Pressure and temperature are read live from the owning
 * application, and liquids get one constant density from their specific gravity.
 */
#include "sizing/fluids/fluid.h"

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/density.h"
#include "foundation/text/formatted_double.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/quantity_uom_list.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_measure.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <typeinfo>

namespace korvande {

Fluid::Fluid(CustomerApplication* application)
    : customer_application_(application)
    , viscosity_(new_triple<Viscosity>())
    , secret_standard_density_(new_measure<Density>())
    , secret_density_(new_triple<TripleDensity>())
{
}

Fluid::~Fluid() = default;

void Fluid::make()
{
    // The default is a virtual call, which is why make runs after construction: from inside the
    // constructor it would reach only the Fluid version, 0.6.
    specific_gravity_ = default_specific_gravity();
    update_standard_density();
}

void Fluid::update_standard_density()
{
    // The user may have picked another unit for the standard density: keep it.
    auto standard = new_measure_with_value<Density>(specific_gravity_, Density::grams_per_cubic_centimeter);
    const int current_unit = secret_standard_density_->unit_of_measure();
    // With a unit code above 0 the temporary converts its value into that unit; otherwise the
    // value stays in g/cm3.
    if (current_unit > 0) {
        standard->enable_conversion();
        standard->set_unit_of_measure(current_unit);
    }
    // Conversion is off here, so setting the unit only relabels; the already converted value is
    // written afterwards, each step followed by its own dispatcher.
    secret_standard_density_->disable_conversion();
    secret_standard_density_->set_unit_of_measure(standard->unit_of_measure());
    standard_density_uom_dispatcher_.notify_all();
    secret_standard_density_->set_value(standard->value());
    standard_density_value_dispatcher_.notify_all();
}

void Fluid::copy_from(const Fluid& other)
{
    secret_fluid_type_name_ = other.secret_fluid_type_name_;
    specific_gravity_ = other.specific_gravity_;
    secret_standard_density_->set_from(*other.secret_standard_density_);
    viscosity_->set_from(*other.viscosity_);
    secret_density_->set_from(*other.secret_density_);
    room_density_ = other.room_density_;
    freezing_density_ = other.freezing_density_;
    // Every dispatcher fires only after all fields are copied, so no listener sees a half-copied
    // fluid.
    specific_gravity_dispatcher_.notify_all();
    minimum_density_dispatcher_.notify_all();
    nominal_density_dispatcher_.notify_all();
    maximum_density_dispatcher_.notify_all();
    density_uom_dispatcher_.notify_all();
    standard_density_value_dispatcher_.notify_all();
    standard_density_uom_dispatcher_.notify_all();
    fluid_type_name_dispatcher_.notify_all();
    fluid_name_dispatcher_.notify_all();
    mark_changed_since_calculation();
}

bool Fluid::same_fluid(const Fluid& other) const
{
    // typeid compares the dynamic classes, so two kinds holding equal data still differ; specific
    // gravity and the reference densities compare exactly, and a NaN never matches.
    return typeid(*this) == typeid(other) && secret_fluid_type_name_ == other.secret_fluid_type_name_
        && fluid_type_code() == other.fluid_type_code() && specific_gravity_ == other.specific_gravity_
        && secret_standard_density_->same_measure(*other.secret_standard_density_)
        && secret_density_->same_measure(*other.secret_density_) && room_density_ == other.room_density_
        && freezing_density_ == other.freezing_density_ && viscosity_->same_measure(*other.viscosity_);
}

void Fluid::calculate_viscosity()
{
    // !(v > 0.0) also catches NaN, which fails every comparison: a nominal of -2 or NaN becomes
    // 1.0, while 0.5 stays.
    const auto missing = [](double v, bool is_null) { return is_null || !(v > 0.0); };
    if (missing(viscosity_->minimum_value(), viscosity_->minimum_is_null()))
        viscosity_->set_minimum(1.0);
    if (missing(viscosity_->nominal_value(), viscosity_->nominal_is_null()))
        viscosity_->set_value(1.0);
    if (missing(viscosity_->maximum_value(), viscosity_->maximum_is_null()))
        viscosity_->set_maximum(1.0);
}

void Fluid::set_fluid_type_name(std::string_view text)
{
    secret_fluid_type_name_ = std::string(text);
    fluid_type_name_dispatcher_.notify_all();
    // The name dispatcher fires too because the base fluid_name answers the type name.
    fluid_name_dispatcher_.notify_all();
}

void Fluid::set_fluid_name(std::string_view) { fluid_name_dispatcher_.notify_all(); }

namespace {

// x as the fluid stores it, in single precision; none when no finite 32-bit number holds it (the
// conversion of a value beyond the single-precision range is undefined).
std::optional<float> stored_specific_gravity(double x)
{
    // The range check runs before the cast; within range, tiny magnitudes round to 0 here and are
    // left to accepts_specific_gravity to judge.
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(x);
}

}  // namespace

bool Fluid::is_valid_specific_gravity(double x) const
{
    const std::optional<float> stored = stored_specific_gravity(x);
    // Short-circuits, so accepts_specific_gravity only ever sees a finite float, and each kind
    // judges the stored value, not the double.
    return stored && accepts_specific_gravity(*stored);
}

void Fluid::set_specific_gravity(double x)
{
    const std::optional<float> stored = stored_specific_gravity(x);
    // Checked before any state changes, so a refused value leaves the fluid, its dispatchers and
    // its standard density untouched.
    if (!stored)
        throw KorvandeError("Fluid::set_specific_gravity: no 32-bit number holds the value");
    // Only finiteness is enforced here; whether the kind accepts the value is for the caller to
    // check with is_valid_specific_gravity.
    specific_gravity_ = *stored;
    specific_gravity_dispatcher_.notify_all();
    mark_changed_since_calculation();
    // Runs last, so the standard density is built from the new value and its notifications follow
    // the specific gravity's.
    update_standard_density();
}

std::string Fluid::specific_gravity_text() const
{
    // "%g" without the locale: six significant digits, trailing zeros dropped.
    char buffer[32];
    // Widened to double first; six significant digits round away the float's tail, so 0.6f prints
    // "0.6", and 32 bytes hold any such form.
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, static_cast<double>(specific_gravity_), std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

bool Fluid::is_valid_specific_gravity_text(std::string_view text) const
{
    // A text read_text cannot parse gives none; a parsed value goes through the same stored-float
    // test that set_specific_gravity applies.
    const std::optional<double> value = FormattedDouble::read_text(text);
    return value && is_valid_specific_gravity(*value);
}

void Fluid::set_specific_gravity_from_text(std::string_view text)
{
    FormattedDouble reader;
    reader.set_from_text(text);
    // Callers check the text first with is_valid_specific_gravity_text; a value that fits no
    // finite float still throws here.
    set_specific_gravity(reader.value());
}

std::unique_ptr<TripleDensity> Fluid::density() const
{
    // The guard spans both the creation and the filling of the copy; changing the returned copy
    // leaves the fluid's own densities alone.
    const SizingModifiedFlag::Preserve unmodified;
    auto copy = new_triple<TripleDensity>();
    copy->set_from(*secret_density_);
    return copy;
}

void Fluid::set_density(const TripleDensity& triple)
{
    secret_density_->set_from(triple);
    minimum_density_dispatcher_.notify_all();
    nominal_density_dispatcher_.notify_all();
    maximum_density_dispatcher_.notify_all();
    // All four dispatchers fire, the unit's included, because the whole triple is replaced.
    density_uom_dispatcher_.notify_all();
}

void Fluid::set_minimum_density(double x)
{
    secret_density_->set_minimum(x);
    minimum_density_dispatcher_.notify_all();
}

void Fluid::set_nominal_density(double x)
{
    secret_density_->set_value(x);
    nominal_density_dispatcher_.notify_all();
}

void Fluid::set_maximum_density(double x)
{
    secret_density_->set_maximum(x);
    maximum_density_dispatcher_.notify_all();
}

void Fluid::reset_density_unit()
{
    // Conversion is switched off before relabelling, so a stored 1000 stays 1000 and is now read
    // as lb/ft3.
    secret_density_->disable_conversion();
    secret_density_->set_unit_of_measure(Density::pounds_per_cubic_foot);
    density_uom_dispatcher_.notify_all();
}

void Fluid::set_density_unit(int code)
{
    // Conversion is on only around the unit change and off again afterwards, the state
    // reset_density_unit and update_standard_density also leave it in.
    secret_density_->enable_conversion();
    secret_density_->set_unit_of_measure(code);
    secret_density_->disable_conversion();
    density_uom_dispatcher_.notify_all();
}

std::unique_ptr<Density> Fluid::standard_density() const
{
    const SizingModifiedFlag::Preserve unmodified;
    auto copy = new_measure<Density>();
    copy->set_from(*secret_standard_density_);
    return copy;
}

Quantity Fluid::room_density_quantity() const
{
    // The stored figure is taken as lb/ft3, whatever unit the density triple shows.
    return Quantity::make(room_density_, uom_tag::pound, uom_tag::cubic_foot);
}

Quantity Fluid::freezing_density_quantity() const
{
    return Quantity::make(freezing_density_, uom_tag::pound, uom_tag::cubic_foot);
}

const TriplePressure& Fluid::pressure() const
{
    // An unbound fluid throws here rather than dereference null; the application's current
    // pressure is answered each call.
    if (customer_application_ == nullptr)
        throw KorvandeError("Fluid::pressure: the fluid belongs to no customer application");
    return customer_application_->pressure();
}

const TripleTemperature& Fluid::temperature() const
{
    if (customer_application_ == nullptr)
        throw KorvandeError("Fluid::temperature: the fluid belongs to no customer application");
    return customer_application_->temperature();
}

void LiquidFluid::calculate_density()
{
    // Relabels to lb/ft3 first because the density below is in lb/ft3: specific gravity 0.8 gives
    // about 49.869 for all three.
    reset_density_unit();
    const double density = static_cast<double>(specific_gravity()) * water_density_at_specific_gravity_one;
    set_minimum_density(density);
    set_nominal_density(density);
    set_maximum_density(density);
}

}  // namespace korvande
