#pragma once

#include "foundation/data/data_dispatcher.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/real_gas_option.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvande {

class Pressure;
class Temperature;

// A gas other than air, natural gas and steam: either a gas of the real-gas table, with its
// compressibility by the Redlich-Kwong equation and its viscosity by Sutherland's law through the
// table's two points, or "Ideal Gas", with Z = 1 and the name, specific gravity and viscosities
// the user enters. A new fluid has nothing selected and is calculated as an ideal gas.
//
// The table's data in engine units (degR, psia, cP) are loaded by prepare_real_gas_data on the
// calculation copy only; a real-gas calculation without them is a program error.
class OtherGasFluid final : public GasFluid, public RealGasOptionOwner {
public:
    explicit OtherGasFluid(CustomerApplication* application);
    ~OtherGasFluid() override;

    bool is_real_gas() const { return secret_real_gas_option_.is_real_gas(); }
    bool is_ideal_gas() const { return secret_real_gas_option_.is_ideal_gas(); }
    bool has_real_gas_selection() const { return secret_real_gas_option_.has_selection(); }
    // A read-only copy of the selection.
    std::unique_ptr<RealGasOption> real_gas_option() const { return secret_real_gas_option_.duplicate(); }
    // Selects the table row of that text (nothing when no row has it), then notifies the real-gas
    // name's data item and the fluid name's.
    void set_real_gas_name(std::string_view text);
    // Every change of selection: a table gas brings its specific gravity; the ideal-gas name starts
    // empty for "Ideal Gas" and is absent otherwise; the fluid needs a new calculation.
    void real_gas_selection_changed() override;

    // Empty while absent.
    std::string ideal_gas_name() const { return secret_ideal_gas_name_.value_or(std::string()); }
    bool has_ideal_gas_name() const { return secret_ideal_gas_name_.has_value(); }
    // Stores the name while "Ideal Gas" is selected (there is no name otherwise), then notifies the
    // ideal-gas name's data item and the fluid name's.
    void set_ideal_gas_name(std::string_view text);

    DataDispatcher& real_gas_name_dispatcher() { return real_gas_name_dispatcher_; }
    DataDispatcher& ideal_gas_name_dispatcher() { return ideal_gas_name_dispatcher_; }

    // The table gas's name; an ideal gas's own name, else "Ideal Gas"; the type name ("Gas") with
    // nothing selected.
    std::string fluid_name() const override;
    // As a sizing file gives it: a table gas's name selects it; any other non-empty text makes an
    // ideal gas of that name.
    void set_fluid_name(std::string_view text) override;

    bool specific_gravity_is_shown() const override { return true; }
    bool specific_gravity_is_entered() const override { return is_ideal_gas(); }
    bool viscosity_is_entered() const override { return is_ideal_gas(); }

    void prepare_real_gas_data() override;
    void calculate_density() override;
    void calculate_viscosity() override;
    double reynolds_density(double temperature, double pressure) const override;
    // A table gas: Sutherland's law at the temperature. Otherwise the entered maximum at the
    // maximum temperature (index 1), the entered minimum at the minimum temperature (index 0).
    double reynolds_viscosity(double temperature, double density, int index) const override;

    // Also the selection and, for an ideal gas, its name.
    bool same_fluid(const Fluid& other) const override;
    // Also the selection and an ideal gas's name; the loaded table data are dropped.
    void copy_from(const Fluid& other) override;
    std::unique_ptr<Fluid> duplicate() const override;

    // The loaded table data; null, and 0 for the viscosities, until prepare_real_gas_data.
    const Temperature* point_1_temperature() const { return point_1_temperature_.get(); }
    const Temperature* point_2_temperature() const { return point_2_temperature_.get(); }
    const Temperature* critical_temperature() const { return critical_temperature_.get(); }
    const Pressure* critical_pressure() const { return critical_pressure_.get(); }
    double point_1_viscosity_in_centipoise() const { return point_1_viscosity_in_centipoise_; }
    double point_2_viscosity_in_centipoise() const { return point_2_viscosity_in_centipoise_; }

private:
    void load_real_gas_data();
    void clear_real_gas_data();
    void require_real_gas_data() const;

    // Z of the table gas at a temperature (degF) and pressure (psia).
    double real_gas_compressibility(double temperature, double pressure) const;
    double real_gas_density(double temperature, double pressure) const;
    double ideal_gas_density(double temperature, double pressure) const;
    double real_gas_viscosity(double temperature) const;
    void complete_entered_viscosity();

    DataDispatcher real_gas_name_dispatcher_;
    DataDispatcher ideal_gas_name_dispatcher_;
    RealGasOption secret_real_gas_option_;
    std::optional<std::string> secret_ideal_gas_name_;
    std::unique_ptr<Temperature> point_1_temperature_;
    std::unique_ptr<Temperature> point_2_temperature_;
    std::unique_ptr<Temperature> critical_temperature_;
    std::unique_ptr<Pressure> critical_pressure_;
    double point_1_viscosity_in_centipoise_ = 0.0;
    double point_2_viscosity_in_centipoise_ = 0.0;
};

}  // namespace korvande
