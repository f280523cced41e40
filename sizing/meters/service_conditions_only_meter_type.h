#pragma once

#include "sizing/meters/meter_type.h"

#include <string>

namespace korvande {

// "Service Conditions Only": the user sees the calculated service conditions and nothing else. No
// check, no notes, no grid, no order code; the empty set of categories counts as complete.
class ServiceConditionsOnlyMeterType final : public MeterType {
public:
    using MeterType::MeterType;

    int column_count() const override { return 2; }
    std::string column_unit_text(int) const override { return {}; }
    int category_count() const override { return 0; }
    int model_count() const override { return 0; }
    bool checks_service_conditions() const override { return false; }
    bool models_can_be_displayed() const override { return false; }
    bool has_order_code() const override { return false; }
    // Never tested: the check does not run for this type.
    double minimum_temperature_limit() const override { return -150.0; }
    double maximum_temperature_limit() const override { return 1000.0; }
    double maximum_pressure_limit() const override { return 2000.0; }
    std::span<const OrderCodeRule> order_code_rules() const override { return {}; }

protected:
    void prepare_constants() override { }
    void build_models() override { }
    void add_type_notes() override { }
    void create_categories() override { set_category_array_is_full(); }
};

}  // namespace korvande
