/*
 * Builds the Order Code Buildup screen. It holds a read-only meter type box, fourteen hidden
 * category rows and a read-only order code box with its Check button. Each row has a label, a
 * drop-down and a read-only code box. Callers reach a row by its number from 1 through
 * control_group. display resets where the keyboard starts when the shown meter type changes, and
 * enables Next only for an insertion turbine. first_box puts the first usable row's list ahead of
 * Check.
 */
#include "ui/screens/code_buildup_window.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "foundation/records/package.h"
#include "sizing/meters/meter_type.h"
#include "ui/screens/state_order_code_interface.h"

namespace korvande {

ModelCategoryControlGroup::ModelCategoryControlGroup(
    CodeBuildupWindow& window, std::string_view label_text, int drop_down_width, int row)
    : window_(&window)
    , row_number_(row)
    , label_(window, label_text, label_x, DataWindow::label_y(row))
    , drop_down_(window, drop_down_x, DataWindow::row_y(row), drop_down_width)
    , text_box_(window, code_box_x, DataWindow::row_y(row), code_box_width)
{
    // The user cannot type here; the box only shows the code.
    text_box_.set_read_only();
    set_parts(label_, {&drop_down_, &text_box_});
}

void ModelCategoryControlGroup::set_drop_down_width(int width) { drop_down_.resize(width, drop_down_.height()); }

CodeBuildupWindow::CodeBuildupWindow(platform::Window& parent, StateOrderCodeInterface& owner)
    : ZavoDataWindow(parent, &owner, title_text, false, no_next_button_in_this_edition())
    , meter_type_box_(*this, 225, row_y(1), 225)
    , order_code_box_(*this, 225, row_y(16), 430)
    , check_button_(*this, "Check", 25, row_y(16) - 3)
    , has_been_checked_label_(*this, "Checked.", 665, label_y(16))
    , meter_type_label_(*this, "Meter Type", 30, label_y(1))
    , order_code_label_(*this, "Order Code", 137, label_y(16))
{
    meter_type_box_.set_read_only();
    order_code_box_.set_read_only();
    // Row i stands on window row i + 1, so the fourteen rows fill rows 2 to 15, between the meter
    // type on row 1 and the order code on row 16.
    for (int i = 1; i <= row_count; ++i) {
        // Slot i - 1 holds row i, the same mapping control_group uses to look a row up.
        control_group_array_[static_cast<std::size_t>(i - 1)]
            = std::make_unique<ModelCategoryControlGroup>(*this, "HIDDEN", narrow_drop_down_width, i + 1);
    }
    if (WideBackButton* back = back_button())
        back->set_text(owner.prior_caption());
    if (WideNextButton* next = next_button())
        next->set_text(owner.next_caption());
}

CodeBuildupWindow::~CodeBuildupWindow() = default;

bool CodeBuildupWindow::no_next_button_in_this_edition() { return !package_is(Package::in_house_identifier); }

ModelCategoryControlGroup& CodeBuildupWindow::control_group(int i) const
{
    // 0, 15 and negative numbers throw here instead of reading outside the array.
    if (i < 1 || i > row_count) {
        throw KorvandeError("CodeBuildupWindow: there is no category row " + std::to_string(i));
    }
    return *control_group_array_[static_cast<std::size_t>(i - 1)];
}

void CodeBuildupWindow::display()
{
    // A null owner, or one that is not a StateOrderCodeInterface, leaves the stored meter type
    // alone and disables Next.
    auto* interface = dynamic_cast<StateOrderCodeInterface*>(owner());
    // The rows of another meter type are other lists: the keyboard starts again in the first.
    if (const MeterType* type = interface != nullptr ? interface->meter_type() : nullptr) {
        if (type->meter_type_name() != shown_meter_type_)
            forget_last_box();
        shown_meter_type_ = type->meter_type_name();
    }
    if (WideNextButton* next = next_button()) {
        if (interface != nullptr && interface->is_insertion_turbine()) {
            next->enable();
        } else {
            next->disable();
        }
    }
    // The base display runs only after the keyboard start and the Next state are settled.
    ZavoDataWindow::display();
}

platform::Window* CodeBuildupWindow::first_box()
{
    for (const auto& row : control_group_array_) {
        platform::Window& list = row->drop_down().control_window();
        // Rows whose list does not accept input are passed over; when none does, the base class
        // picks the first box.
        if (list.accepts_input())
            return &list;
    }
    return ZavoDataWindow::first_box();
}

void CodeBuildupWindow::hide_rows()
{
    for (const auto& row : control_group_array_)
        row->hide();
}

}  // namespace korvande
