#pragma once

#include "sizing/meters/meter_model.h"
#include "sizing/meters/vortex_catalogue.h"
#include "sizing/meters/vortex_flow_range.h"
#include "sizing/meters/vortex_meter_type.h"

#include <string>

namespace korvande {

// "In-Line Vortex": a flow body with its own bore, in ten sizes from 1/2 to 12 inches, that takes
// the place of a piece of the process pipe. The grid shows every size with the flow range it
// measures in this application and its pressure drop at the maximum flow.
class InLineVortexMeterType final : public VortexMeterType {
public:
    using VortexMeterType::VortexMeterType;

    int column_count() const override { return 4; }
    // "inches", the flow unit twice, the sizing's pressure unit.
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 11; }
    int model_count() const override { return static_cast<int>(VortexCatalogue::in_line_vortex_sizes.size()); }
    bool has_footnote() const override { return true; }
    // Where the pressure drop is taken: the application's maximum flow.
    std::string footnote_text() const override;
    double minimum_temperature_limit() const override { return VortexCatalogue::in_line_minimum_temperature; }
    double maximum_temperature_limit() const override { return VortexCatalogue::in_line_maximum_temperature; }
    double maximum_pressure_limit() const override { return VortexCatalogue::in_line_maximum_pressure; }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // Working constants of the last calculation. A ratio is NaN while the application's velocity
    // it divides by is not positive.
    double maximum_velocity() const { return maximum_velocity_; }
    double minimum_velocity_ratio() const { return minimum_velocity_ratio_; }
    double maximum_velocity_ratio() const { return maximum_velocity_ratio_; }

protected:
    void prepare_constants() override;
    void build_models() override;
    // Names the smallest size's maximum flow.
    void add_no_models_note() override;
    void add_type_notes() override { }
    void create_categories() override;

private:
    double maximum_velocity_ = 0.0;
    double minimum_velocity_ratio_ = 0.0;
    double maximum_velocity_ratio_ = 0.0;
};

// One size of the in-line vortex grid, computed once when it is made.
class InLineVortexMeterModel final : public MeterModel {
public:
    // `conditions` are the application's, as the meter type gathered them for this calculation.
    InLineVortexMeterModel(InLineVortexMeterType& meter_type, const VortexCatalogue::InLineVortexSize& size,
        const InLineVortexConditions& conditions);

    const std::string& inches_label() const { return inches_label_; }
    const std::string& dn_label() const { return dn_label_; }
    double inside_diameter() const { return inside_diameter_; }
    double inside_diameter_ratio() const { return range_.inside_diameter_ratio; }
    double model_cross_section_area() const { return range_.model_cross_section_area; }
    double area_ratio() const { return range_.area_ratio; }
    // In the user's flow unit.
    double flow_minimum() const { return range_.flow_minimum; }
    double flow_maximum() const { return range_.flow_maximum; }
    double model_reynolds_minimum() const { return range_.model_reynolds_minimum; }
    double model_reynolds_maximum() const { return range_.model_reynolds_maximum; }

    // Size (inches and DN), minimum flow, maximum flow, pressure drop; another column is a
    // program error.
    std::string cell_text(int column) const override;
    // The application's maximum flow is above this size's maximum.
    bool is_undersized() const override;
    // At the application's maximum flow: psi, or bar when the results are metric.
    double maximum_delta_p() const;

private:
    std::string inches_label_;
    std::string dn_label_;
    double inside_diameter_;
    InLineVortexSizeRange range_;
};

}  // namespace korvande
