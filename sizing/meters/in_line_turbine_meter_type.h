#pragma once

#include "sizing/meters/in_line_turbine_constants.h"
#include "sizing/meters/in_line_turbine_models.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"

#include <string>

namespace korvande {

// "In-Line Turbine": a turbine body in the line, in a gas series of 17 models and a liquid series of
// 7, each with the fixed flow range of its data sheet. The grid shows the series that fits the
// calculated fluid (steam counts as a gas, and is refused by a note) with each model's flows in the
// user's unit and its pressure drop at the application's maximum flow.
//
// The order code has a gas set and a liquid set of categories. The set is chosen by the fluid when
// the categories are built, and the compatibility rules follow the set that was built; a set built
// for the other kind of fluid does not count as ready.
class InLineTurbineMeterType final : public MeterType {
public:
    using MeterType::MeterType;

    int column_count() const override { return 5; }
    // "ZAVO #", the flow unit three times, then "psi" or "bar".
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 6; }
    int model_count() const override;
    bool has_footnote() const override { return true; }
    std::string footnote_text() const override;
    double minimum_temperature_limit() const override;
    double maximum_temperature_limit() const override;
    double maximum_pressure_limit() const override;
    double maximum_viscosity_limit() const override { return 5.0; }

    // The working constants of the last calculation.
    const InLineTurbineConstants& constants() const { return constants_; }
    // The categories were built as the gas set.
    bool categories_are_for_gas() const { return categories_are_for_gas_; }
    // Categories built for the other kind of fluid are not ready: the set of the fluid entered is
    // built as soon as the fluid changes, dropping the old choices.
    bool categories_ready() const override;
    // The gas set's rules or the liquid set's, by the set that was built.
    std::span<const OrderCodeRule> order_code_rules() const override;

protected:
    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override;
    void create_categories() override;

private:
    void add_model(const InLineTurbineModelRow& row);

    InLineTurbineConstants constants_;
    bool categories_are_for_gas_ = false;
};

// One row of the in-line turbine grid: a model with its flows in the user's unit and its pressure
// drop, from the meter type's working constants.
class InLineTurbineMeterModel final : public MeterModel {
public:
    InLineTurbineMeterModel(InLineTurbineMeterType& meter_type, const InLineTurbineModelRow& row);

    const std::string& model_designation() const { return model_designation_; }
    double minimum_flow_in_flow_unit() const { return constants().minimum_flow_in_flow_unit(row_); }
    double linear_flow_in_flow_unit() const { return constants().linear_flow_in_flow_unit(row_); }
    double maximum_flow_in_flow_unit() const { return constants().maximum_flow_in_flow_unit(row_); }
    // psi, or bar when the results are metric; NaN (shown empty) when it cannot be computed.
    double maximum_delta_p() const { return constants().maximum_delta_p(row_); }

    std::string cell_text(int column) const override;
    bool is_undersized() const override { return constants().is_undersized(row_); }

private:
    const InLineTurbineConstants& constants() const { return turbine_->constants(); }

    InLineTurbineMeterType* turbine_;
    std::string model_designation_;
    InLineTurbineModelRow row_;
};

}  // namespace korvande
