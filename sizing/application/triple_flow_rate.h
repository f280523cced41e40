#pragma once

#include "foundation/measures/calculation_source_triple.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/data/public_measure_unit_dispatcher.h"
#include "foundation/measures/public_triple_measure.h"
#include "sizing/application/flow_rate.h"

#include <memory>

namespace korvande {

// The minimum, nominal and maximum flow rate of a customer application in one unit, and, in another
// object of the class, its velocities (a length per time). Each value and the units have their own
// data item, and every change marks the application's inputs changed since calculation.
//
// Across mass and volume each value converts with its own density: the nominal with the nominal
// density, the minimum with the maximum density and the maximum with the minimum density, so a mass
// range becomes the widest range of volumes or velocities.
//
// Made by new_triple<TripleFlowRate>(): all three values null, actual cubic feet per minute.
class TripleFlowRate : public FlowRate, public CalculationSourceTriple<PublicTripleMeasure> {
public:
    // Which density converts the value now being converted.
    static constexpr int maximum_density = 1;
    static constexpr int nominal_density = 2;
    static constexpr int minimum_density = 3;

    TripleFlowRate();

    void make_triple() override;

    DataDispatcher& denominator_dispatcher() { return denominator_dispatcher_; }
    // The unit's data item, which can also empty the unit lists of the screen's drop-downs.
    PublicMeasureUnitDispatcher& unit_dispatcher();
    int secret_density_switch() const { return secret_density_switch_; }

    // Units, permitted and excluded units and time unit, then the three values and their null
    // flags, each with its notice.
    void copy_from(const TripleFlowRate& other);
    void set_from(const Measure& other) override;
    bool same_measure(const Measure& other) const override;
    // A new, independent triple in the same state, not bound to an application.
    std::unique_ptr<Measure> duplicate() const override;

    // Completes the values before a calculation. A value is missing when it is 0 or not a number:
    // a missing minimum takes the nominal, else the maximum, else 1.0; then a missing nominal the
    // maximum, else the minimum; then a missing maximum the nominal.
    void fill_missing_values();
    // Some value is missing: fill_missing_values would change the triple.
    bool has_missing_values() const;

    // The fluid's density in grams per cubic centimetre picked by the density switch.
    double conversion_density() const override;

protected:
    void convert_value_to_unit(int new_code) override;
    void convert_value_to_denominator_unit(int new_code) override;
    void on_denominator_change() override;
    // The flow rate's reaction, then the screen's unit lists are emptied and refilled.
    void on_fluid_liquid_or_steam() override;
    void on_fluid_not_liquid_or_steam() override;

private:
    void clear_unit_lists() { unit_dispatcher().notify_unit_bridges(); }

    DataDispatcher denominator_dispatcher_;
    int secret_density_switch_ = nominal_density;
};

}  // namespace korvande
