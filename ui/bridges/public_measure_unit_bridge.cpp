/*
 * Keeps a unit drop-down in step with the triple measure that is the interface's data object. The
 * measure is looked up through the interface on every call. It is null without an interface or
 * when the data object is not a triple, and then every method returns early.
 */
#include "ui/bridges/public_measure_unit_bridge.h"

namespace korvande {

PublicTripleMeasure* PublicMeasureUnitBridge::measure() const
{
    return interface() ? dynamic_cast<PublicTripleMeasure*>(interface()->business_terminal()) : nullptr;
}

void PublicMeasureUnitBridge::refresh()
{
    const PublicTripleMeasure* shown = measure();
    DropDownBox* box = drop_down_box();
    if (shown == nullptr || box == nullptr)
        return;
    // A list whose length no longer matches is emptied so the next step refills it; for example, 5
    // entries against 6 units.
    if (box->count() > 0 && box->count() != shown->unit_list_count())
        box->reset_content();
    if (box->count() == 0)
        shown->fill_unit_list(*box);
    // Rewrites the selection only when it differs from the data.
    if (control_differs_from_data())
        select_list_place(shown->unit_list_position());
}

std::optional<std::string> PublicMeasureUnitBridge::data_string() const
{
    const PublicTripleMeasure* shown = measure();
    if (shown == nullptr)
        return std::nullopt;
    return shown->unit_abbreviation_text();
}

void PublicMeasureUnitBridge::control_to_data()
{
    PublicTripleMeasure* shown = measure();
    if (shown == nullptr)
        return;
    shown->set_unit_from_abbreviation(control_text());
    after_transfer_to_data();
}

void PublicMeasureUnitBridge::clear_unit_list()
{
    if (DropDownBox* box = drop_down_box())
        box->reset_content();
}

}  // namespace korvande
