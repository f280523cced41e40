#pragma once

#include "foundation/data/business_terminal.h"
#include "foundation/measures/calculation_source.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/length.h"
#include "sizing/application/measured_circle.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/application/pipe_type.h"

#include <memory>
#include <string_view>

namespace korvande {

// The pipe of a customer application: the nominal size chosen from the pipe-size table, the inside
// diameter that follows from it (typed by the user for "Actual"), the circular cross-section of
// that diameter and, only while a rotor calibration uses it, the pipe class of the diameter.
//
// The diameter is offered in millimetres and inches only. A unit chosen on screen or read from a
// file re-labels the number; only set_inside_diameter_unit_to_inches (the calculation) converts.
// Every change of the size, the diameter or its unit marks the pipe changed since retrieve and since
// calculation, and the data item of what changed notifies.
class Pipe : public BusinessTerminal, public CalculationSource {
public:
    // "Actual"; a diameter of 0.0 in (not null); a cross-section of radius 0.0 in; no pipe class.
    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // A read-only copy of the nominal-size option.
    std::unique_ptr<PipeNominalSize> nominal_size() const { return secret_nominal_size_.duplicate(); }
    // A copy of the diameter in the pipe's unit (1 mm, 3 in).
    std::unique_ptr<Length> inside_diameter() const;
    // The diameter's number in the pipe's unit, as inside_diameter()->value() without the copy.
    double inside_diameter_value() const;
    // A copy of the cross-section.
    MeasuredCircle cross_section() const { return secret_cross_section_; }
    bool is_actual_size() const;
    // The pipe class, or null outside a rotor calibration.
    PipeType* pipe_type() const { return pipe_type_.get(); }

    DataDispatcher& nominal_size_dispatcher() { return nominal_size_dispatcher_; }
    DataDispatcher& inside_diameter_value_dispatcher() { return inside_diameter_value_dispatcher_; }
    DataDispatcher& inside_diameter_unit_dispatcher() { return inside_diameter_unit_dispatcher_; }
    DataDispatcher& cross_section_dispatcher() { return cross_section_dispatcher_; }

    // Selects the size of that text and takes its diameter. A text that names no size (a file's
    // mistyped value) changes nothing: the pipe must never be left without a size.
    void set_nominal_size_by_text(std::string_view text);
    // The selected size's diameter and unit (inches for inch sizes and "Actual", else millimetres);
    // "Actual" then leaves the diameter empty (0, null) for the user to type.
    void set_inside_diameter_from_nominal_size();
    void set_inside_diameter_value(double v);
    // Re-labels the number with the unit of that abbreviation ("mm", "in"); an abbreviation no
    // offered unit has leaves the unit as it was.
    void set_inside_diameter_unit(std::string_view abbreviation);
    // The unit of that long name ("millimeters", "inches"), without converting, then the value.
    void set_inside_diameter(double v, std::string_view unit_name);
    // Converts the diameter to inches (the calculation's unit).
    void set_inside_diameter_unit_to_inches();

    // A new pipe class chosen by the diameter in inches: up to 4.334 class one (also for a
    // diameter that is not a number), 6.407 two, 8.407 three, 10.484 four, above that five.
    void update_pipe_type();
    void clear_pipe_type() { pipe_type_.reset(); }

    // Back to the default size ("Actual", empty diameter).
    void reset();
    // The other's size; for "Actual" also its typed diameter and unit, otherwise the table's
    // diameter (so an edited diameter of a table size is not copied).
    void copy_from(const Pipe& other);
    // The same size, diameter and cross-section.
    bool same_pipe(const Pipe& other) const;

private:
    void cross_section_from_diameter() { secret_cross_section_.set_radius_from_diameter(*secret_inside_diameter_); }
    // Marks the pipe changed, notifies the diameter's value and the cross-section, and keeps a
    // present pipe class in step with the diameter.
    void diameter_changed();

    std::unique_ptr<PipeType> pipe_type_;
    DataDispatcher nominal_size_dispatcher_;
    DataDispatcher inside_diameter_value_dispatcher_;
    DataDispatcher inside_diameter_unit_dispatcher_;
    DataDispatcher cross_section_dispatcher_;
    PipeNominalSize secret_nominal_size_;
    std::unique_ptr<Length> secret_inside_diameter_;
    MeasuredCircle secret_cross_section_;
};

}  // namespace korvande
