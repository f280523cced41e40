#pragma once

#include "foundation/text/pluv_percentage_formatter.h"
#include "sizing/meters/in_line_magnetic_constants.h"
#include "sizing/meters/in_line_magnetic_sizes.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"

#include <string>

namespace korvande {

// "In-Line Magnetic": a magnetic flow tube in 31 sizes from 1/4 inch (DN6) to 80 inch (DN2000), for
// liquids only. The grid shows, for each size, the accuracy two converters reach at the
// application's minimum flow and the size's minimum linear and maximum flow, scaled from the
// application's flow and velocity by the size's bore.
class InLineMagneticMeterType final : public MeterType {
public:
    using MeterType::MeterType;

    int column_count() const override { return 5; }
    // "inches", "ACCURACY *" twice, the flow unit twice.
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 7; }
    int model_count() const override;
    bool has_footnote() const override { return true; }
    std::string footnote_text() const override;
    double minimum_temperature_limit() const override { return -5.0; }
    double maximum_temperature_limit() const override { return 390.0; }
    double maximum_pressure_limit() const override { return 735.0; }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // The working constants of the last calculation.
    const InLineMagneticConstants& constants() const { return constants_; }

protected:
    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override;
    void create_categories() override;

private:
    void add_model(const InLineMagneticSize& size);

    InLineMagneticConstants constants_;
};

// One size of the in-line magnetic grid.
class InLineMagneticMeterModel final : public MeterModel {
public:
    InLineMagneticMeterModel(InLineMagneticMeterType& meter_type, const InLineMagneticSize& size);

    const std::string& inches_label() const { return inches_label_; }
    const std::string& dn_label() const { return dn_label_; }
    // The bore, millimeters.
    double inside_diameter() const { return inside_diameter_; }
    Quantity minimum_linear_flow() const { return constants().minimum_linear_flow(inside_diameter_); }
    Quantity maximum_flow() const { return constants().maximum_flow(inside_diameter_); }
    Quantity minimum_velocity_in_bore() const { return constants().minimum_velocity_in_bore(inside_diameter_); }
    // Percent; -1 when the application's minimum velocity is not positive.
    double first_converter_accuracy() const { return constants().first_converter_accuracy(inside_diameter_); }
    double second_converter_accuracy() const { return constants().second_converter_accuracy(inside_diameter_); }

    std::string cell_text(int column) const override;
    bool is_undersized() const override { return constants().is_undersized(inside_diameter_); }

    // The percentage formatter of every size's accuracy cells: 2 decimals.
    static const PluvPercentageFormatter& accuracy_formatter();

private:
    const InLineMagneticConstants& constants() const { return magnetic_->constants(); }

    InLineMagneticMeterType* magnetic_;
    std::string inches_label_;
    std::string dn_label_;
    double inside_diameter_;
};

}  // namespace korvande
