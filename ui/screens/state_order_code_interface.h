#pragma once
#include <memory>

#include "ui/bridges/child_interface.h"
#include "ui/screens/row_screen_interface.h"

namespace korvande {

class MeterType;
class ModelCategoryControlGroup;
class ModelSpecificationCategory;
class SizingSpecification;
class ZavoOrder;

// The view of "Order Code Buildup" (screen 4): the meter type of the work order, one row per
// category of it, its order code and its check.
class StateOrderCodeInterface : public RowScreenInterface {
public:
    static constexpr int screen_index = 4;

    // Builds the meter type's categories when they are not ready. The sizing must have a meter type
    // (the state manager opens this screen only then); without one it is a program error.
    StateOrderCodeInterface(platform::Window& parent_window, SizingSpecification& sizing);

    // The order's meter type now; null when it has none.
    MeterType* meter_type() const;
    bool has_been_checked() const;
    bool is_insertion_turbine() const;

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_bridges() override;
    void make_child_interfaces() override;

private:
    void add_category_interface(int i);
    void make_check_button_bridge();
};

// One category's row: the drop-down chooses its option, the code box shows the option's code.
class ModelCategoryInterface : public ChildInterface {
public:
    ModelCategoryInterface(ModelCategoryControlGroup& control_group, ModelSpecificationCategory& category);

protected:
    void make_bridges() override;

private:
    ModelCategoryControlGroup* row_;
    ModelSpecificationCategory* category_;
};

}  // namespace korvande
