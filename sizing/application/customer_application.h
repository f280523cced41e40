#pragma once

#include "foundation/data/business_terminal.h"
#include "sizing/fluids/calculation_wrapper.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

class Fluid;
class FluidFactory;
class Pipe;
class PublicTripleMeasure;
class TripleFlowRate;
class TriplePressure;
class TripleTemperature;

// The process conditions of one sizing: the pipe, the fluid chosen through the fluid factory, the
// minimum, nominal and maximum pressure, temperature and flow rate, and two result triples, the
// velocities in the pipe and the Reynolds numbers. The sizing holds two: the one the user edits,
// in the user's units, and the calculation copy in engine units (inches, psia, degF, lb/ft3, cP,
// ft/s).
class CustomerApplication : public BusinessTerminal, public CalculationWrapper {
public:
    CustomerApplication();
    ~CustomerApplication() override;
    CustomerApplication(const CustomerApplication&) = delete;
    CustomerApplication& operator=(const CustomerApplication&) = delete;

    Pipe& pipe() { return *pipe_; }
    const Pipe& pipe() const { return *pipe_; }
    FluidFactory& fluid_factory() { return *fluid_factory_; }
    const FluidFactory& fluid_factory() const { return *fluid_factory_; }
    // None until the factory first makes one.
    Fluid* fluid() const { return fluid_.get(); }
    TriplePressure& pressure() { return *pressure_; }
    const TriplePressure& pressure() const { return *pressure_; }
    TripleTemperature& temperature() { return *temperature_; }
    const TripleTemperature& temperature() const { return *temperature_; }
    TripleFlowRate& flow_rate() { return *flow_rate_; }
    const TripleFlowRate& flow_rate() const { return *flow_rate_; }
    TripleFlowRate& velocity() { return *velocity_; }
    const TripleFlowRate& velocity() const { return *velocity_; }
    PublicTripleMeasure& reynolds_number() { return *reynolds_number_; }
    const PublicTripleMeasure& reynolds_number() const { return *reynolds_number_; }

    // Installs the fluid the factory made; the previous one is destroyed.
    void set_fluid(std::unique_ptr<Fluid> f);
    void set_velocity(std::unique_ptr<TripleFlowRate> v);
    void set_pipe_unit_to_inches();

    // Deep copy of another application: pipe, fluid type, conditions, results, a duplicate of its
    // fluid and of its velocity.
    void copy_from(const CustomerApplication& other);
    // The nominal Reynolds number and the range over the four temperature and pressure corners;
    // run on the calculation copy once its fluid and velocity are calculated.
    void calculate_reynolds_number();
    // Back to a new sizing: default pipe and fluid type, emptied measures in default units.
    void reset();
    bool same_application(const CustomerApplication& other) const;
    // Why the flows cannot be sized, one sentence for each fault, in this order: a negative minimum,
    // a negative nominal, a maximum below the minimum, a pipe without an inside diameter. Empty when
    // nothing stands in the way.
    std::vector<std::string> sizing_problems() const;

    // The current fluid's answers; false without a fluid.
    bool viscosity_is_entered() const;
    bool specific_gravity_is_entered() const;
    bool temperature_is_entered() const;
    bool fluid_is_other_gas() const;
    bool fluid_is_other_liquid() const;
    bool is_ideal_other_gas() const;

private:
    // One corner of the Reynolds range: widens the range by the numbers at the minimum and the
    // maximum velocity, rescaled to the corner's density for mass and standard-volume flows.
    // Answers how many of the two are finite.
    int widen_reynolds_range(double temperature, double pressure, int index);

    std::unique_ptr<Pipe> pipe_;
    std::unique_ptr<FluidFactory> fluid_factory_;
    std::unique_ptr<Fluid> fluid_;
    std::unique_ptr<PublicTripleMeasure> reynolds_number_;
    std::unique_ptr<TriplePressure> pressure_;
    std::unique_ptr<TripleTemperature> temperature_;
    std::unique_ptr<TripleFlowRate> flow_rate_;
    std::unique_ptr<TripleFlowRate> velocity_;
};

}  // namespace korvande
