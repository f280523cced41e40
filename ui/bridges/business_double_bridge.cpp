/*
 * Carries a business double to and from a text box. refresh and show_data_again write the number's
 * formatted text, and each transfer compares the box against that text. is_valid filters the text
 * before the number's own test. A refusal shows a message box and then hands the focus handling to
 * after_refusal.
 */
#include "ui/bridges/business_double_bridge.h"

#include "foundation/text/white_space.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

BusinessDouble* BusinessDoubleBridge::business_double() const { return dynamic_cast<BusinessDouble*>(dispatcher()); }

void BusinessDoubleBridge::refresh()
{
    const BusinessDouble* number = business_double();
    TextBox* box = text_box();
    if (number == nullptr || box == nullptr)
        return;
    box->set_text(number->formatted_text());
    after_refresh();
}

std::string BusinessDoubleBridge::control_text() const { return text_box() ? text_box()->text() : std::string(); }

bool BusinessDoubleBridge::control_differs_from_data() const
{
    const BusinessDouble* number = business_double();
    // Without the number, the control always counts as different.
    return number == nullptr || control_text() != number->formatted_text();
}

// The number reads a text as it formats one ("," between thousands, blanks as fill), so the box
// accepts its own display form; only an empty text is refused beyond that rule.
bool BusinessDoubleBridge::is_valid() const
{
    const BusinessDouble* number = business_double();
    if (number == nullptr)
        return false;
    const std::string text = control_text();
    // Set by any character other than "," and white space, so "", "  " and ", ," are refused
    // before the number sees them.
    bool has_digit_or_sign = false;
    for (const char c : text) {
        if (c != ',' && !is_white_space(c))
            has_digit_or_sign = true;
    }
    return has_digit_or_sign && number->is_valid_text(text);
}

void BusinessDoubleBridge::on_invalid()
{
    ZavoOrderNumberMessageBox().show(control_parent(), invalid_number_message);
    after_refusal();
}

void BusinessDoubleBridge::show_data_again()
{
    const BusinessDouble* number = business_double();
    TextBox* box = text_box();
    // Writes only when the text differs, unlike refresh, which always writes.
    if (number != nullptr && box != nullptr && box->text() != number->formatted_text())
        box->set_text(number->formatted_text());
}

void BusinessDoubleBridge::control_to_data()
{
    if (BusinessDouble* number = business_double())
        number->set_from_text(control_text());
}

}  // namespace korvande
