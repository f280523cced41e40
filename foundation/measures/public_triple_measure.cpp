/*
 * Builds a triple measure that notifies separately for each part. Each value hook notifies a
 * dispatcher owned by the object. The unit hook notifies a dispatcher that the caller may supply,
 * and the default constructor supplies a plain one.
 */
#include "foundation/measures/public_triple_measure.h"

namespace korvande {

PublicTripleMeasure::PublicTripleMeasure()
    : PublicTripleMeasure(std::make_unique<DataDispatcher>())
{
}

PublicTripleMeasure::PublicTripleMeasure(std::unique_ptr<DataDispatcher> unit_of_measure_dispatcher)
    : unit_of_measure_dispatcher_(std::move(unit_of_measure_dispatcher))
{
    // A null dispatcher is rejected here, so on_unit_change can always dereference
    // unit_of_measure_dispatcher_.
    if (!unit_of_measure_dispatcher_)
        throw KorvandeError("A public triple needs a data item for its unit");
}

std::unique_ptr<Measure> PublicTripleMeasure::duplicate() const
{
    // The copy is made through duplicate_from on a new, default-constructed public triple.
    return duplicate_from(new_triple<PublicTripleMeasure>());
}

void PublicTripleMeasure::on_value_change() { nominal_value_dispatcher_.notify_all(); }

void PublicTripleMeasure::on_unit_change() { unit_of_measure_dispatcher_->notify_all(); }

void PublicTripleMeasure::on_minimum_change() { minimum_value_dispatcher_.notify_all(); }

void PublicTripleMeasure::on_maximum_change() { maximum_value_dispatcher_.notify_all(); }

}  // namespace korvande
