/*
 * Checks that PhoneNumber turns freely typed text into one stored form: digits are grouped into
 * prefix, area code, exchange, body and extension, and short parts are padded with zeros. It also
 * checks that text() hides an all-zero number while formatted_text() shows it. Every parse and
 * every clear marks the number changed and notifies its dispatcher's listeners. StringOfDigits,
 * the digit-filtering helper, is tested at the end.
 */
#include "foundation/records/phone_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listener_log.h"

namespace korvande {
namespace {

// One row gives the typed input, the expected text(), and which optional parts the parse should
// report.
struct PhoneCase {
    const char* typed;
    const char* text;
    bool prefix;
    bool area_code;
    bool extension;
};

// What the user may type and the one form it is kept in.
constexpr PhoneCase phone_cases[] = {
    {"(212) 555.0123", "212-555-0123", false, true, false},
    {"1 212 555 0123", "1-212-555-0123", true, true, false},
    {"555 0123", "555-0123", false, false, false},
    {"12", "000-0012", false, false, false},
    {"1234", "000-1234", false, false, false},
    {"55501", "005-5501", false, false, false},
    {"555 0123 ext 56", "555-0123 X56", false, false, true},
    {"555 0123 x 5-6a7", "555-0123 X567", false, false, true},
    {"", "", false, false, false},
    {"x56", "", false, false, true},
    {"no number", "", false, false, false},
    {"2 555 0123", "002-555-0123", false, true, false},
    {"12 555 0123", "012-555-0123", false, true, false},
    {"011 44 20 1234 5678", "01144-201-234-5678", true, true, false},
    {"000-0000 x12", "", false, false, true},
    {"0000", "", false, false, false},
    {"555 0123 X", "555-0123", false, false, false},
    {"555 0123 XX9", "555-0123 X9", false, false, true},
    // The first X counts, also inside a word: everything after "FA" is the extension.
    {"Fax 555 0123", "", false, false, true},
};

TEST(PhoneNumber, TypedTextIsKeptInOneForm)
{
    // Worked rows from the table: "12" becomes "000-0012" and "55501" becomes "005-5501", so the
    // last four digits are the body and the exchange is padded to three digits. "2 555 0123" pads
    // the area code to "002". An all-zero number gives empty text but keeps its extension flag. A
    // trailing "X" with no digits after it gives no extension.
    for (const auto& c : phone_cases) {
        SCOPED_TRACE(c.typed);
        PhoneNumber phone;
        phone.set_from_text(c.typed);
        EXPECT_EQ(phone.text(), c.text);
        EXPECT_EQ(phone.has_prefix(), c.prefix);
        EXPECT_EQ(phone.has_area_code(), c.area_code);
        EXPECT_EQ(phone.has_extension(), c.extension);
    }
}

// A new number has empty text() but shows "000-0000" when formatted; an extension on a zero number
// appears only in the formatted form.
TEST(PhoneNumber, FormattedTextShowsAZeroNumberThatTextHides)
{
    PhoneNumber phone;
    EXPECT_EQ(phone.text(), "");
    EXPECT_EQ(phone.formatted_text(), "000-0000");
    phone.set_from_text("000-0000 x12");
    EXPECT_EQ(phone.formatted_text(), "000-0000 X12");
    EXPECT_EQ(phone.text(), "");
}

TEST(PhoneNumber, ExchangeAndBodyValues)
{
    PhoneNumber phone;
    phone.set_from_text("1 212 555 0123");
    // Parts are read as integers, so body "0123" gives 123. In "12" the exchange is the padded
    // "000", which reads as 0.
    EXPECT_EQ(phone.exchange_value(), 555);
    EXPECT_EQ(phone.number_body_value(), 123);
    phone.set_from_text("12");
    EXPECT_EQ(phone.exchange_value(), 0);
    EXPECT_EQ(phone.number_body_value(), 12);
}

TEST(PhoneNumber, EachParseReplacesEveryPart)
{
    // The second parse has no prefix, area code or extension; the test expects each flag from the
    // first parse to be cleared, not merely overwritten.
    PhoneNumber phone;
    phone.set_from_text("011 44 20 1234 5678 x9");
    phone.set_from_text("555 0123");
    EXPECT_FALSE(phone.has_prefix());
    EXPECT_FALSE(phone.has_area_code());
    EXPECT_FALSE(phone.has_extension());
    EXPECT_EQ(phone.text(), "555-0123");
}

TEST(PhoneNumber, ParseAndClearMarkChangedAndNotifyEveryTime)
{
    PhoneNumber phone;
    // The listener reads text() each time it is notified, so seen records the value in effect at
    // every notification.
    testing::ReadingListener reader([&] { return phone.text(); });
    reader.register_with(phone.dispatcher());
    EXPECT_FALSE(phone.some_change_since_retrieve());

    phone.set_from_text("555 0123");
    EXPECT_TRUE(phone.some_change_since_retrieve());

    phone.clear_change_flag();
    // The same text parsed again still sets the change flag; no comparison with the old value is
    // made.
    phone.set_from_text("555 0123");
    EXPECT_TRUE(phone.some_change_since_retrieve());

    phone.clear_change_flag();
    phone.clear();
    EXPECT_TRUE(phone.some_change_since_retrieve());
    // Three notifications in order: two parses of the same text, then the clear.
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"555-0123", "555-0123", ""}));
}

TEST(PhoneNumber, ClearGoesBackToTheEmptyNumber)
{
    PhoneNumber phone;
    phone.set_from_text("011 44 20 1234 5678 x9");
    phone.clear();
    EXPECT_EQ(phone.text(), "");
    EXPECT_EQ(phone.formatted_text(), "000-0000");
    EXPECT_FALSE(phone.has_prefix());
    EXPECT_FALSE(phone.has_area_code());
    EXPECT_FALSE(phone.has_extension());
}

TEST(StringOfDigits, KeepsDigitsAndPadsOnTheLeft)
{
    // keep_only_digits drops every other character. pad_left_with_zeros only lengthens, so a width
    // of 2 leaves "00123". set_text stores text raw, without filtering.
    StringOfDigits digits("a1-2 3b");
    digits.keep_only_digits();
    EXPECT_EQ(digits.text(), "123");
    digits.pad_left_with_zeros(5);
    EXPECT_EQ(digits.text(), "00123");
    digits.pad_left_with_zeros(2);
    EXPECT_EQ(digits.text(), "00123");

    digits.set_text("12a");
    EXPECT_EQ(digits.text(), "12a");
}

}  // namespace
}  // namespace korvande
