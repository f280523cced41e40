#pragma once

#include "foundation/measures/calculation_source_triple.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/triple_measure_addin.h"

#include <memory>
#include <string_view>

namespace korvande {

// The customer application's minimum, nominal and maximum pressure, in one unit and with one
// gage or absolute reference. Each value, the unit and the reference notify their own data item,
// and every change marks the calculation stale. Made by new_triple<TriplePressure>(): all three
// null, psi, "gage", conversion off, not calculated.
//
// Notices, in order, beyond those of a public triple:
//   set_gage_reference, conversion off        (flag) gage
//   set_gage_reference, conversion on and a   nominal (flag), minimum (flag), maximum (flag),
//     different reference                     (flag) gage
//   set_unit_of_measure, conversion on        nominal (flag), unit (flag)
//   set_from                                  nominal, unit, minimum, maximum (flag after each),
//                                             then (flag) for the reference; gage not told
class TriplePressure : public Pressure, public CalculationSourceTriple<PublicTripleMeasureWithAutomaticConversion> {
public:
    // make_pressure_triple.
    void make_triple() override;
    void make_pressure_triple();

    DataDispatcher& gage_dispatcher() { return gage_dispatcher_; }

    // The pressure's setting of the reference, then the gage data item.
    void set_gage_reference(std::string_view reference) override;

    // The triple's equality: the reference is not compared.
    bool same_measure(const Measure& other) const override;
    // The triple's copy, then the reference (calculation marked stale, gage data item not told).
    void set_from(const Measure& other) override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    // All three values by factors; the nominal is told, then the unit.
    void convert_value_to_unit(int new_code) override;
    // The nominal first (its hook), then the minimum and the maximum, then their hooks. Null
    // values move too and stay null.
    void convert_gage_reference(std::string_view reference) override;
    void on_gage_change() override { mark_changed_since_calculation(); }

private:
    DataDispatcher gage_dispatcher_;
};

}  // namespace korvande
