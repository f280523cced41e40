/*
 * Shows and hides a row as one unit, with the label's visibility as the row's state, so repeated
 * calls do nothing.
 */
#include "ui/screens/labelled_row.h"

namespace korvande {

void LabelledRow::set_parts(Label& label, std::initializer_list<PluvControl*> controls)
{
    label_ = &label;
    controls_.assign(controls);
    label_->hide();
    for (PluvControl* control : controls_)
        control->deactivate();
}

void LabelledRow::show()
{
    // This also does nothing before set_parts, while no label is bound.
    if (label_ == nullptr || label_->is_visible())
        return;
    label_->show();
    for (PluvControl* control : controls_)
        control->activate();
}

void LabelledRow::hide()
{
    if (label_ == nullptr || !label_->is_visible())
        return;
    label_->hide();
    // An heir's on_hide still finds the controls active, because they are deactivated only
    // afterwards.
    on_hide();
    for (PluvControl* control : controls_)
        control->deactivate();
}

}  // namespace korvande
