/*
 * Lays out the Customer Maintenance window. It shows customer, contact, email and address rows,
 * with phone and fax on the right, then a sales rep block laid out the same way. AddressControls
 * derives the x of the state, zip and country labels and of the state and postal code boxes from
 * the city box's left edge. The customer's city line on row 8 and the sales rep's on row 13
 * therefore line up. When focus_customer_name_ is set, display moves the keyboard to the customer
 * name box once, after the base display.
 */
#include "ui/screens/customer_maintenance_window.h"

#include "ui/bridges/state_manager_interface.h"

namespace korvande {

namespace {

// The space between a box's right edge and the next label.
constexpr int gap = 8;
// How far each box stands right of its label's left edge.
constexpr int state_box_offset = 48;
constexpr int zip_box_offset = 30;
constexpr int country_box_offset = 68;

// Lets address_controls_ be built already positioned inside the member initializer list.
AddressControls positioned(int left)
{
    AddressControls controls;
    controls.set_positions(left);
    return controls;
}

}  // namespace

void AddressControls::set_positions(int left)
{
    // Each x chains on the one before. The zip label, for example, stands at left + city_box_width
    // + 8 + 48 + state_box_width + 8.
    state_label_x_ = left + city_box_width + gap;
    state_box_x_ = state_label_x_ + state_box_offset;
    zip_label_x_ = state_box_x_ + state_box_width + gap;
    postal_code_box_x_ = zip_label_x_ + zip_box_offset;
    country_label_x_ = postal_code_box_x_ + postal_code_box_width + gap;
    country_box_x_ = country_label_x_ + country_box_offset;
}

// The state, zip and country labels and boxes read their x from address_controls_, so it has to be
// initialized before them.
CustomerMaintenanceWindow::CustomerMaintenanceWindow(platform::Window& parent, StateManagerInterface& owner)
    : ZavoDataWindow(parent, &owner, title_text, true, false)
    , address_controls_(positioned(box_x))
    , customer_label_(*this, "Customer", label_x, label_y(3))
    , contact_label_(*this, "Contact", label_x, label_y(4))
    , email_label_(*this, "Email", label_x, label_y(5))
    , address_label_(*this, "Address", label_x, label_y(6))
    , phone_label_(*this, "Phone", right_label_x, label_y(3))
    , fax_label_(*this, "Fax", right_label_x, label_y(4))
    , city_label_(*this, "City", label_x, label_y(8))
    , state_label_(*this, "State", address_controls_.state_label_x(), label_y(8))
    , zip_label_(*this, "Zip", address_controls_.zip_label_x(), label_y(8))
    , country_label_(*this, "Country", address_controls_.country_label_x(), label_y(8))
    , sales_rep_label_(*this, "Sales Rep", label_x, label_y(10))
    , sales_rep_email_label_(*this, "Email", label_x, label_y(11))
    , sales_rep_phone_label_(*this, "Phone", right_label_x, label_y(10))
    , sales_rep_fax_label_(*this, "Fax", right_label_x, label_y(11))
    , sales_rep_address_label_(*this, "Address", label_x, label_y(12))
    , sales_rep_city_label_(*this, "City", label_x, label_y(13))
    , sales_rep_state_label_(*this, "State", address_controls_.state_label_x(), label_y(13))
    , sales_rep_zip_label_(*this, "Zip", address_controls_.zip_label_x(), label_y(13))
    , sales_rep_country_label_(*this, "Country", address_controls_.country_label_x(), label_y(13))
    , customer_name_text_(*this, box_x, row_y(3), wide_box_width)
    , contact_name_text_(*this, box_x, row_y(4), wide_box_width)
    , email_address_text_(*this, box_x, row_y(5), wide_box_width)
    , address_line_one_text_(*this, box_x, row_y(6), wide_box_width)
    , address_line_two_text_(*this, box_x, row_y(7), wide_box_width)
    , city_text_(*this, box_x, row_y(8), AddressControls::city_box_width)
    , state_code_text_(*this, address_controls_.state_box_x(), row_y(8), AddressControls::state_box_width)
    , postal_code_text_(*this, address_controls_.postal_code_box_x(), row_y(8), AddressControls::postal_code_box_width)
    ,
    // The country box stands in the phone column, not at the address's own country place.
    country_text_(*this, right_box_x, row_y(8), right_box_width)
    , phone_number_text_(*this, right_box_x, row_y(3), right_box_width)
    , fax_number_text_(*this, right_box_x, row_y(4), right_box_width)
    , sales_rep_name_text_(*this, box_x, row_y(10), wide_box_width)
    , sales_rep_email_text_(*this, box_x, row_y(11), wide_box_width)
    , sales_rep_phone_text_(*this, right_box_x, row_y(10), right_box_width)
    , sales_rep_fax_text_(*this, right_box_x, row_y(11), right_box_width)
    , sales_rep_address_line_one_text_(*this, box_x, row_y(12), wide_box_width)
    , sales_rep_city_text_(*this, box_x, row_y(13), AddressControls::city_box_width)
    , sales_rep_state_code_text_(*this, address_controls_.state_box_x(), row_y(13), AddressControls::state_box_width)
    , sales_rep_postal_code_text_(
          *this, address_controls_.postal_code_box_x(), row_y(13), AddressControls::postal_code_box_width)
    , sales_rep_country_text_(*this, right_box_x, row_y(13), right_box_width)
{
    // Only the Next caption is taken from the owner here.
    if (WideNextButton* next = next_button())
        next->set_text(owner.next_caption());
}

void CustomerMaintenanceWindow::display()
{
    ZavoDataWindow::display();
    // A hidden window takes no focus: the box gets it once the new window shows.
    if (focus_customer_name_) {
        // The flag is cleared first, so one request gives focus once and later displays leave the
        // focus where the user put it.
        focus_customer_name_ = false;
        customer_name_text_.set_focus();
    }
}

}  // namespace korvande
