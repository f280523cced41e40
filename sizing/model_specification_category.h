#pragma once

#include "foundation/business_terminal.h"
#include "foundation/public_option.h"
#include "sizing/model_specification_category_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace korvande {

class MeterType;
class ZavoOrder;

// One position of a meter's order code: the selection of one entry of an order-code list (a
// description the user picks, a code written into the order code). The meter type that owns it
// makes it in its create_categories, and the category keeps a reference to that meter type.
//
// Every selection change, once the meter type has registered its categories, is written into the
// meter type's order-selection record (unless an order list read from a file is being applied)
// and rebuilds the meter type's order code; the *_and_notify selectors then notify the category's
// own listeners, who thus already see the new order code.
//
// Creation is two-phase, because it asks the class for its default and runs its hooks: construct,
// then make(); ModelSpecificationCategory::create<C>(meter_type, ...) does both.
class ModelSpecificationCategory : public PublicOption, public BusinessTerminal {
public:
    template <class C, class... Args> static std::unique_ptr<C> create(MeterType& meter_type, Args&&... args)
    {
        auto category = std::make_unique<C>(meter_type, std::forward<Args>(args)...);
        category->make();
        return category;
    }

    ModelSpecificationCategory(const ModelSpecificationCategory&) = delete;
    ModelSpecificationCategory& operator=(const ModelSpecificationCategory&) = delete;
    ~ModelSpecificationCategory() override = default;

    // Selects the default (without recording it: the meter type records every selection when it
    // registers its categories), then runs initialize_selection.
    void make();

    MeterType& meter_type() const { return *meter_type_; }
    ZavoOrder* zavo_order() const;

    const ModelSpecificationCategoryList& option_list() const override = 0;
    // The row label.
    virtual std::string category_name() const = 0;

    // The code of the selected entry, as a new string; empty when nothing is selected.
    std::string selected_code() const;
    // The position of the first entry with that code (exact); 0 when none has it.
    int code_position(std::string_view code) const { return option_list().code_position(code); }
    // Some description is longer than 29 characters: the row's drop-down is made wide.
    bool has_wide_options() const { return option_list().has_wide_options(); }

    // The category's place in the meter type's categories and order-selection record; 0 until
    // registered.
    int category_sequence_number() const { return category_sequence_number_; }
    void set_category_sequence_number(int n) { category_sequence_number_ = n; }

protected:
    explicit ModelSpecificationCategory(MeterType& meter_type)
        : meter_type_(&meter_type)
    {
    }

    // Records the selection and rebuilds the meter type's order code (see the class comment).
    void on_selection_change() override;
    // Runs once at the end of make().
    virtual void initialize_selection() { }

private:
    MeterType* meter_type_;
    int category_sequence_number_ = 0;
};

}  // namespace korvande
