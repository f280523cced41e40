/*
 * Tests Address, a record with two optional street lines and an optional country beside plain
 * city, state code and postal code. Each case builds a fresh Address, sets fields through its
 * setters and reads back the stored values, the composed city line and the three packed lines. The
 * last tests attach a NotificationLog listener to every field's dispatcher, so the log shows which
 * fields a setter or clear notified, how often and in what order. They also check the change flag
 * that some_change_since_retrieve reports.
 */
#include "foundation/records/address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listener_log.h"
#include "foundation/record_testing.h"

namespace korvande {
namespace {

using OptionalText = Address::OptionalText;
using testing::expect_empty_address;
using testing::fill_address;
using testing::NotificationLog;
using testing::ReadingListener;

// A freshly built address already matches the cleared state and does not count as changed.
TEST(Address, StartsWithNullLinesAndCountryAndEmptyRest)
{
    Address address;
    expect_empty_address(address);
    EXPECT_FALSE(address.some_change_since_retrieve());
}

// The empty string and null stay distinct: "" is stored as "". " \t" is trimmed to "" and stays
// non-null. Only std::nullopt brings back null.
TEST(Address, OptionalTextsKeepNullApartFromEmpty)
{
    Address address;
    address.set_line_one("");
    address.set_country(" \t");
    EXPECT_EQ(address.line_one(), OptionalText(""));
    EXPECT_EQ(address.country(), OptionalText(""));
    address.set_line_one(std::nullopt);
    address.set_country(std::nullopt);
    EXPECT_EQ(address.line_one(), std::nullopt);
    EXPECT_EQ(address.country(), std::nullopt);
}

// Only trailing blanks, tabs, CR and LF are removed, so "  12 Main St \t\r\n" becomes "  12 Main
// St" and keeps its leading blanks.
TEST(Address, SettersDropTrailingWhiteSpaceOnly)
{
    Address address;
    address.set_line_one("  12 Main St \t\r\n");
    address.set_line_two(" Suite 4  ");
    address.set_city("  Boston  ");
    address.set_postal_code(" 02110 ");
    address.set_country(" USA ");
    EXPECT_EQ(address.line_one(), OptionalText("  12 Main St"));
    EXPECT_EQ(address.line_two(), OptionalText(" Suite 4"));
    EXPECT_EQ(address.city(), "  Boston");
    EXPECT_EQ(address.postal_code(), " 02110");
    EXPECT_EQ(address.country(), OptionalText(" USA"));

    // City and postal code have no length cap: 40 characters and the 15-character postal code come
    // back unchanged.
    const std::string long_city(40, 'c');
    address.set_city(long_city);
    EXPECT_EQ(address.city(), long_city);
    address.set_postal_code("SW1A 1AA-LONDON");
    EXPECT_EQ(address.postal_code(), "SW1A 1AA-LONDON");
}

// The state code is upper-cased and cut to two characters, and its blanks are trimmed. "  new york
// " gives "NE". "m  ,1" gives "M": the cut leaves "M " and then the blank goes, so the cut comes
// before the trailing trim.
TEST(Address, StateCodeIsTrimmedUpperCasedAndCutToTwo)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"  new york  ", "NE"},
        {"ny", "NY"},
        {"\tTx\n", "TX"},
        {" k ", "K"},
        {"m  ,1", "M"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Address address;
        address.set_state_code(c.typed);
        EXPECT_EQ(address.state_code(), c.stored);
    }
}

// One row of inputs for the city line, with the line expected from them.
struct CityLineCase {
    const char* city;
    const char* state;
    const char* postal;
    OptionalText country;
    const char* line;
};

// The state gets ", " in front only after a non-empty city. Postal code and country each get a
// leading blank whenever they are non-empty, even at the very start, as in " 02110". An empty
// country is left out just like a null one.
TEST(Address, CityLineJoinsTheGivenPieces)
{
    const CityLineCase cases[] = {
        {"Boston", "MA", "02110", std::nullopt, "Boston, MA 02110"},
        {"Boston", "MA", "02110", "USA", "Boston, MA 02110 USA"},
        {"Paris", "", "75001", "France", "Paris 75001 France"},
        {"Boston", "MA", "", "", "Boston, MA"},
        {"Boston", "", "", std::nullopt, "Boston"},
        {"", "MA", "", std::nullopt, "MA"},
        {"", "", "02110", std::nullopt, " 02110"},
        {"", "", "", "USA", " USA"},
        {"", "", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // Null country is shown as "<null>" so a failing row can be told apart from one with an
        // empty country.
        SCOPED_TRACE(std::string(c.city) + "|" + c.state + "|" + c.postal + "|" + c.country.value_or("<null>"));
        Address address;
        address.set_city(c.city);
        address.set_state_code(c.state);
        address.set_postal_code(c.postal);
        address.set_country(c.country);
        EXPECT_EQ(address.city_line(), c.line);
    }
}

struct PackingCase {
    OptionalText line_one;
    OptionalText line_two;
    const char* city;
    const char* packed[3];
};

// The packed lines are line one, line two and the city line, with empty ones dropped and ""
// padding the end. "   " counts as empty because the setter trims it to "".
TEST(Address, PackedLinesMoveEmptyLinesToTheEnd)
{
    const PackingCase cases[] = {
        {"1 Main St", "Suite 4", "Boston", {"1 Main St", "Suite 4", "Boston"}},
        {std::nullopt, "Suite 4", "Boston", {"Suite 4", "Boston", ""}},
        {"1 Main St", std::nullopt, "Boston", {"1 Main St", "Boston", ""}},
        {"1 Main St", "", "", {"1 Main St", "", ""}},
        {"", "", "Boston", {"Boston", "", ""}},
        {"   ", "Suite 4", "", {"Suite 4", "", ""}},
        {std::nullopt, std::nullopt, "", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line_one.value_or("<null>") + "|" + c.line_two.value_or("<null>") + "|" + c.city);
        Address address;
        address.set_line_one(c.line_one);
        address.set_line_two(c.line_two);
        address.set_city(c.city);
        EXPECT_EQ(address.packed_line_one(), c.packed[0]);
        EXPECT_EQ(address.packed_line_two(), c.packed[1]);
        EXPECT_EQ(address.packed_line_three(), c.packed[2]);
    }
}

// The packed lines are recomputed on every read. Setting state "ma" turns line two into "Boston,
// MA", and nulling line one moves that line up.
TEST(Address, PackedLinesFollowLaterChanges)
{
    Address address;
    address.set_city("Boston");
    EXPECT_EQ(address.packed_line_one(), "Boston");
    address.set_line_one("1 Main St");
    address.set_state_code("ma");
    EXPECT_EQ(address.packed_line_one(), "1 Main St");
    EXPECT_EQ(address.packed_line_two(), "Boston, MA");
    address.set_line_one(std::nullopt);
    EXPECT_EQ(address.packed_line_one(), "Boston, MA");
    EXPECT_EQ(address.packed_line_two(), "");
}

// For each setter, a fresh address is watched on all six fields. The same value is then set twice,
// clearing the flag first each time. After call n the log holds n copies of that field's name
// alone, so even an unchanged value notifies.
TEST(Address, EachSetterMarksChangedAndNotifiesItsOwnFieldEvenWithTheSameValue)
{
    using Setter = void (*)(Address&);
    const Setter setters[] = {
        [](Address& a) { a.set_line_one("1 Main St"); },
        [](Address& a) { a.set_line_two("Suite 4"); },
        [](Address& a) { a.set_city("Boston"); },
        [](Address& a) { a.set_state_code("MA"); },
        [](Address& a) { a.set_postal_code("02110"); },
        [](Address& a) { a.set_country("USA"); },
    };
    const auto fields = NotificationLog::address_fields("address");
    for (std::size_t field = 0; field < std::size(setters); ++field) {
        SCOPED_TRACE(fields[field]);
        Address address;
        NotificationLog notes;
        notes.watch(address, "address");
        for (std::size_t call = 1; call <= 2; ++call) {
            address.clear_change_flag();
            setters[field](address);
            EXPECT_TRUE(address.some_change_since_retrieve());
            EXPECT_EQ(notes.log, std::vector<std::string>(call, fields[field]));
        }
    }
}

// The listener sits only on the state dispatcher, so setting the city logs nothing. Its one
// reading, "Boston, MA", shows that the trimmed, upper-cased state is stored before listeners run.
TEST(Address, ListenersReadTheNewValue)
{
    Address address;
    ReadingListener reader([&] { return address.packed_line_one(); });
    reader.register_with(address.state_code_dispatcher());
    address.set_city("Boston");
    address.set_state_code(" ma ");
    EXPECT_EQ(reader.seen, std::vector<std::string>{"Boston, MA"});
}

TEST(Address, ClearEmptiesEveryFieldAndNotifiesEachOnce)
{
    Address address;
    fill_address(address);
    // The flag is cleared and the listeners are attached only after filling, so the flag and the
    // log reflect clear alone.
    address.clear_change_flag();
    NotificationLog notes;
    notes.watch(address, "address");

    address.clear();

    // Clear notifies each field once, in field order from line one to country.
    EXPECT_EQ(notes.log, NotificationLog::address_fields("address"));
    EXPECT_TRUE(address.some_change_since_retrieve());
    expect_empty_address(address);
}

}  // namespace
}  // namespace korvande
