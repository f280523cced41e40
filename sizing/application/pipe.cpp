/*
 * Keeps a pipe's nominal size, inside diameter and circular cross-section in step: each diameter
 * change writes the owned Length, rebuilds the cross-section's radius from it, marks the pipe
 * changed and notifies the dispatchers of what moved. Table sizes feed their diameter and unit
 * through set_inside_diameter_from_nominal_size.
 */
#include "sizing/application/pipe.h"

#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

namespace {

std::unique_ptr<Length> new_inside_diameter()
{
    auto diameter = new_measure_with_value<Length>(0.0, Length::inches);
    diameter->set_permitted_range(Length::millimeters, Length::inches);
    diameter->set_excluded_units({Length::centimeters});
    return diameter;
}

}  // namespace

Pipe::Pipe()
    : secret_inside_diameter_(new_inside_diameter())
    , secret_cross_section_(*new_measure_with_value<Length>(0.0, Length::inches))
{
}

std::unique_ptr<Length> Pipe::inside_diameter() const
{
    // A copy to read is no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    // The copy is a separate object given the stored diameter's state through set_from, so edits
    // to it do not reach the pipe.
    auto copy = std::make_unique<Length>();
    copy->make();
    copy->set_from(*secret_inside_diameter_);
    return copy;
}

double Pipe::inside_diameter_value() const { return secret_inside_diameter_->value(); }

bool Pipe::is_actual_size() const { return secret_nominal_size_.selected_option_text() == actual_pipe_size_text; }

void Pipe::set_nominal_size_by_text(std::string_view text)
{
    // An unlisted text returns before any notification or change mark, so the size and diameter
    // stay as they were.
    if (!secret_nominal_size_.select_size_by_text(text))
        return;
    nominal_size_dispatcher_.notify_all();
    mark_changed_since_calculation();
    set_inside_diameter_from_nominal_size();
}

void Pipe::set_inside_diameter_from_nominal_size()
{
    // The pipe's diameter never converts on its own, so these re-label.
    secret_inside_diameter_->set_unit_of_measure(
        secret_nominal_size_.is_inch_size() ? Length::inches : Length::millimeters);
    // The unit is set before the number so the table's value carries the size's unit: "PN16 DN10"
    // gives 13.6 mm, "2 in. Sched 40" gives 2.067 in.
    secret_inside_diameter_->set_value(secret_nominal_size_.inside_diameter());
    // For "Actual" the table's 0 is replaced by a null value, and the unit stays at inches.
    if (is_actual_size())
        secret_inside_diameter_->clear_value();
    cross_section_from_diameter();
    diameter_changed();
    inside_diameter_unit_dispatcher_.notify_all();
}

void Pipe::set_inside_diameter_value(double v)
{
    secret_inside_diameter_->set_value(v);
    cross_section_from_diameter();
    diameter_changed();
}

void Pipe::set_inside_diameter_unit(std::string_view abbreviation)
{
    secret_inside_diameter_->set_unit_from_abbreviation(abbreviation);
    cross_section_from_diameter();
    mark_changed();
    mark_changed_since_calculation();
    inside_diameter_unit_dispatcher_.notify_all();
    cross_section_dispatcher_.notify_all();
}

void Pipe::set_inside_diameter(double v, std::string_view unit_name)
{
    // Unit first, then value, so v is taken in the new unit instead of a converted old one.
    secret_inside_diameter_->set_unit_from_name(unit_name);
    secret_inside_diameter_->set_value(v);
    cross_section_from_diameter();
    diameter_changed();
    inside_diameter_unit_dispatcher_.notify_all();
}

void Pipe::set_inside_diameter_unit_to_inches()
{
    // Conversion is on only for this one unit change, so 50.8 mm is re-expressed as 2 in;
    // switching it off again keeps later unit choices re-labelling.
    secret_inside_diameter_->enable_conversion();
    secret_inside_diameter_->set_unit_of_measure(Length::inches);
    secret_inside_diameter_->disable_conversion();
    cross_section_from_diameter();
    diameter_changed();
    inside_diameter_unit_dispatcher_.notify_all();
}

void Pipe::diameter_changed()
{
    mark_changed();
    mark_changed_since_calculation();
    inside_diameter_value_dispatcher_.notify_all();
    cross_section_dispatcher_.notify_all();
    if (pipe_type_)
        update_pipe_type();
}

void Pipe::update_pipe_type()
{
    // For example "PN16 DN150" at 159.3 mm is about 6.27 in, which falls in class two.
    pipe_type_ = PipeType::for_inside_diameter(secret_inside_diameter_->value_in_unit(Length::inches));
}

void Pipe::reset()
{
    secret_nominal_size_.reset_to_default();
    nominal_size_dispatcher_.notify_all();
    set_inside_diameter_from_nominal_size();
}

void Pipe::copy_from(const Pipe& other)
{
    secret_nominal_size_.copy_selection(other.secret_nominal_size_);
    // The read-only mark is removed after copying the selection, so this pipe's size stays
    // editable.
    secret_nominal_size_.clear_read_only();
    nominal_size_dispatcher_.notify_all();
    mark_changed_since_calculation();
    if (is_actual_size())
        set_inside_diameter(other.secret_inside_diameter_->value(), other.secret_inside_diameter_->unit_name_text());
    else
        set_inside_diameter_from_nominal_size();
}

bool Pipe::same_pipe(const Pipe& other) const
{
    return secret_nominal_size_.same_selection(other.secret_nominal_size_)
        && secret_inside_diameter_->same_measure(*other.secret_inside_diameter_)
        && secret_cross_section_.same_circle(other.secret_cross_section_);
}

}  // namespace korvande
