/*
 * Builds the Order Code Buildup screen. The constructor insists on a meter type and makes sure its
 * categories are built. make_bridges binds the meter type name, the order code and the checked
 * label, and make_child_interfaces adds one ModelCategoryInterface per category row, then the
 * check button's bridge. The bridge lambdas capture the order pointer and query the order at each
 * call instead of keeping a meter type.
 */
#include "ui/screens/state_order_code_interface.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/application/sizing.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/bridges/bridge.h"
#include "ui/bridges/command_button_bridge.h"
#include "ui/bridges/display_only_text_bridge.h"
#include "ui/bridges/label_hide_show_bridge.h"
#include "ui/bridges/public_option_bridge.h"
#include "ui/screens/code_buildup_window.h"

namespace korvande {

StateOrderCodeInterface::StateOrderCodeInterface(platform::Window& parent_window, SizingSpecification& sizing)
    : RowScreenInterface(parent_window, sizing)
{
    // The id is screen_index, 4 for this screen.
    set_interface_id(screen_index);
    MeterType* type = meter_type();
    // Throws KorvandeError when the order has no meter type; the view is never built without one.
    if (type == nullptr)
        throw KorvandeError("StateOrderCodeInterface: the work order has no meter type");
    // The categories are built once here, so make_child_interfaces finds category_array filled.
    if (!type->categories_ready())
        type->build_categories();
}

// Read through the order at every call; null when the order has no meter type.
MeterType* StateOrderCodeInterface::meter_type() const { return order().meter_type(); }

bool StateOrderCodeInterface::has_been_checked() const { return order().has_been_checked(); }

bool StateOrderCodeInterface::is_insertion_turbine() const
{
    // False also when there is no meter type, since the cast of a null pointer yields null.
    return dynamic_cast<InsertionTurbineMeterType*>(meter_type()) != nullptr;
}

std::shared_ptr<ui::InterfaceWindow> StateOrderCodeInterface::make_window()
{
    return std::make_shared<CodeBuildupWindow>(parent_window(), *this);
}

void StateOrderCodeInterface::make_bridges()
{
    auto* window = window_terminal_as<CodeBuildupWindow>();
    MeterType* type = meter_type();
    if (window == nullptr || type == nullptr)
        return;
    // The order code and checked-label bridges listen to the dispatchers of the type current at
    // this moment, while their queries read whatever type the order holds when they run.
    ZavoOrder* order = &this->order();
    // The queries ask the order at every call: the meter type may be replaced while the screen
    // is open (another technology chosen on "Meter Type").
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->meter_type_box(), order->meter_type_option_dispatcher(),
        [order] { return std::optional<std::string>(order->meter_type_name()); });
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, window->order_code_box(), type->order_code_dispatcher(),
        [order] { return std::optional<std::string>(order->order_code()); });
    Bridge::make<LabelHideShowBridge>(*this, window->has_been_checked_label(), type->has_been_checked_dispatcher(),
        [order] { return order->has_been_checked(); });
}

void StateOrderCodeInterface::make_child_interfaces()
{
    MeterType* type = meter_type();
    if (type == nullptr)
        return;
    // Rows are numbered from 1: with 3 categories, i runs 1 to 3, taking array entries 0 to 2 and
    // control groups 1 to 3.
    const int count = static_cast<int>(type->category_array().size());
    for (int i = 1; i <= count; ++i)
        add_category_interface(i);
    make_check_button_bridge();
}

void StateOrderCodeInterface::add_category_interface(int i)
{
    auto* window = window_terminal_as<CodeBuildupWindow>();
    if (window == nullptr)
        return;
    // at() throws std::out_of_range when i is outside 1 to the number of categories.
    ModelSpecificationCategory& category = *meter_type()->category_array().at(static_cast<std::size_t>(i - 1));
    ModelCategoryControlGroup& row = window->control_group(i);
    // Categories with wide options get the wide drop-down, all others the narrow one.
    row.set_drop_down_width(category.has_wide_options() ? CodeBuildupWindow::wide_drop_down_width
                                                        : CodeBuildupWindow::narrow_drop_down_width);
    row.set_label_text(category.category_name());
    // A row is shown only when a category is bound to it, so rows beyond the count are left as
    // they were.
    row.show();
    window->add_interface(ChildInterface::make<ModelCategoryInterface>(row, category));
}

void StateOrderCodeInterface::make_check_button_bridge()
{
    auto* window = window_terminal_as<CodeBuildupWindow>();
    if (window == nullptr)
        return;
    ZavoOrder* order = &this->order();
    Bridge::make<ActiveSimpleCommandButtonBridge>(
        *this, window->check_button(), meter_type()->order_code_dispatcher(), [order] {
            if (MeterType* type = order->meter_type())
                type->check_order_code();
        });
}

ModelCategoryInterface::ModelCategoryInterface(
    ModelCategoryControlGroup& control_group, ModelSpecificationCategory& category)
    : ChildInterface(control_group, category, category)
    , row_(&control_group)
    , category_(&category)
{
}

void ModelCategoryInterface::make_bridges()
{
    // Captured by value as a plain pointer, so the lambda does not capture this.
    ModelSpecificationCategory* category = category_;
    Bridge::make<PublicOptionBridge>(*this, row_->drop_down(), *category);
    // The code box is refreshed on the category's own dispatch and shows the code of the option
    // chosen in the drop-down.
    Bridge::make<ActiveDisplayOnlyTextBridge>(*this, row_->text_box(), *category,
        [category] { return std::optional<std::string>(category->selected_code()); });
}

}  // namespace korvande
