#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/order_code/order_code_lists.h"

namespace korvande {

class MeterType;

// The selections of a meter type's order code as its compatibility rules read them: each
// category's selected code in order-code order, empty for a category with nothing selected. The
// rules name options by their catalogue codes, so a rule keeps to its option when a list is
// reordered.
class OrderCodeSelection {
public:
    explicit OrderCodeSelection(std::span<const std::string> selected_codes)
        : selected_codes_(selected_codes)
    {
    }

    // The code selected in category `category` (1-based); empty when none or past the list.
    std::string_view code(int category) const;
    bool is_unselected(int category) const { return code(category).empty(); }
    bool is_selected(int category) const { return !is_unselected(category); }
    // The category's selection is the option coded `wanted` in `list`; a code the list lacks is a
    // program error.
    bool is_option(int category, OrderCodeListId list, std::string_view wanted) const;
    // The category's selection lies after (before) the option coded `reference` in `list`. False
    // when nothing is selected; a code the list lacks is a program error.
    bool is_after(int category, OrderCodeListId list, std::string_view reference) const;
    bool is_before(int category, OrderCodeListId list, std::string_view reference) const;

private:
    int compared_position(int category, OrderCodeListId list, std::string_view reference) const;

    std::span<const std::string> selected_codes_;
};

// Each category's selected code in order-code order, empty where nothing is selected.
std::vector<std::string> selected_category_codes(const MeterType& meter_type);

// The position (1-based) of `code` in a fixed list; a code the list lacks is a program error.
int order_code_position(OrderCodeListId list, std::string_view code);
// The description of the option coded `code` in a fixed list; a program error when absent.
std::string_view order_code_description(OrderCodeListId list, std::string_view code);

}  // namespace korvande
