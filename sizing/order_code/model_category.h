#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/data/business_terminal.h"
#include "foundation/data/public_option.h"
#include "sizing/order_code/category_owner.h"
#include "sizing/order_code/model_category_list.h"

namespace korvande {

// One position of a meter's order code: the selection of one entry of an
// order-code list, shown on its own row with the category's name. The meter
// type that owns the category numbers it and is told of every change of its
// selection, which it records and turns into a new order code.
//
// Creation is two-phase: the default selection and the class's own first
// selection (initialize_selection) use routines each class redefines.
// Construct and make() in one step with create<C>(...).
class ModelSpecificationCategory : public PublicOption, public BusinessTerminal {
public:
    template <class Category, class... Args>
    static std::unique_ptr<Category> create(Args&&... args)
    {
        auto category = std::make_unique<Category>(std::forward<Args>(args)...);
        category->make();
        return category;
    }

    ModelSpecificationCategory(const ModelSpecificationCategory&) = delete;
    ModelSpecificationCategory& operator=(const ModelSpecificationCategory&) = delete;

    // The default selection, then the class's own first selection. Nothing is
    // recorded: the meter type records every selection when it registers its
    // categories. Runs once.
    void make();

    const ModelSpecificationCategoryList& option_list() const override = 0;
    // The row label.
    virtual std::string category_name() const = 0;

    CategoryOwner& meter_type() const { return meter_type_; }

    // The code of the selected entry, as a new string; empty with nothing
    // selected.
    std::string selected_code() const { return option_list().option_code(selected_option_number()); }
    bool has_code() const { return !selected_code().empty(); }
    bool code_is(std::string_view code) const { return selected_code() == code; }
    // The position of the first entry with that code; 0 when none has it.
    int code_position(std::string_view code) const { return option_list().code_position(code); }

    // Where the selection lies against the entries of given codes, for the
    // meter types' rules. Each is false while the category has no code; a
    // code the list does not hold is a program error.
    bool selection_before(std::string_view code) const;
    bool selection_after(std::string_view code) const;
    // Inclusive at both ends.
    bool selection_between(std::string_view first_code, std::string_view last_code) const;

    // Some description is too long for a narrow drop-down.
    bool has_wide_options() const { return option_list().has_wide_options(); }

    // The category's place in its meter type (1-based); 0 until registered.
    int category_sequence_number() const { return category_sequence_number_; }
    void set_category_sequence_number(int n) { category_sequence_number_ = n; }

protected:
    explicit ModelSpecificationCategory(CategoryOwner& meter_type)
        : meter_type_(meter_type)
    {
    }

    // Records the selection and has the meter type rebuild its order code,
    // once every category of the meter type is present.
    void on_selection_change() override;
    // The class's own first selection, at the end of creation.
    virtual void initialize_selection() { }

    // Stores the selection in the meter type's record, unless a stored order
    // list is being applied.
    void record_selection();

private:
    // Position of `code`; a program error when the list does not hold it.
    int checked_code_position(std::string_view code) const;

    CategoryOwner& meter_type_;
    int category_sequence_number_ = 0;
};

// A category that owns its list and carries its own name, both handed in or
// made when the category is made.
class ListOwningCategory : public ModelSpecificationCategory {
public:
    const ModelSpecificationCategoryList& option_list() const final { return *options_; }
    std::string category_name() const final { return category_name_; }

protected:
    ListOwningCategory(
        CategoryOwner& meter_type, std::string_view name, std::unique_ptr<ModelSpecificationCategoryList> options);

    // Puts another list in place; the selection number stays as it was.
    void replace_options(std::unique_ptr<ModelSpecificationCategoryList> options);

private:
    std::unique_ptr<ModelSpecificationCategoryList> options_;
    std::string category_name_;
};

}  // namespace korvande
