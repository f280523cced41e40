/*
 * Holds one sizing's process conditions and derives its Reynolds numbers from them. The
 * constructor creates the pipe, the factory and every triple, and binds the flow rate and velocity
 * triples to this application so their unit conversions read its fluid and pipe. The fluid stays
 * empty until set_fluid or copy_from installs one. copy_from rebuilds a calculation copy from
 * another application and rebinds what it copies to itself. calculate_reynolds_number then fills
 * the Reynolds triple from the velocity, the pipe diameter and the fluid, once at nominal values
 * and then at four temperature and pressure corners.
 */
#include "sizing/application/customer_application.h"

#include "foundation/data/gage_option.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace {
// The Reynolds range starts empty: its minimum above, its maximum below every value, so that no
// corner value, however large, is clipped by the start.
constexpr double empty_range_bound = std::numeric_limits<double>::infinity();
}  // namespace

CustomerApplication::CustomerApplication()
    : pipe_(std::make_unique<Pipe>())
    , fluid_factory_(std::make_unique<FluidFactory>(*this))
    , reynolds_number_(new_triple<PublicTripleMeasure>())
    , pressure_(new_triple<TriplePressure>())
    , temperature_(new_triple<TripleTemperature>())
    , flow_rate_(new_triple<TripleFlowRate>())
    , velocity_(new_triple<TripleFlowRate>())
{
    // Only Fahrenheit and Celsius are offered.
    temperature_->set_permitted_range(0, Temperature::celsius);
    // Bound here, after every member exists, so both triples convert through this application's
    // fluid and pipe; a triple installed later is rebound by set_velocity.
    flow_rate_->set_customer_application(*this);
    velocity_->set_customer_application(*this);
}

CustomerApplication::~CustomerApplication() = default;

void CustomerApplication::set_fluid(std::unique_ptr<Fluid> f)
{
    fluid_ = std::move(f);
    // fluid_changed comes after the move so that anything it reads through this application
    // already sees the new fluid.
    flow_rate_->fluid_changed();
    mark_changed();
}

void CustomerApplication::set_velocity(std::unique_ptr<TripleFlowRate> v)
{
    velocity_ = std::move(v);
    // The replacement is bound to this application, so its conversions use this fluid and pipe
    // whatever the triple was bound to before.
    velocity_->set_customer_application(*this);
}

std::vector<std::string> CustomerApplication::sizing_problems() const
{
    std::vector<std::string> problems;
    const TripleFlowRate& flow = *flow_rate_;
    // The checks are independent, so one flow can yield several sentences: minimum -5 and maximum
    // -10 give both the first and the third.
    if (flow.minimum_value() < 0.0)
        problems.emplace_back("The minimum flow rate is negative.");
    if (flow.nominal_value() < 0.0)
        problems.emplace_back("The nominal flow rate is negative.");
    if (flow.maximum_value() < flow.minimum_value())
        problems.emplace_back("The maximum flow rate is below the minimum.");
    // A diameter that is no number is missing too.
    if (!(pipe_->inside_diameter_value() > 0.0))
        problems.emplace_back("The pipe's inside diameter is missing.");
    // The negated comparison also reports a zero or negative diameter; an empty vector means every
    // check passed.
    return problems;
}

void CustomerApplication::set_pipe_unit_to_inches() { pipe_->set_inside_diameter_unit_to_inches(); }

void CustomerApplication::copy_from(const CustomerApplication& other)
{
    // Each part copies into the objects this application already owns, so bindings made in the
    // constructor stay in place.
    pipe_->copy_from(*other.pipe_);
    fluid_factory_->copy_selection(*other.fluid_factory_);
    pressure_->set_from(*other.pressure_);
    temperature_->set_from(*other.temperature_);
    flow_rate_->copy_from(*other.flow_rate_);
    // The flow rate is rebound after its copy, so it converts through this application whatever
    // the copy brought with it.
    flow_rate_->set_customer_application(*this);
    reynolds_number_->set_from(*other.reynolds_number_);
    // The copy's own fluid, whatever the factory made above.
    fluid_.reset();
    // The fluid is assigned directly rather than through set_fluid, so neither fluid_changed nor
    // mark_changed runs here. The duplicate is pointed back at this application, which
    // same_application requires.
    if (other.fluid_ != nullptr) {
        fluid_ = other.fluid_->duplicate();
        fluid_->set_customer_application(this);
    }
    // A fresh triple is filled first and then installed through set_velocity, which binds it to
    // this application.
    auto velocity = new_triple<TripleFlowRate>();
    velocity->copy_from(*other.velocity_);
    set_velocity(std::move(velocity));
}

void CustomerApplication::calculate_reynolds_number()
{
    if (fluid_ == nullptr)
        throw KorvandeError("CustomerApplication::calculate_reynolds_number: no fluid");
    reynolds_number_->set_minimum(empty_range_bound);
    reynolds_number_->set_maximum(-empty_range_bound);
    const double diameter = pipe_->inside_diameter_value();
    // The nominal number uses only nominal velocity, density and viscosity, with the same diameter
    // the corners use.
    reynolds_number_->set_value(CalculationWrapper::reynolds_number(velocity_->nominal_value(), diameter,
        fluid_->density_triple().nominal_value(), fluid_->viscosity().nominal_value()));
    const TripleTemperature& t = *temperature_;
    const TriplePressure& p = *pressure_;
    // Each temperature bound is paired with each pressure bound. The last argument is 0 at the
    // minimum temperature and 1 at the maximum, and is passed on to the fluid's viscosity. Each
    // call adds zero to two finite values, so the total runs from 0 to 8.
    int finite_corner_values = widen_reynolds_range(t.minimum_value(), p.minimum_value(), 0);
    finite_corner_values += widen_reynolds_range(t.maximum_value(), p.minimum_value(), 1);
    finite_corner_values += widen_reynolds_range(t.minimum_value(), p.maximum_value(), 0);
    finite_corner_values += widen_reynolds_range(t.maximum_value(), p.maximum_value(), 1);
    // Conditions the formulas cannot compute leave the range without a number; its empty start
    // must not be shown or compared as a Reynolds number.
    if (finite_corner_values == 0) {
        reynolds_number_->set_minimum(std::numeric_limits<double>::quiet_NaN());
        reynolds_number_->set_maximum(std::numeric_limits<double>::quiet_NaN());
    }
}

int CustomerApplication::widen_reynolds_range(double temperature, double pressure, int index)
{
    const double density = fluid_->reynolds_density(temperature, pressure);
    const double viscosity = fluid_->reynolds_viscosity(temperature, density, index);
    double minimum_velocity = velocity_->minimum_value();
    double maximum_velocity = velocity_->maximum_value();
    if (flow_rate_->flow_type() == FlowRate::mass_or_standard_volume_flow) {
        // The velocity range was computed with the maximum density for its minimum and the
        // minimum density for its maximum; move both to this corner's density.
        const TripleDensity& densities = fluid_->density_triple();
        // Keeps density times velocity fixed, as a mass flow does: minimum density 2, maximum
        // velocity 10 and corner density 4 give 2 × 10 / 4 = 5.
        maximum_velocity = densities.minimum_value() * maximum_velocity / density;
        minimum_velocity = densities.maximum_value() * minimum_velocity / density;
    }
    const double diameter = pipe_->inside_diameter_value();
    int finite_values = 0;
    // widen_to_include receives every value, finite or not; only the returned count leaves out
    // non-finite ones.
    for (const double velocity : {minimum_velocity, maximum_velocity}) {
        const double reynolds = CalculationWrapper::reynolds_number(velocity, diameter, density, viscosity);
        reynolds_number_->widen_to_include(reynolds);
        finite_values += std::isfinite(reynolds) ? 1 : 0;
    }
    return finite_values;
}

void CustomerApplication::reset()
{
    // Only the factory is reset here; the installed fluid is left in place.
    pipe_->reset();
    fluid_factory_->reset();
    pressure_->reset();
    // A new sizing is read against the atmosphere, whatever the last one used; conversion is off,
    // so no value moves.
    pressure_->set_gage_reference(gage_reference_text);
    temperature_->reset();
    flow_rate_->reset();
    // The time unit too: a file without FTIME must not read its flows per the last sizing's unit.
    flow_rate_->set_default_denominator_unit();
    velocity_->reset();
    reynolds_number_->reset();
}

bool CustomerApplication::same_application(const CustomerApplication& other) const
{
    // The sub-objects are compared first, then the fluids: two absent fluids count as the same,
    // and one absent as a difference.
    if (!pipe_->same_pipe(*other.pipe_) || !fluid_factory_->same_fluid_selection(*other.fluid_factory_)
        || !temperature_->same_measure(*other.temperature_) || !pressure_->same_measure(*other.pressure_)
        || !reynolds_number_->same_measure(*other.reynolds_number_) || !flow_rate_->same_measure(*other.flow_rate_)
        || !velocity_->same_measure(*other.velocity_))
        return false;
    if ((fluid_ == nullptr) != (other.fluid_ == nullptr))
        return false;
    if (fluid_ == nullptr)
        return true;
    // A fluid equal to the other's still fails unless it is bound to this application, as
    // copy_from leaves it.
    return fluid_->same_fluid(*other.fluid_) && fluid_->customer_application() == this;
}

bool CustomerApplication::viscosity_is_entered() const { return fluid_ != nullptr && fluid_->viscosity_is_entered(); }

bool CustomerApplication::specific_gravity_is_entered() const
{
    return fluid_ != nullptr && fluid_->specific_gravity_is_entered();
}

bool CustomerApplication::temperature_is_entered() const
{
    return fluid_ != nullptr && fluid_->temperature_is_entered();
}

bool CustomerApplication::fluid_is_other_gas() const
{
    // A dynamic_cast of a null pointer yields null, so these answer false when there is no fluid.
    return dynamic_cast<const OtherGasFluid*>(fluid_.get()) != nullptr;
}

bool CustomerApplication::fluid_is_other_liquid() const
{
    return dynamic_cast<const OtherLiquidFluid*>(fluid_.get()) != nullptr;
}

bool CustomerApplication::is_ideal_other_gas() const
{
    const auto* gas = dynamic_cast<const OtherGasFluid*>(fluid_.get());
    return gas != nullptr && gas->is_ideal_gas();
}

}  // namespace korvande
