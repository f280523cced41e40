/*
 * Checks how one sizing-file entry is written as a line and how it matches a keyword, then checks
 * the numbered keyword table and the one-based string list beneath it. An entry's line is its name
 * padded with blanks to eight characters, a comma, then the value as it stands. The table numbers
 * keywords from one and answers zero for any text it lacks. The tests probe that zero answer with
 * wrong case, padding and the empty string.
 */
#include "documents/korvande_entry.h"
#include "documents/sizing_keywords.h"
#include "foundation/errors/korvande_error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvande {
namespace {

// Longer names such as OLDKEYWORD are written whole rather than cut to eight. An absent value
// writes the same as an empty one, and commas inside a value are written unescaped.
TEST(KorvandeEntryTest, LineTextPadsTheNameToEightAndPutsTheValueRightAfterTheComma)
{
    struct Case {
        KorvandeEntry entry;
        std::string line;
    };
    Case const cases[] = {
        {{"SG", "0.6"}, "SG      ,0.6"},
        {{"PIPESTD", "4 in. Sched 40"}, "PIPESTD ,4 in. Sched 40"},
        {{"ADDRESS1", std::nullopt}, "ADDRESS1,"},
        {{"COMMENT2", ""}, "COMMENT2,"},
        {{"OLDKEYWORD", "x"}, "OLDKEYWORD,x"},
        {{"CUSTNAME", "Acme, Inc."}, "CUSTNAME,Acme, Inc."},
        {{"ROTORCAL", "1,234.5"}, "ROTORCAL,1,234.5"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.entry.line_text(), c.line);

    // A default entry has an empty name and no value until both are set.
    KorvandeEntry made;
    EXPECT_EQ(made.name(), "");
    EXPECT_FALSE(made.value().has_value());
    made.set_name("CITY");
    made.set_value("Boston");
    EXPECT_EQ(made.line_text(), "CITY    ,Boston");
}

TEST(KorvandeEntryTest, MatchingIgnoresTrailingBlanksOfTheNameOnly)
{
    // keyword() gives the name without its trailing padding, so the eight-wide form matches the
    // bare keyword.
    KorvandeEntry const padded("PIPEID  ", "2.067");
    EXPECT_TRUE(padded.matches("PIPEID"));
    EXPECT_EQ(padded.keyword(), "PIPEID");
    // A leading blank, a difference in case or an extra character makes a different keyword.
    EXPECT_FALSE(KorvandeEntry(" PIPEID", "").matches("PIPEID"));
    EXPECT_FALSE(KorvandeEntry("pipeid", "").matches("PIPEID"));
    EXPECT_FALSE(KorvandeEntry("PIPEIDX", "").matches("PIPEID"));
}

// Known keywords sit at 1 to keyword_count, and 0 means not found, so a lookup needs exact case
// and no padding.
TEST(KeywordTableTest, NumbersTheSixtySixKeywords)
{
    auto const& table = sizing_keyword_table();
    ASSERT_EQ(table.count(), keyword_count);
    EXPECT_EQ(table.index_of_string("PIPESTD"), 35u);
    EXPECT_EQ(table.index_of_string("FTIME"), 23u);
    EXPECT_EQ(table.index_of_string("pipestd"), 0u);
    EXPECT_EQ(table.index_of_string("ftime"), 0u);
    EXPECT_EQ(table.index_of_string("PIPESTD "), 0u);
    EXPECT_EQ(table.index_of_string(""), 0u);

    struct Numbered {
        std::size_t number;
        char const* keyword;
        SizingKeyword named;
    };
    // Each sampled row must agree four ways: the text at the number, the number of the text, the
    // enum's numeric value and keyword_text of the enum.
    Numbered const rows[] = {
        {1, "ADDRESS1", SizingKeyword::address1},
        {9, "COMMENT2", SizingKeyword::comment2},
        {15, "ENTRY", SizingKeyword::entry},
        {28, "OPERATOR", SizingKeyword::operator_},
        {30, "ORDLIST", SizingKeyword::ordlist},
        {47, "REPFAX", SizingKeyword::repfax},
        {48, "REP", SizingKeyword::rep},
        {52, "ROTORPOS", SizingKeyword::rotorpos},
        {53, "ROTORCAL", SizingKeyword::rotorcal},
        {55, "SG", SizingKeyword::sg},
        {62, "VERSION", SizingKeyword::version},
        {66, "ZIP", SizingKeyword::zip},
    };
    for (auto const& row : rows) {
        EXPECT_EQ(table.string_at(row.number), row.keyword);
        EXPECT_EQ(table.index_of_string(row.keyword), row.number);
        EXPECT_EQ(static_cast<std::size_t>(row.named), row.number);
        EXPECT_EQ(keyword_text(row.named), row.keyword);
    }

    std::set<std::string> distinct;
    // Every keyword must be distinct and must find its own number. It must also fit the eight-wide
    // name field, so its line is padded, never widened.
    for (std::size_t number = 1; number <= keyword_count; ++number) {
        auto const& keyword = table.string_at(number);
        EXPECT_TRUE(distinct.insert(keyword).second) << keyword;
        EXPECT_LE(keyword.size(), KorvandeEntry::name_width) << keyword;
        EXPECT_EQ(table.index_of_string(keyword), number) << keyword;
    }
}

TEST(KeywordTableTest, PositionsOutsideTheListAreRefused)
{
    // A list of three takes positions 1 to 3; an unset position reads as empty, and 0 or 4 throws.
    StringList list(3);
    list.put_string(3, "ZIP");
    EXPECT_EQ(list.string_at(3), "ZIP");
    EXPECT_EQ(list.string_at(1), "");
    EXPECT_THROW(list.put_string(0, "A"), KorvandeError);
    EXPECT_THROW(list.put_string(4, "A"), KorvandeError);
    EXPECT_THROW((void)list.string_at(4), KorvandeError);
}

// Texts put over others, and equal texts: the first equal position is found, a replaced text no longer.
TEST(KeywordTableTest, FindsTheFirstOfEqualTextsAfterEveryPut)
{
    StringList list(4);
    // Lookups return the lowest position holding the text, so while all four are empty, the empty
    // text is found at 1.
    EXPECT_EQ(list.index_of_string(""), 1u);
    list.put_string(4, "CITY");
    list.put_string(2, "CITY");
    list.put_string(1, "ZIP");
    EXPECT_EQ(list.index_of_string("CITY"), 2u);
    EXPECT_EQ(list.index_of_string("ZIP"), 1u);
    EXPECT_EQ(list.index_of_string(""), 3u);
    // Overwriting position 2 removes CITY there, so the search moves on to position 4.
    list.put_string(2, "ADDRESS1");
    EXPECT_EQ(list.index_of_string("CITY"), 4u);
    EXPECT_EQ(list.index_of_string("ADDRESS1"), 2u);
    list.put_string(1, "");
    // Clearing position 1 removes ZIP entirely and makes 1 the first empty position again; a
    // prefix such as CIT never matches.
    EXPECT_EQ(list.index_of_string("ZIP"), 0u);
    EXPECT_EQ(list.index_of_string(""), 1u);
    EXPECT_EQ(list.index_of_string("CIT"), 0u);
}

}  // namespace
}  // namespace korvande
