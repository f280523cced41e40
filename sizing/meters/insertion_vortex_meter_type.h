#pragma once

#include "sizing/meters/meter_model.h"
#include "sizing/meters/vortex_catalogue.h"
#include "sizing/meters/vortex_flow_range.h"
#include "sizing/meters/vortex_meter_type.h"

#include <string>

namespace korvande {

// "Insertion Vortex": a vortex sensor on a probe inserted into the existing pipe, so the pipe is
// the meter's bore and there is one model for every pipe. The grid's one row shows the flow range
// the probe measures in this pipe and this application; its pressure drop is negligible.
class InsertionVortexMeterType final : public VortexMeterType {
public:
    using VortexMeterType::VortexMeterType;

    int column_count() const override { return 3; }
    // The flow unit twice, the sizing's pressure unit.
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 8; }
    int model_count() const override { return 1; }
    double minimum_temperature_limit() const override { return VortexCatalogue::insertion_minimum_temperature; }
    double maximum_temperature_limit() const override { return VortexCatalogue::insertion_maximum_temperature; }
    double maximum_pressure_limit() const override { return VortexCatalogue::insertion_maximum_pressure; }
    double minimum_pipe_inside_diameter() const override
    {
        return VortexCatalogue::insertion_minimum_pipe_inside_diameter;
    }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // Of the last calculation: the probe's highest pipe velocity (ft/s) and its flow range in the
    // user's flow unit (not finite when the application has no flow to scale).
    double maximum_velocity() const { return maximum_velocity_; }
    double flow_minimum() const { return range_.flow_minimum; }
    double flow_maximum() const { return range_.flow_maximum; }

protected:
    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override { }
    void create_categories() override;

private:
    double maximum_velocity_ = 0.0;
    InsertionVortexFlowRange range_;
};

// The one row of the insertion vortex grid; its numbers are the meter type's.
class InsertionVortexMeterModel final : public MeterModel {
public:
    explicit InsertionVortexMeterModel(InsertionVortexMeterType& meter_type);

    // Minimum flow, maximum flow, "negligible"; another column is a program error.
    std::string cell_text(int column) const override;

private:
    InsertionVortexMeterType& insertion_type_;
};

}  // namespace korvande
