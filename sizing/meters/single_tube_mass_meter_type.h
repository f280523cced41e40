#pragma once

#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/single_tube_mass_catalogue.h"

#include <string>

namespace korvande {

// The single-tube mass meter for liquids: five sizes with the accuracy at the application's
// minimum flow, the linear range, the maximum flow and the maximum pressure drop; the catalogue
// and the arithmetic are in single_tube_mass_catalogue.h.
class SingleTubeMassMeterType final : public MeterType {
public:
    using MeterType::MeterType;

    int column_count() const override { return 5; }
    // "inches", the flow-rate unit for columns 2 to 4, then "bar" or "psi".
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 12; }
    int model_count() const override { return static_cast<int>(single_tube_mass_models().size()); }
    bool is_liquid_only() const override { return true; }
    bool has_footnote() const override { return true; }
    // "* Accuracy is at minimum flow rate: 5 lb / min."
    std::string footnote_text() const override;
    double minimum_temperature_limit() const override { return single_tube_mass_limits().minimum_temperature; }
    double maximum_temperature_limit() const override { return single_tube_mass_limits().maximum_temperature; }
    double maximum_pressure_limit() const override { return single_tube_mass_limits().maximum_pressure; }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // The constants of the last calculation.
    const SingleTubeMassConstants& constants() const { return constants_; }

protected:
    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override;
    void create_categories() override;

private:
    SingleTubeMassConstants constants_;
};

// One size of the grid. Undersized as every model is by default, so the grid starts at the
// smallest size.
class SingleTubeMassMeterModel final : public MeterModel {
public:
    SingleTubeMassMeterModel(
        MeterType& meter_type, const SingleTubeMassModelRow& row, const SingleTubeMassSizing& sizing);

    const SingleTubeMassModelRow& row() const { return *row_; }
    const SingleTubeMassSizing& sizing() const { return sizing_; }

    std::string cell_text(int column) const override;

private:
    const SingleTubeMassModelRow* row_;
    SingleTubeMassSizing sizing_;
};

}  // namespace korvande
