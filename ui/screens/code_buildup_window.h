#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls/drop_down_box.h"
#include "ui/controls/label.h"
#include "ui/controls/text_box.h"
#include "ui/screens/labelled_row.h"
#include "ui/shell/command_button.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

class CodeBuildupWindow;
class StateOrderCodeInterface;

// One order-code category's row: its name, a drop-down of its options and the selected option's
// code. Made hidden; shown while a category is bound to it.
class ModelCategoryControlGroup : public LabelledRow {
public:
    static constexpr int label_x = 30;
    static constexpr int drop_down_x = 225;
    static constexpr int code_box_x = 650;
    static constexpr int code_box_width = 100;

    ModelCategoryControlGroup(CodeBuildupWindow& window, std::string_view label_text, int drop_down_width, int row);

    CodeBuildupWindow& window() const { return *window_; }
    Label& label() { return label_; }
    DropDownBox& drop_down() { return drop_down_; }
    TextBox& text_box() { return text_box_; }
    int row_number() const { return row_number_; }

    void set_label_text(std::string_view text) { label_.set_text(text); }
    // The height stays.
    void set_drop_down_width(int width);

protected:
    // The drop-down's list goes with the row.
    void on_hide() override { drop_down_.reset_content(); }

private:
    CodeBuildupWindow* window_;
    int row_number_;
    Label label_;
    DropDownBox drop_down_;
    TextBox text_box_;
};

// "Order Code Buildup": the chosen technology, one row per order-code category of its meter
// type, the whole order code and the "Check" button. Next ("Calibration Info") exists only in
// the in-house edition.
class CodeBuildupWindow : public ZavoDataWindow, public LabelledRowWindow {
public:
    static constexpr const char* title_text = "Order Code Buildup";
    static constexpr int row_count = 14;
    static constexpr int narrow_drop_down_width = 225;
    static constexpr int wide_drop_down_width = 400;

    CodeBuildupWindow(platform::Window& parent, StateOrderCodeInterface& owner);
    ~CodeBuildupWindow() override;

    // Every edition but the in-house one.
    static bool no_next_button_in_this_edition();

    TextBox& meter_type_box() { return meter_type_box_; }
    TextBox& order_code_box() { return order_code_box_; }
    CommandButton& check_button() { return check_button_; }
    // i is 1 to 14; another number is a program error.
    ModelCategoryControlGroup& control_group(int i) const;
    Label& has_been_checked_label() { return has_been_checked_label_; }
    Label& meter_type_label() { return meter_type_label_; }
    Label& order_code_label() { return order_code_label_; }

    // Next, where there is one, is enabled for an insertion turbine only.
    void display() override;
    void hide_rows() override;

protected:
    // The first category's list (Check, made before the rows, would come first in tab order).
    platform::Window* first_box() override;

private:
    TextBox meter_type_box_;
    TextBox order_code_box_;
    CommandButton check_button_;
    std::array<std::unique_ptr<ModelCategoryControlGroup>, row_count> control_group_array_;
    Label has_been_checked_label_;
    Label meter_type_label_;
    Label order_code_label_;
    // The meter type whose rows the screen showed last.
    std::string shown_meter_type_;
};

}  // namespace korvande
