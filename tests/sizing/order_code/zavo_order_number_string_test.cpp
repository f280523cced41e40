#include <gtest/gtest.h>

#include <string>

#include "sizing/counting_listener.h"
#include "sizing/order_code/zavo_order_number_string.h"

namespace korvande {
namespace {

using testing::CountingListener;

TEST(ZavoOrderNumberString, AcceptsEmptyOrElevenCharactersWithCFirstAndHyphenEighth)
{
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true}, {"C123456-789", true}, {"CABCDEF-GHI", true},  // only the C and the hyphen are checked
        {"C      -   ", true}, {"C123456-78 ", true},  // a trailing blank is a character
        {"C123456-78", false},  // 10
        {"C123456-7890", false},  // 12
        {"C123456-789 ", false},  // 12 with the blank
        {" C12345-789", false},  // a leading blank moves the C
        {"c123456-789", false}, {"D123456-789", false}, {"C1234567-89", false},  // hyphen ninth
        {"C12345-6789", false},  // hyphen seventh
        {"C123456_789", false}, {" ", false}, {std::string("C123456-78\0", 11), true},  // bytes, whatever they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZavoOrderNumberString::is_valid_order_number(c.text), c.valid) << '"' << c.text << '"';
}

TEST(ZavoOrderNumberString, JudgesTheGivenTextNotItsOwnAndNotifiesOnEveryStore)
{
    ZavoOrderNumberString number;
    CountingListener listener;
    listener.register_with(number);
    number.set_text("not a number");
    EXPECT_TRUE(number.is_valid_order_number("C123456-789"));
    number.set_text("C123456-789");
    EXPECT_FALSE(number.is_valid_order_number("C123456"));
    number.set_text("C123456-789");
    EXPECT_EQ(listener.count, 3);
    EXPECT_EQ(number.text(), "C123456-789");
}

}  // namespace
}  // namespace korvande
