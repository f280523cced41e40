/*
 * Keeps an option's selected number and turns it into texts and drop-down positions. Each selector
 * writes the number and then runs on_selection_change. fill_combo_box and combo_box_position both
 * use has_blank_entry, so a position counts the same blank entry the fill put first.
 */
#include "foundation/data/option.h"

#include "foundation/data/drop_down_list.h"
#include "foundation/errors/korvande_error.h"

namespace korvande {

void Option::initialize()
{
    selected_option_number_ = default_option_number();
    on_selection_change();
    initialization_complete_ = true;
}

void Option::select(int n)
{
    // The range includes 0, which clears the selection.
    if (n < 0 || n > option_count()) {
        throw KorvandeError(
            "Option::select: option number " + std::to_string(n) + " outside 0.." + std::to_string(option_count()));
    }
    selected_option_number_ = n;
    on_selection_change();
}

void Option::select_by_text(std::string_view s)
{
    // When nothing is selected and `s` is empty, this returns without a change, since the selected
    // text is then empty.
    if (s == selected_option_text())
        return;
    selected_option_number_ = option_list().option_position(s);
    on_selection_change();
}

void Option::copy_selection(const Option& other)
{
    if (other.selected_option_number_ == selected_option_number_)
        return;
    selected_option_number_ = other.selected_option_number_;
    on_selection_change();
}

void Option::reset_to_default()
{
    if (selected_option_number_ == default_option_number())
        return;
    selected_option_number_ = default_option_number();
    on_selection_change();
}

std::string Option::selected_option_text() const
{
    const OptionList& list = option_list();
    // A number past the list's size gives an empty text instead of the error option_text would
    // raise.
    if (selected_option_number_ < 1 || selected_option_number_ > list.option_list_count())
        return {};
    return list.option_text(selected_option_number_);
}

bool Option::has_blank_entry() const { return default_option_number() == 0; }

void Option::fill_combo_box(DropDownList& drop_down) const
{
    if (has_blank_entry())
        drop_down.add_string(std::string());
    const OptionList& list = option_list();
    for (int n = 1; n <= list.option_list_count(); ++n)
        drop_down.add_string(list.option_text(n));
}

int Option::combo_box_position() const
{
    // With default 0 and number 3 selected the position is 4; with default 2 and number 3 it is 3.
    const int blank_entries = has_blank_entry() ? 1 : 0;
    if (!has_selection())
        return blank_entries;
    return selected_option_number_ + blank_entries;
}

}  // namespace korvande
