#pragma once

#include "foundation/data/business_terminal.h"
#include "foundation/measures/calculation_source.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/quantity.h"
#include "sizing/fluids/calculation_wrapper.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvande {

class CustomerApplication;
class Density;
class TripleDensity;
class TriplePressure;
class TripleMeasure;
class TripleTemperature;
class Viscosity;

// The process fluid of a customer application: its type name, specific gravity and standard
// density, its minimum, nominal and maximum density and viscosity, and its densities at two
// reference states. One class per kind of fluid; each redefines only what differs.
//
// Engine units: the calculation runs on the application's calculation copy, whose temperatures
// are degF and pressures psia; densities come out in lb/ft3, viscosities in cP.
//
// Creation is two-phase, because it asks the class for its default specific gravity: construct,
// then make(); Fluid::create<F>(application) does both.
class Fluid : public BusinessTerminal, public CalculationSource, public CalculationWrapper {
public:
    template <class F>
    static std::unique_ptr<F> create(CustomerApplication* application)
    {
        auto fluid = std::make_unique<F>(application);
        fluid->make();
        return fluid;
    }

    explicit Fluid(CustomerApplication* application);
    ~Fluid() override;
    Fluid(const Fluid&) = delete;
    Fluid& operator=(const Fluid&) = delete;

    // The class's default specific gravity and the standard density from it. Kinds with fields of
    // their own extend it.
    virtual void make();

    // A new fluid of the same class, for the same application, with the same data.
    virtual std::unique_ptr<Fluid> duplicate() const = 0;
    // Takes the other fluid's data and notifies every data item; the fluid then needs a new
    // calculation. Kinds with fields of their own extend it.
    virtual void copy_from(const Fluid& other);
    // Same class, type name, type code, specific gravity, standard density, densities, reference
    // densities and viscosities.
    virtual bool same_fluid(const Fluid& other) const;

    // Kind of fluid: 1 base, 2 gas (steam included), 3 liquid.
    virtual int fluid_type_code() const { return 1; }
    virtual bool is_steam() const { return false; }
    bool is_liquid() const { return fluid_type_code() == 3; }
    bool is_gas() const { return fluid_type_code() == 2; }
    bool is_liquid_or_steam() const { return is_liquid() || is_steam(); }

    // What the user enters for this kind.
    virtual bool specific_gravity_is_entered() const { return false; }
    virtual bool specific_gravity_is_shown() const { return specific_gravity_is_entered(); }
    virtual bool temperature_is_entered() const { return true; }
    virtual bool viscosity_is_entered() const { return false; }

    // Properties at one temperature (degF) and pressure (psia), for the Reynolds-number corners;
    // index 0 is the corner of the minimum temperature, 1 of the maximum.
    virtual double reynolds_density(double temperature, double pressure) const = 0;
    virtual double reynolds_viscosity(double temperature, double density, int index) const = 0;

    virtual bool has_service_problem() const { return false; }
    // Empty for the kinds that have no service problem.
    virtual std::string service_problem_message() const { return {}; }

    // The calculation's steps, in the order the sizing runs them.
    virtual void prepare_real_gas_data() { }
    virtual void set_temperature_unit_from_pressure() { }
    virtual void calculate_saturation_temperatures() { }
    virtual void calculate_density() { }
    // Each of minimum, nominal and maximum viscosity that is missing, zero, negative or not a
    // number becomes 1.0 cP; values above 0 stay as entered.
    virtual void calculate_viscosity();

    // Names.
    const std::string& fluid_type_name() const { return secret_fluid_type_name_; }
    void set_fluid_type_name(std::string_view text);
    // The type name, or the user's own name for the kinds that have one.
    virtual std::string fluid_name() const { return secret_fluid_type_name_; }
    // Here only notifies; the kinds with a name of their own store it first.
    virtual void set_fluid_name(std::string_view text);

    // Specific gravity: 32-bit, relative to water for liquids and to air for gases.
    float specific_gravity() const { return specific_gravity_; }
    virtual float default_specific_gravity() const { return 0.6f; }
    // Judged as it would be stored: x must fit a finite 32-bit number, and that number must be one
    // the kind accepts (accepts_specific_gravity). So 1e-50, stored as 0, is refused, and so is 1e39,
    // which a 32-bit number cannot hold.
    bool is_valid_specific_gravity(double x) const;
    // Stores x, notifies, marks the fluid for a new calculation and recomputes the standard density.
    // A value that no finite 32-bit number holds is a program error: callers check it first.
    void set_specific_gravity(double x);
    // Six significant digits in the shortest form ("1", "0.6", "1.23457").
    std::string specific_gravity_text() const;
    // The empty text stands for 0; a text that is not a number is refused.
    bool is_valid_specific_gravity_text(std::string_view text) const;
    void set_specific_gravity_from_text(std::string_view text);

    // Densities: copies out, setters that notify.
    std::unique_ptr<TripleDensity> density() const;
    const TripleDensity& density_triple() const { return *secret_density_; }
    void set_density(const TripleDensity& triple);
    void set_minimum_density(double x);
    void set_nominal_density(double x);
    void set_maximum_density(double x);
    // Unit 4 (lb/ft3) without converting the values.
    void reset_density_unit();
    // Converts the three densities to the unit.
    void set_density_unit(int code);
    std::unique_ptr<Density> standard_density() const;
    const Density& standard_density_measure() const { return *secret_standard_density_; }

    // Viscosities, cP.
    Viscosity& viscosity() { return *viscosity_; }
    const Viscosity& viscosity() const { return *viscosity_; }

    // Densities at 60 degF and at 32 degF, 14.696 psia, lb/ft3: standard and normal volumes.
    double room_density() const { return room_density_; }
    double freezing_density() const { return freezing_density_; }
    Quantity room_density_quantity() const;
    Quantity freezing_density_quantity() const;

    // The application the fluid reads its conditions from; a program error when unbound.
    CustomerApplication* customer_application() const { return customer_application_; }
    void set_customer_application(CustomerApplication* application) { customer_application_ = application; }
    const TriplePressure& pressure() const;
    const TripleTemperature& temperature() const;

    DataDispatcher& specific_gravity_dispatcher() { return specific_gravity_dispatcher_; }
    DataDispatcher& minimum_density_dispatcher() { return minimum_density_dispatcher_; }
    DataDispatcher& nominal_density_dispatcher() { return nominal_density_dispatcher_; }
    DataDispatcher& maximum_density_dispatcher() { return maximum_density_dispatcher_; }
    DataDispatcher& density_uom_dispatcher() { return density_uom_dispatcher_; }
    DataDispatcher& standard_density_value_dispatcher() { return standard_density_value_dispatcher_; }
    DataDispatcher& standard_density_uom_dispatcher() { return standard_density_uom_dispatcher_; }
    DataDispatcher& fluid_type_name_dispatcher() { return fluid_type_name_dispatcher_; }
    DataDispatcher& fluid_name_dispatcher() { return fluid_name_dispatcher_; }

protected:
    // Only a positive specific gravity gives a density; air and water accept 1.0 alone.
    virtual bool accepts_specific_gravity(float stored) const { return stored > 0.0f; }

    // duplicate() of a kind F: a new F for the same application, set from this fluid.
    template <class F>
    std::unique_ptr<Fluid> duplicate_as() const
    {
        std::unique_ptr<Fluid> copy = create<F>(customer_application_);
        copy->copy_from(*this);
        return copy;
    }

    void set_room_density(double x) { room_density_ = x; }
    void set_freezing_density(double x) { freezing_density_ = x; }

private:
    void update_standard_density();

    CustomerApplication* customer_application_;
    std::unique_ptr<Viscosity> viscosity_;
    DataDispatcher specific_gravity_dispatcher_;
    DataDispatcher minimum_density_dispatcher_;
    DataDispatcher nominal_density_dispatcher_;
    DataDispatcher maximum_density_dispatcher_;
    DataDispatcher density_uom_dispatcher_;
    DataDispatcher standard_density_value_dispatcher_;
    DataDispatcher standard_density_uom_dispatcher_;
    DataDispatcher fluid_type_name_dispatcher_;
    DataDispatcher fluid_name_dispatcher_;
    std::string secret_fluid_type_name_;
    std::unique_ptr<Density> secret_standard_density_;
    std::unique_ptr<TripleDensity> secret_density_;
    float specific_gravity_ = 0.0f;
    double room_density_ = 0.0;
    double freezing_density_ = 0.0;
};

// Gases, steam included.
class GasFluid : public Fluid {
public:
    using Fluid::Fluid;
    int fluid_type_code() const override { return 2; }

protected:
    // The gas's compressibility factor Z at a temperature (degF) and pressure (psia).
    using Compressibility = double (*)(const GasFluid& gas, double temperature, double pressure);

    // Factors Z of a gas whose density follows from its specific gravity and Z.
    struct CompressibilityFactors {
        // Z at the conditions of the minimum, nominal and maximum density.
        std::unique_ptr<TripleMeasure> range;
        double room = 0.0;
        double freezing = 0.0;
    };

    // The densities of a real gas: the minimum at the maximum temperature and the minimum
    // pressure, the nominal at the nominal conditions, the maximum at the minimum temperature and
    // the maximum pressure; then the room and freezing densities. Answers the factors it used.
    CompressibilityFactors calculate_gas_densities(double specific_gravity, Compressibility compressibility);
};

// Liquids: one density, specific gravity times 62.3363 lb/ft3, whatever the conditions.
class LiquidFluid : public Fluid {
public:
    using Fluid::Fluid;
    int fluid_type_code() const override { return 3; }
    void calculate_density() override;

    static constexpr double water_density_at_specific_gravity_one = 62.3363;
};

}  // namespace korvande
