/*
 * Drives the program headlessly to check the "Customer Information" screen, which is the program's
 * first screen. Each test queues its checks with then(); they execute once run() starts the
 * program, and run() must return 0. The tests check where the labels and boxes stand and the
 * keyboard order. They check that the boxes show an opened file's customer and sales-rep records
 * and that typed text is stored, normalised, in those records. Other tests cover the save question
 * raised by the main window's close box, and how the window is rebound or rebuilt after it is
 * closed.
 */
#include <string>
#include <vector>

#include "foundation/records/address.h"
#include "foundation/records/phone_number.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::click;
using platform::headless::driver::tab;
using platform::headless::driver::type_into;

// Fixture whose helpers find this screen's window and type into its boxes; the screen machinery
// comes from ScreensTest.
class CustomerInformationTest : public ScreensTest {
protected:
    // Looked up on every call, so after the window is closed from its frame and built again, this
    // returns the new window, not the old one.
    CustomerMaintenanceWindow& window() { return screen<CustomerMaintenanceWindow>(1); }
    void enter(TextBox& box, std::string_view text) { enter_text(box, text); }
};

TEST_F(CustomerInformationTest, LabelsAndBoxesStandWhereTheScreenPlacesThem)
{
    then([this] {
        // The program starts on this screen, with the focus in the customer-name box.
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        EXPECT_EQ(focus(), &window().customer_name_text());
        // Labels first, then the boxes in tab order; the whole list is compared to layout(), so a
        // control that is added, moved, resized or reordered fails the test. The two boxes of kind
        // "upper" are the state-code boxes. The customer's fax box at x 602 is followed by the
        // sales rep's name box, which the tab check below relies on.
        const std::vector<Placed> expected = {label_at("Customer", 10, 3), label_at("Contact", 10, 4),
            label_at("Email", 10, 5), label_at("Address", 10, 6), label_at("Phone", 532, 3), label_at("Fax", 532, 4),
            label_at("City", 10, 8), label_at("State", 283, 8), label_at("Zip", 394, 8), label_at("Country", 532, 8),
            label_at("Sales Rep", 10, 10), label_at("Email", 10, 11), label_at("Phone", 532, 10),
            label_at("Fax", 532, 11), label_at("Address", 10, 12), label_at("City", 10, 13), label_at("State", 283, 13),
            label_at("Zip", 394, 13), label_at("Country", 532, 13),
            // The boxes in the keyboard's order.
            box_at("box", 110, 3, 375), box_at("box", 110, 4, 375), box_at("box", 110, 5, 375),
            box_at("box", 110, 6, 375), box_at("box", 110, 7, 375), box_at("box", 110, 8, 165),
            box_at("upper", 331, 8, 55), box_at("box", 424, 8, 100), box_at("box", 602, 8, 160),
            box_at("box", 602, 3, 160), box_at("box", 602, 4, 160), box_at("box", 110, 10, 375),
            box_at("box", 110, 11, 375), box_at("box", 602, 10, 160), box_at("box", 602, 11, 160),
            box_at("box", 110, 12, 375), box_at("box", 110, 13, 165), box_at("upper", 331, 13, 55),
            box_at("box", 424, 13, 100), box_at("box", 602, 13, 160)};
        EXPECT_EQ(layout(window()), expected);
        EXPECT_EQ(window().text(), "Customer Information");
        // As the first screen it has no Back button; Next leads on to "Application Input".
        EXPECT_EQ(window().back_button(), nullptr);
        ASSERT_NE(window().next_button(), nullptr);
        EXPECT_EQ(window().next_button()->text(), "Application Input");
        // The keyboard goes from the customer's fax to the representative's name.
        window().fax_number_text().set_focus();
        EXPECT_TRUE(tab());
        EXPECT_EQ(focus(), &window().sales_rep_name_text());
    });
    // Ends the program after the checks so that run() can return; the close-box test below ends
    // the program by closing the main window instead.
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// The main window's close box while a name is being typed on the screen (another window): the
// name is stored first, so the question to save comes, and Yes saves the name.
TEST_F(CustomerInformationTest, TheMainWindowsCloseBoxStoresTheNameBeingTypedAndAsksToSaveIt)
{
    // The save goes to a file in the test's working folder, which is read back after run()
    // returns.
    const std::string file = working.text() + "typed.siz";
    then([this, file] {
        EXPECT_EQ(focus(), &window().customer_name_text());
        EXPECT_TRUE(platform::headless::driver::type("Acme Works"));
        // Both answers are queued before the close, because closing raises the save question and
        // then the file dialog.
        backend().answer_message_box(platform::IDYES);
        backend().answer_file_dialog(file);
        EXPECT_TRUE(platform::headless::driver::close(main_window()));
    });
    EXPECT_EQ(run(), 0);
    // Exactly one message box appears, which shows that the typed name counted as a change before
    // the close was handled.
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Save changes?"});
    // The name typed into the box without leaving it still reaches the saved file as its CUSTNAME
    // line.
    EXPECT_NE(read_bytes(file).find("CUSTNAME,Acme Works\r\n"), std::string::npos);
}

TEST_F(CustomerInformationTest, EveryBoxShowsTheOpenedFileAndStoresWhatIsTyped)
{
    then([this] {
        open_file(air_file());
        // The open shows this screen with the file's records.
        CustomerMaintenanceWindow& w = window();
        // Every one of the twenty boxes is paired with the file's value; the empty strings check
        // that an absent rep fax and rep country show as empty boxes.
        const std::vector<std::pair<TextBox*, std::string>> shown
            = {{&w.customer_name_text(), "Northfield Compressor Works"}, {&w.contact_name_text(), "Dana Whitcomb"},
                {&w.email_address_text(), "dwhitcomb@northfield.example"},
                {&w.address_line_one_text(), "2200 Industrial Parkway"}, {&w.address_line_two_text(), "Building 4"},
                {&w.city_text(), "Columbus"}, {&w.state_code_text(), "OH"}, {&w.postal_code_text(), "43215"},
                {&w.country_text(), "USA"}, {&w.phone_number_text(), "614-555-0142 X31"},
                {&w.fax_number_text(), "614-555-0143"}, {&w.sales_rep_name_text(), "Lee Okafor"},
                {&w.sales_rep_email_text(), "lokafor@reps.example"}, {&w.sales_rep_phone_text(), "513-555-0177"},
                {&w.sales_rep_fax_text(), ""}, {&w.sales_rep_address_line_one_text(), "40 River Road"},
                {&w.sales_rep_city_text(), "Cincinnati"}, {&w.sales_rep_state_code_text(), "OH"},
                {&w.sales_rep_postal_code_text(), "45202"}, {&w.sales_rep_country_text(), ""}};
        for (const auto& [box, text] : shown)
            EXPECT_EQ(box->text(), text);

        // What is typed reaches each record, normalised, and the box shows the stored form.
        enter(w.customer_name_text(), "Eastfield Works");
        enter(w.email_address_text(), "ops@eastfield.example");
        // Surrounding spaces are dropped and the state is reduced to two upper-case letters: "
        // kentucky " is stored as "KE" and "indiana" as "IN", in both the record and the box.
        enter(w.state_code_text(), "  kentucky ");
        enter(w.sales_rep_state_code_text(), "indiana");
        // The phone number is reformatted to dashes and an upper-case extension: "(606) 555 0100
        // x12" becomes "606-555-0100 X12".
        enter(w.phone_number_text(), "(606) 555 0100 x12");
        // Empty text entered into a box that was already empty stays empty in both the record and
        // the box.
        enter(w.sales_rep_fax_text(), "");
        enter(w.sales_rep_country_text(), "Canada");
        // Trailing spaces are trimmed: "Dock 7   " is stored and shown as "Dock 7".
        enter(w.address_line_two_text(), "Dock 7   ");
        enter(w.sales_rep_name_text(), "Kim Hale");
        Customer& c = customer();
        SalesRep& rep = SizingSpecification::sales_rep();
        EXPECT_EQ(c.customer_name().text(), "Eastfield Works");
        EXPECT_EQ(c.email_address().text(), "ops@eastfield.example");
        EXPECT_EQ(c.address().state_code(), "KE");
        EXPECT_EQ(w.state_code_text().text(), "KE");
        EXPECT_EQ(rep.address().state_code(), "IN");
        EXPECT_EQ(w.sales_rep_state_code_text().text(), "IN");
        EXPECT_EQ(c.phone_number().text(), "606-555-0100 X12");
        EXPECT_EQ(w.phone_number_text().text(), "606-555-0100 X12");
        EXPECT_EQ(rep.fax_number().text(), "");
        EXPECT_EQ(w.sales_rep_fax_text().text(), "");
        EXPECT_EQ(rep.address().country(), std::optional<std::string>("Canada"));
        EXPECT_EQ(c.address().line_two(), std::optional<std::string>("Dock 7"));
        EXPECT_EQ(w.address_line_two_text().text(), "Dock 7");
        EXPECT_EQ(rep.name().text(), "Kim Hale");
        // A phone box emptied shows empty again.
        enter(w.phone_number_text(), "");
        EXPECT_EQ(w.phone_number_text().text(), "");
        // An emptied phone box leaves the record's exchange_value at 0.
        EXPECT_EQ(c.phone_number().exchange_value(), 0);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(CustomerInformationTest, OpeningAFileOverTheShownScreenAndReopeningItShowTheCurrentRecords)
{
    then([this] {
        // The screen is shown before any file is opened, so it starts with empty boxes.
        EXPECT_TRUE(menu(window_customer_information));
        CustomerMaintenanceWindow& w = window();
        EXPECT_EQ(w.customer_name_text().text(), "");
        open_file(air_file());
        // Opening a file over the shown screen refills the same window object instead of building
        // another one.
        EXPECT_EQ(&window(), &w);
        EXPECT_EQ(w.customer_name_text().text(), "Northfield Compressor Works");
        EXPECT_EQ(w.sales_rep_city_text().text(), "Cincinnati");
        // Closed, the boxes are unbound: a change reaches them at the next display.
        EXPECT_TRUE(click(w.close_button()));
        customer().address().set_city("Dayton");
        SizingSpecification::sales_rep().phone_number().set_from_text("937 555 0199");
        EXPECT_EQ(w.city_text().text(), "Columbus");
        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(&window(), &w);
        // When the screen is shown again, the boxes are rebound and show the records as they are
        // now, with the phone formatted as "937-555-0199".
        EXPECT_EQ(w.city_text().text(), "Dayton");
        EXPECT_EQ(w.sales_rep_phone_text().text(), "937-555-0199");
        // Closed from the frame, the window goes; the next display builds a new one that works.
        EXPECT_TRUE(platform::headless::driver::close(w));
        EXPECT_TRUE(menu(window_customer_information));
        CustomerMaintenanceWindow& again = window();
        EXPECT_EQ(again.city_text().text(), "Dayton");
        enter(again.city_text(), "Akron");
        // The rebuilt window's boxes are bound again: typing into the city box reaches the
        // customer record.
        EXPECT_EQ(customer().address().city(), "Akron");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
