#pragma once

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/triple_measure.h"

#include <memory>

namespace korvande {

// A triple whose parts notify: one data item per value and one for the unit, so that bridges and
// views follow each value separately; and a data object that views can show.
//
// Hooks and the data item each notifies: nominal (on_value_change), unit (on_unit_change),
// minimum (on_minimum_change), maximum (on_maximum_change). So, per operation:
//   set_value, set_nominal_from_text, clear_nominal     nominal
//   set_minimum (and its text form)                     nominal if it was null, maximum if it was
//                                                       null, then minimum
//   set_maximum (and its text form), clear_maximum      maximum
//   clear_minimum                                       minimum
//   clear_value                                         minimum, nominal, maximum
//   reset                                               minimum, nominal, maximum, unit
//   set_unit_of_measure and the unit-from-text setters  the conversion's own notices (while
//                                                       conversion is on), then unit
//   set_from                                            nominal, unit, minimum, maximum
class PublicTripleMeasure : public TripleMeasure, public BusinessTerminal {
public:
    // The unit's data item is a plain one unless a class passes its own kind.
    PublicTripleMeasure();
    explicit PublicTripleMeasure(std::unique_ptr<DataDispatcher> unit_of_measure_dispatcher);

    DataDispatcher& minimum_value_dispatcher() { return minimum_value_dispatcher_; }
    DataDispatcher& nominal_value_dispatcher() { return nominal_value_dispatcher_; }
    DataDispatcher& maximum_value_dispatcher() { return maximum_value_dispatcher_; }
    DataDispatcher& unit_of_measure_dispatcher() { return *unit_of_measure_dispatcher_; }

    std::unique_ptr<Measure> duplicate() const override;

protected:
    void on_value_change() override;
    void on_unit_change() override;
    void on_minimum_change() override;
    void on_maximum_change() override;

private:
    // Owned; made with the object, so that every hook finds them.
    DataDispatcher minimum_value_dispatcher_;
    DataDispatcher nominal_value_dispatcher_;
    DataDispatcher maximum_value_dispatcher_;
    std::unique_ptr<DataDispatcher> unit_of_measure_dispatcher_;
};

}  // namespace korvande
