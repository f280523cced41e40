/*
 * Tests the business value types: strings, booleans and doubles that notify their listeners on
 * each set, and a dispatcher that can clear unit lists on those listeners that are unit bridges. A
 * ReadingListener reads the value from inside each notification, so its record shows both how many
 * notifications were sent and that the new value was already stored when each went out.
 * FakeUnitBridge is both a logging listener and a unit bridge, letting one log show which of the
 * dispatcher's two notification paths reached it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/business_boolean.h"
#include "foundation/data/business_double.h"
#include "foundation/data/business_string.h"
#include "foundation/data/public_measure_unit_dispatcher.h"
#include "foundation/listener_log.h"

namespace korvande {
namespace {

using testing::LoggingListener;
using testing::ReadingListener;
using Log = std::vector<std::string>;

TEST(BusinessString, EverySetterStoresFirstAndNotifiesOnceEvenWhenUnchanged)
{
    BusinessString tag;
    // The callback reads text() at notification time, so each recorded entry is what was stored
    // when that notification went out.
    ReadingListener reader([&] { return tag.text(); });
    reader.register_with(tag);

    tag.set_text("FT-101");
    tag.set_text("FT-101");
    tag.clear();
    tag.clear();
    // Four calls, four notifications: repeating a value or clearing an already empty string still
    // notifies.
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"FT-101", "FT-101", "", ""}));
    EXPECT_TRUE(tag.is_empty());
}

TEST(BusinessString, KeepsBytesAsGiven)
{
    BusinessString name;
    // The explicit length stops the text after seven bytes; it keeps a non-ASCII byte, doubled
    // spaces and a carriage return, which set_text must neither trim nor convert.
    const std::string text("Caf\xe9  \r\n", 7);
    name.set_text(text);
    EXPECT_EQ(name.text(), text);
}

TEST(BusinessBoolean, StartsFalse)
{
    BusinessBoolean flag;
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(flag.text(), "False");
}

TEST(BusinessBoolean, SetFromTextIsTrueOnlyForExactTrueAndAlwaysNotifies)
{
    struct Case {
        const char* text;
        bool value;
    };
    const Case cases[] = {
        {"True", true},
        {"true", false},
        {"TRUE", false},
        {" True", false},
        {"True ", false},
        {"1", false},
        {"", false},
        {"False", false},
    };
    for (const Case& c : cases) {
        BusinessBoolean flag;
        // Starting on the opposite of the expected value, before the reader registers, means the
        // one recorded notification comes from set_from_text alone.
        flag.set_value(!c.value);
        ReadingListener reader([&] { return flag.value(); });
        reader.register_with(flag);
        flag.set_from_text(c.text);
        // Matching is exact and case-sensitive; any other text, including surrounding spaces, "1"
        // and the empty text, yields false.
        EXPECT_EQ(flag.value(), c.value) << '"' << c.text << '"';
        EXPECT_EQ(flag.text(), c.value ? "True" : "False");
        EXPECT_EQ(reader.seen, (std::vector<bool>{c.value})) << '"' << c.text << '"';
    }
}

TEST(BusinessBoolean, SetValueNotifiesAlsoWhenUnchanged)
{
    BusinessBoolean flag;
    ReadingListener reader([&] { return flag.value(); });
    reader.register_with(flag);
    flag.set_value(false);
    flag.set_value(true);
    flag.set_value(true);
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, true, true}));
}

TEST(BusinessDouble, StartsAtZeroInFiveSignificantDigits)
{
    BusinessDouble number;
    EXPECT_EQ(number.value(), 0.0);
    // Zero prints as 0.0000000, while 12345.6 rounds to five significant digits, 12346, printed
    // with a group comma and a trailing point.
    EXPECT_EQ(number.formatted_text(), "0.0000000");
    number.set_value(12345.6);
    EXPECT_EQ(number.formatted_text(), "12,346.");
}

TEST(BusinessDouble, SetValueNotifiesOnceAlsoWhenUnchanged)
{
    BusinessDouble number;
    ReadingListener reader([&] { return number.value(); });
    reader.register_with(number);
    number.set_value(2.5);
    number.set_value(2.5);
    EXPECT_EQ(reader.seen, (std::vector<double>{2.5, 2.5}));
}

TEST(BusinessDouble, SetFromTextStoresTheNumberReadAndNotifiesTwice)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0.0},
        {"  1,234.5 ", 1234.5},
        {"1,500", 1500.0},
        {"1,5", 0.0},
        {"abc", 0.0},
        {"1e999", 0.0},
    };
    for (const Case& c : cases) {
        BusinessDouble number;
        // 7.0 is set first so that a result of 0.0 shows the text was read as zero rather than
        // left over.
        number.set_value(7.0);
        ReadingListener reader([&] { return number.value(); });
        reader.register_with(number);
        // Through the base, as a caller holding the formatted double would.
        FormattedDouble& formatted = number;
        formatted.set_from_text(c.text);
        EXPECT_EQ(number.value(), c.value) << '"' << c.text << '"';
        // set_from_text notifies twice, both times with the value already stored. Grouping commas
        // and outer spaces are accepted; "1,5", letters and an out-of-range exponent all give 0.0.
        EXPECT_EQ(reader.seen, (std::vector<double>{c.value, c.value})) << '"' << c.text << '"';
    }
}

class FakeUnitBridge : public LoggingListener, public UnitListBridge {
public:
    // The LoggingListener base is built before name_, so it receives name before the move below
    // empties it.
    FakeUnitBridge(std::string name, Log& log)
        : LoggingListener(name, log)
        , name_(std::move(name))
        , log_(log)
    {
    }
    void clear_unit_list() override { log_.push_back("clear " + name_); }

private:
    std::string name_;
    Log& log_;
};

TEST(PublicMeasureUnitDispatcher, ClearsOnlyUnitBridgesInOrderAndNotifiesNobody)
{
    PublicMeasureUnitDispatcher unit;
    Log log;
    FakeUnitBridge first("first", log), second("second", log);
    LoggingListener value_bridge("value", log);
    first.register_with(unit);
    value_bridge.register_with(unit);
    second.register_with(unit);

    // Only the two bridges have their lists cleared, in registration order; value_bridge is
    // skipped and no listener gets a plain notification.
    unit.notify_unit_bridges();
    EXPECT_EQ(log, (Log{"clear first", "clear second"}));

    log.clear();
    unit.notify_all();
    // notify_all reaches every listener in registration order, bridges included.
    EXPECT_EQ(log, (Log{"first", "value", "second"}));
}

TEST(PublicMeasureUnitDispatcher, WithoutUnitBridgesCallsNothing)
{
    PublicMeasureUnitDispatcher unit;
    Log log;
    LoggingListener a("a", log), b("b", log);
    a.register_with(unit);
    b.register_with(unit);
    // Listeners that are not unit bridges are never called by notify_unit_bridges.
    unit.notify_unit_bridges();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace korvande
