#pragma once

#include <memory>
#include <string_view>

#include "foundation/data/option.h"
#include "foundation/data/option_list.h"

namespace korvande {

inline constexpr std::string_view ideal_gas_text = "Ideal Gas";

// The physical data of one real gas, single precision as the table holds
// them: two viscosity points for a Sutherland fit and the critical state for
// the Redlich-Kwong equation. Units are the table's, converted by the fluid.
struct RealGasEntry {
    float point_1_temperature;  // degrees Celsius
    float point_1_viscosity;  // micropoise
    float point_2_temperature;  // degrees Celsius
    float point_2_viscosity;  // micropoise
    float specific_gravity;  // air = 1
    float critical_temperature;  // degrees Celsius
    float critical_pressure;  // standard atmospheres
};

// "Ideal Gas" (all values 0, never read) followed by the real gases; the
// option number of a gas is its row.
class RealGasList final : public OptionList {
public:
    // Shared by every real-gas option, made on first use.
    static const RealGasList& shared();

    int option_list_count() const override;

    // The data of row `option_number` (1..option_list_count); a program error
    // outside the list.
    const RealGasEntry& entry(int option_number) const;

protected:
    void fill_options() override;
};

// The fluid a real-gas option belongs to (the other-gas fluid): it hears of
// every selection change made on its own option.
class RealGasOptionOwner {
public:
    virtual void real_gas_selection_changed() = 0;

protected:
    ~RealGasOptionOwner() = default;
};

// Which gas an other-gas fluid is: "Ideal Gas", a table gas, or nothing yet
// (the default, 0). Notifies no listeners; only its fluid hears of changes.
class RealGasOption final : public Option {
public:
    explicit RealGasOption(RealGasOptionOwner& fluid);

    const OptionList& option_list() const override { return RealGasList::shared(); }
    int default_option_number() const override { return 0; }

    bool is_ideal_gas() const { return selected_option_text() == ideal_gas_text; }
    bool is_real_gas() const { return has_selection() && !is_ideal_gas(); }

    // The selected gas's data in the table's units. Calling them with no gas
    // selected is a program error.
    float point_1_temperature() const { return selected_entry().point_1_temperature; }
    float point_1_viscosity() const { return selected_entry().point_1_viscosity; }
    float point_2_temperature() const { return selected_entry().point_2_temperature; }
    float point_2_viscosity() const { return selected_entry().point_2_viscosity; }
    float specific_gravity() const { return selected_entry().specific_gravity; }
    float critical_temperature() const { return selected_entry().critical_temperature; }
    float critical_pressure() const { return selected_entry().critical_pressure; }

    // A new option with this one's selection, marked read-only, for reading
    // and comparing. Neither making it nor selecting on it tells the fluid:
    // only selections made on the fluid's own option do, and a copy handed
    // out may outlive the fluid.
    std::unique_ptr<RealGasOption> duplicate() const;

protected:
    void on_selection_change() override;

private:
    // A copy: belongs to no fluid.
    RealGasOption();

    const RealGasEntry& selected_entry() const { return RealGasList::shared().entry(selected_option_number()); }

    RealGasOptionOwner* fluid_ = nullptr;
};

}  // namespace korvande
