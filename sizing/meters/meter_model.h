#pragma once

#include "foundation/text/pluv_format_double.h"

#include <string>

namespace korvande {

class MeterType;

// One row of a meter type's model grid: a model, a size or a rotor, with what it can measure in
// the current application. The meter type's build_models makes them and decides is_valid.
class MeterModel {
public:
    explicit MeterModel(MeterType& meter_type)
        : meter_type_(&meter_type)
    {
    }
    MeterModel(const MeterModel&) = delete;
    MeterModel& operator=(const MeterModel&) = delete;
    virtual ~MeterModel() = default;

    MeterType& meter_type() const { return *meter_type_; }
    // The formatter the model writes its cells with; each model class sets it up as it needs.
    PluvFormatDouble& format_manager() { return format_manager_; }
    const PluvFormatDouble& format_manager() const { return format_manager_; }

    bool is_valid() const { return is_valid_; }
    void set_valid(bool valid) { is_valid_ = valid; }
    void invalidate() { is_valid_ = false; }

    // The text of the model's cell in `column` (1 to the meter type's column_count).
    virtual std::string cell_text(int column) const = 0;
    // The model is too small for the application's flow. The grid window centres on the last
    // undersized valid model.
    virtual bool is_undersized() const { return true; }

    // Answers of the meter type.
    bool results_are_metric() const;
    bool fluid_is_gas() const;
    bool flow_unit_is_metric() const;

private:
    MeterType* meter_type_;
    PluvFormatDouble format_manager_;
    bool is_valid_ = false;
};

}  // namespace korvande
