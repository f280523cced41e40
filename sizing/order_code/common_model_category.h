#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "sizing/order_code/model_category.h"

namespace korvande {

// A category over a list its meter type hands in: a new list object at each
// build of the meter type's categories, kept (not copied) by the category.
// Starts with nothing selected.
class CommonModelCategory : public ListOwningCategory {
public:
    CommonModelCategory(
        CategoryOwner& meter_type, std::string_view name, std::unique_ptr<ModelSpecificationCategoryList> list)
        : ListOwningCategory(meter_type, name, std::move(list))
    {
    }
};

// A common category that starts on its first entry; only its heirs are made.
class ForcedModelCategory : public CommonModelCategory {
public:
    int default_option_number() const override { return 1; }

protected:
    using CommonModelCategory::CommonModelCategory;
};

// The insertion turbine's rotor: one entry per rotor of the meter type's grid,
// the rotor's designation as code.
class InsertionTurbineRotorCategory final : public ForcedModelCategory {
public:
    // The rows are copied; they need live only during the call.
    InsertionTurbineRotorCategory(
        CategoryOwner& meter_type, std::string_view name, std::span<const OrderCodeEntry> rotors);

    // Takes the rotors of a new grid. The selected rotor stays selected when
    // the new rotors hold its designation, else the first rotor is selected;
    // a new selection number is recorded when the row held a choice. The order code is built again only
    // when the selected designation changed, so a recalculation that keeps
    // the rotor keeps a checked code checked. The category's listeners are
    // not notified.
    void refresh_options(std::span<const OrderCodeEntry> rotors);
    // The list holds exactly these rotors, in this order.
    bool offers(std::span<const OrderCodeEntry> rotors) const;

protected:
    void on_selection_change() override;

private:
    // While true, a selection change is recorded but the order code is not
    // built: refresh_options decides that itself.
    bool refreshing_ = false;
};

}  // namespace korvande
