#pragma once
#include "ui/controls/label.h"
#include "ui/controls/text_box.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande {

class StateManagerInterface;

// The horizontal places of an address's city row: the city box at `left`, then the state, zip and
// country labels and boxes, each 8 pixels after the box before it.
class AddressControls {
public:
    static constexpr int city_box_width = 165;
    static constexpr int state_box_width = 55;
    static constexpr int postal_code_box_width = 100;

    void set_positions(int left);

    int state_label_x() const { return state_label_x_; }
    int state_box_x() const { return state_box_x_; }
    int zip_label_x() const { return zip_label_x_; }
    int postal_code_box_x() const { return postal_code_box_x_; }
    int country_label_x() const { return country_label_x_; }
    int country_box_x() const { return country_box_x_; }

private:
    int state_label_x_ = 0;
    int state_box_x_ = 0;
    int zip_label_x_ = 0;
    int postal_code_box_x_ = 0;
    int country_label_x_ = 0;
    int country_box_x_ = 0;
};

// "Customer Information": the customer's name, contact, e-mail, address and phone numbers, and
// the sales representative's, as plain text boxes. No Back button.
class CustomerMaintenanceWindow : public ZavoDataWindow {
public:
    static constexpr const char* title_text = "Customer Information";
    static constexpr int label_x = 10;
    static constexpr int box_x = 110;
    static constexpr int wide_box_width = 375;
    // The phone, fax and country column.
    static constexpr int right_label_x = 532;
    static constexpr int right_box_x = 602;
    static constexpr int right_box_width = 160;

    CustomerMaintenanceWindow(platform::Window& parent, StateManagerInterface& owner);

    // The first display of a new window puts the keyboard focus in the customer-name box.
    void display() override;

    TextBox& customer_name_text() { return customer_name_text_; }
    TextBox& contact_name_text() { return contact_name_text_; }
    TextBox& email_address_text() { return email_address_text_; }
    TextBox& address_line_one_text() { return address_line_one_text_; }
    TextBox& address_line_two_text() { return address_line_two_text_; }
    TextBox& city_text() { return city_text_; }
    TextBoxUpperCase& state_code_text() { return state_code_text_; }
    TextBox& postal_code_text() { return postal_code_text_; }
    TextBox& country_text() { return country_text_; }
    TextBox& phone_number_text() { return phone_number_text_; }
    TextBox& fax_number_text() { return fax_number_text_; }
    TextBox& sales_rep_name_text() { return sales_rep_name_text_; }
    TextBox& sales_rep_email_text() { return sales_rep_email_text_; }
    TextBox& sales_rep_phone_text() { return sales_rep_phone_text_; }
    TextBox& sales_rep_fax_text() { return sales_rep_fax_text_; }
    TextBox& sales_rep_address_line_one_text() { return sales_rep_address_line_one_text_; }
    TextBox& sales_rep_city_text() { return sales_rep_city_text_; }
    TextBoxUpperCase& sales_rep_state_code_text() { return sales_rep_state_code_text_; }
    TextBox& sales_rep_postal_code_text() { return sales_rep_postal_code_text_; }
    TextBox& sales_rep_country_text() { return sales_rep_country_text_; }

private:
    // Computed before the labels and boxes that use it (declared first).
    AddressControls address_controls_;

    // Labels, in the order they are made.
    Label customer_label_;
    Label contact_label_;
    Label email_label_;
    Label address_label_;
    Label phone_label_;
    Label fax_label_;
    Label city_label_;
    Label state_label_;
    Label zip_label_;
    Label country_label_;
    Label sales_rep_label_;
    Label sales_rep_email_label_;
    Label sales_rep_phone_label_;
    Label sales_rep_fax_label_;
    Label sales_rep_address_label_;
    Label sales_rep_city_label_;
    Label sales_rep_state_label_;
    Label sales_rep_zip_label_;
    Label sales_rep_country_label_;

    // Boxes, in the keyboard's order.
    TextBox customer_name_text_;
    TextBox contact_name_text_;
    TextBox email_address_text_;
    TextBox address_line_one_text_;
    TextBox address_line_two_text_;
    TextBox city_text_;
    TextBoxUpperCase state_code_text_;
    TextBox postal_code_text_;
    TextBox country_text_;
    TextBox phone_number_text_;
    TextBox fax_number_text_;
    TextBox sales_rep_name_text_;
    TextBox sales_rep_email_text_;
    TextBox sales_rep_phone_text_;
    TextBox sales_rep_fax_text_;
    TextBox sales_rep_address_line_one_text_;
    TextBox sales_rep_city_text_;
    TextBoxUpperCase sales_rep_state_code_text_;
    TextBox sales_rep_postal_code_text_;
    TextBox sales_rep_country_text_;

    bool focus_customer_name_ = true;
};

}  // namespace korvande
