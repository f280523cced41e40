#pragma once

#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/positive_displacement_catalogue.h"

#include <string>
#include <string_view>

namespace korvande {

// The positive-displacement meters for liquids. The grid shows each transducer's flow range in the
// application's flow-rate unit, the maximum derated for a high viscosity; the catalogue and the
// arithmetic are in positive_displacement_catalogue.h. Only the helix and piston heirs are made.
class PositiveDisplacementMeterType : public MeterType {
public:
    PositiveDisplacementKind kind() const { return kind_; }

    int column_count() const override { return 4; }
    // "ZAVO #", the flow-rate unit twice, then "bar" or "psi".
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 6; }
    int model_count() const override { return static_cast<int>(positive_displacement_models(kind_).size()); }
    double minimum_temperature_limit() const override { return limits().minimum_temperature; }
    double maximum_temperature_limit() const override { return limits().maximum_temperature; }
    double maximum_pressure_limit() const override { return limits().maximum_pressure; }
    double maximum_viscosity_limit() const override { return limits().maximum_viscosity; }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // The constants of the last calculation.
    const PositiveDisplacementConstants& constants() const { return constants_; }

protected:
    PositiveDisplacementMeterType(ZavoOrder* order, PositiveDisplacementKind kind)
        : MeterType(order)
        , kind_(kind)
    {
    }

    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override;
    void create_categories() override;

private:
    const PositiveDisplacementLimits& limits() const { return positive_displacement_limits(kind_); }

    PositiveDisplacementKind kind_;
    PositiveDisplacementConstants constants_;
    double maximum_viscosity_ = 0.0;
};

class PositiveDisplacementHelixMeterType final : public PositiveDisplacementMeterType {
public:
    explicit PositiveDisplacementHelixMeterType(ZavoOrder* order)
        : PositiveDisplacementMeterType(order, PositiveDisplacementKind::helix)
    {
    }
};

class PositiveDisplacementPistonMeterType final : public PositiveDisplacementMeterType {
public:
    explicit PositiveDisplacementPistonMeterType(ZavoOrder* order)
        : PositiveDisplacementMeterType(order, PositiveDisplacementKind::piston)
    {
    }
};

// One transducer of the grid. Always valid unless a flow cannot be computed.
class PositiveDisplacementMeterModel final : public MeterModel {
public:
    PositiveDisplacementMeterModel(
        MeterType& meter_type, std::string_view designation, const PositiveDisplacementFlows& flows);

    const std::string& model_designation() const { return model_designation_; }
    // In the application's flow-rate unit.
    double minimum_flow() const { return flows_.minimum_flow; }
    double maximum_flow() const { return flows_.maximum_flow; }
    // Threshold of the derating row applied (cP); 0 when none.
    double viscosity_limit() const { return flows_.viscosity_limit; }

    std::string cell_text(int column) const override;

private:
    std::string model_designation_;
    PositiveDisplacementFlows flows_;
};

}  // namespace korvande
