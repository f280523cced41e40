#pragma once

namespace korvande {

// What an order-code category needs of the meter type that owns it: the meter
// type keeps the record of the selections chosen (the order list a sizing
// file stores) and builds the order code from the categories. The meter type
// implements it; a category only tells it that its selection changed.
class CategoryOwner {
public:
    // Every category of the meter type is present and numbered. Before that,
    // a category's selection changes record and rebuild nothing.
    virtual bool category_array_is_full() const = 0;
    // No stored order list is being applied to the categories.
    virtual bool selections_are_live() const = 0;
    // Stores selection `number` for the category at `position` (1-based).
    virtual void record_category_selection(int number, int position) = 0;
    // The selection stored for the category at `position` (1-based); 0 while the category holds
    // no choice (it shows its default).
    virtual int order_selection(int position) const = 0;
    // Builds the order code again from every category's selected code.
    virtual void update_order_code() = 0;

    virtual ~CategoryOwner() = default;
};

}  // namespace korvande
