/*
 * Checks the lists that read and write numbers as a text of single spaces between numbers,
 * optionally inside braces. A bad token makes the whole text invalid, but loading keeps the
 * numbers read before it. The integer list reuses the parse of the last text it saw until braces
 * are enabled. The double list reads braced lists and writes them with a least number of decimals,
 * in a form that reads back to the same items.
 */
#include "foundation/errors/korvande_error.h"
#include "foundation/text/space_delimited_double_list.h"
#include "foundation/text/space_delimited_integer_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

// count is number_count's answer, which is 0 for any invalid text; loaded is items() after
// load_from_text.
struct ListCase {
    const char* text;
    bool valid;
    int count;
    std::vector<int> loaded;
};

// Runs validation, counting and loading on the same text and list, in that order.
void check(SpaceDelimitedIntegerList& list, const ListCase& c)
{
    EXPECT_EQ(list.is_valid_text(c.text), c.valid) << '"' << c.text << '"';
    EXPECT_EQ(list.number_count(c.text), c.count) << '"' << c.text << '"';
    list.load_from_text(c.text);
    EXPECT_EQ(list.items(), c.loaded) << '"' << c.text << '"';
}

TEST(SpaceDelimitedIntegerList, TextsWithBraces)
{
    // Braced rules: "{1 2 }" with a trailing space is valid, but "{ 1}" with a leading space, a
    // doubled space, or a tab is not. "{007}" reads as 7. Values outside int are bad tokens, so
    // "{5 99999999999}" loads only 5.
    const ListCase cases[] = {
        {"{1 2 3}", true, 3, {1, 2, 3}},
        {"{}", true, 0, {}},
        {"{1 2 }", true, 2, {1, 2}},
        {"{1 -2 +3}", true, 3, {1, -2, 3}},
        {"{007}", true, 1, {7}},
        {"1 2 3", false, 0, {}},
        {"{1 2 3", false, 0, {}},
        {"1 2 3}", false, 0, {}},
        {"{", false, 0, {}},
        {"}{", false, 0, {}},
        {"", false, 0, {}},
        // A bad token: the numbers before it are loaded, but the text is invalid.
        {"{ 1}", false, 0, {}},
        {"{1  2}", false, 0, {1}},
        {"{1 2 x 4}", false, 0, {1, 2}},
        {"{1\t2}", false, 0, {}},
        {"{1.5}", false, 0, {}},
        {"{1 -}", false, 0, {1}},
        // Numbers that do not fit an int are bad tokens, not wrapped values.
        {"{2147483647}", true, 1, {2147483647}},
        {"{-2147483648}", true, 1, {-2147483647 - 1}},
        {"{2147483648}", false, 0, {}},
        {"{-2147483649}", false, 0, {}},
        {"{5 99999999999}", false, 0, {5}},
    };
    for (const auto& c : cases) {
        SpaceDelimitedIntegerList list;
        list.enable_braces();
        check(list, c);
    }
}

TEST(SpaceDelimitedIntegerList, TextsWithoutBraces)
{
    // Without braces the empty text is valid, yet a lone space is not, while "4 " is valid.
    const ListCase cases[] = {
        {"", true, 0, {}},
        {"1 2", true, 2, {1, 2}},
        {"4 ", true, 1, {4}},
        {"{1 2}", false, 0, {}},
        {"{1 2", false, 0, {}},
        {"1 2}", false, 0, {}},
        {" ", false, 0, {}},
    };
    for (const auto& c : cases) {
        SpaceDelimitedIntegerList list;
        EXPECT_TRUE(list.braces_disabled());
        check(list, c);
    }
}

TEST(SpaceDelimitedIntegerList, TextForm)
{
    SpaceDelimitedIntegerList list(14);
    // With braces off an empty list writes as "", with braces on as "{}". item is 1-based, and 0
    // or count()+1 throws KorvandeError.
    EXPECT_EQ(list.as_text(), "");
    list.enable_braces();
    EXPECT_EQ(list.as_text(), "{}");
    list.extend(1);
    list.extend(-3);
    list.extend(12);
    EXPECT_EQ(list.as_text(), "{1 -3 12}");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1), 1);
    EXPECT_EQ(list.item(3), 12);
    EXPECT_THROW(list.item(0), KorvandeError);
    EXPECT_THROW(list.item(4), KorvandeError);

    // Parsing alone leaves the items; loading replaces them.
    EXPECT_TRUE(list.is_valid_text("{7 8}"));
    EXPECT_EQ(list.as_text(), "{1 -3 12}");
    list.load_from_text("{7 8}");
    EXPECT_EQ(list.as_text(), "{7 8}");
    list.wipe_out();
    EXPECT_EQ(list.count(), 0);
}

// Counts the tokens examined, to show when a text is parsed.
class CountingIntegerList : public SpaceDelimitedIntegerList {
public:
    // mutable because is_valid_number is const.
    mutable int tokens_examined = 0;

protected:
    bool is_valid_number(std::string_view token) const override
    {
        ++tokens_examined;
        return SpaceDelimitedIntegerList::is_valid_number(token);
    }
};

TEST(SpaceDelimitedIntegerList, SameTextIsParsedOnce)
{
    CountingIntegerList list;
    list.enable_braces();
    // Three calls on the same text look at only 3 tokens in all, so the text was parsed once and
    // the result reused.
    EXPECT_EQ(list.number_count("{1 2 3}"), 3);
    EXPECT_TRUE(list.is_valid_text("{1 2 3}"));
    list.load_from_text("{1 2 3}");
    EXPECT_EQ(list.tokens_examined, 3);

    EXPECT_TRUE(list.is_valid_text("{4}"));
    // A different text is parsed (one token), and the cache then holds only "{4}", so loading "{1
    // 2 3}" parses again, adding 3 tokens to reach 7.
    EXPECT_EQ(list.tokens_examined, 4);
    list.load_from_text("{1 2 3}");
    EXPECT_EQ(list.tokens_examined, 7);
    EXPECT_EQ(list.items(), (std::vector<int>{1, 2, 3}));
}

// A text parsed before the braces were enabled was judged by the rule without them; the same text
// given again is judged afresh.
TEST(SpaceDelimitedIntegerList, EnablingBracesForgetsTheLastParse)
{
    SpaceDelimitedIntegerList list;
    EXPECT_FALSE(list.is_valid_text("{1 2}"));
    list.enable_braces();
    EXPECT_TRUE(list.is_valid_text("{1 2}"));
    EXPECT_EQ(list.number_count("{1 2}"), 2);
    list.load_from_text("{1 2}");
    EXPECT_EQ(list.items(), (std::vector<int>{1, 2}));

    SpaceDelimitedIntegerList other;
    // The count of 2 comes from parsing "3 4" without braces; after enable_braces the same text
    // gives no items, so that earlier parse was not reused.
    EXPECT_EQ(other.number_count("3 4"), 2);
    other.enable_braces();
    other.load_from_text("3 4");
    EXPECT_EQ(other.count(), 0);
}

TEST(SpaceDelimitedDoubleList, ReadsAndWritesCalibrationLists)
{
    struct {
        const char* text;
        bool valid;
        std::vector<double> loaded;
    } cases[] = {
        {"{12.5 1e3}", true, {12.5, 1000.0}},
        {"{-0.25 .5 2.}", true, {-0.25, 0.5, 2.0}},
        {"{1e-999}", true, {0.0}},
        {"{1e999}", false, {}},
        {"{3 1e999}", false, {3.0}},
        {"{1,5}", false, {}},
        {"{inf}", false, {}},
        {"{nan}", false, {}},
        {"{0x10}", false, {}},
        {"12.5", false, {}},
    };
    for (const auto& c : cases) {
        SpaceDelimitedDoubleList list;
        // The double list expects braces without being told, since "12.5" on its own is invalid.
        // Overflow, a comma, inf, nan and hex are bad tokens; an underflow reads as 0.
        EXPECT_EQ(list.is_valid_text(c.text), c.valid) << c.text;
        list.load_from_text(c.text);
        EXPECT_EQ(list.items(), c.loaded) << c.text;
    }
}

TEST(SpaceDelimitedDoubleList, TextForm)
{
    SpaceDelimitedDoubleList velocities;
    EXPECT_EQ(velocities.as_text(), "{}");
    velocities.load_from_text("{12.5 1e3}");
    // By default items are written with two decimals, so 1e3 comes out as "1000.00".
    EXPECT_EQ(velocities.as_text(), "{12.50 1000.00}");

    SpaceDelimitedDoubleList frequencies;
    frequencies.set_decimals(1);
    frequencies.load_from_text("{12.25 0.05 -3}");
    // The decimals are a least: a number they would round to another one keeps its digits.
    EXPECT_EQ(frequencies.as_text(), "{12.25 0.05 -3.0}");
    SpaceDelimitedDoubleList reread;
    // Reading the written text back gives the same items, so keeping digits beyond the decimals
    // setting keeps the round trip exact.
    reread.load_from_text(frequencies.as_text());
    EXPECT_EQ(reread.items(), frequencies.items());
}

}  // namespace
}  // namespace korvande
