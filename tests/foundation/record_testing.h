#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/address.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/listener_log.h"

namespace korvande::testing {

// One listener per watched data item, each writing the item's name into one shared log:
// shows which items a call notified, how often and in which order.
class NotificationLog {
public:
    void watch(DataDispatcher& dispatcher, std::string name)
    {
        listeners_.push_back(std::make_unique<LoggingListener>(std::move(name), log));
        listeners_.back()->register_with(dispatcher);
    }

    void watch(Address& address, const std::string& owner)
    {
        DataDispatcher* const dispatchers[] = {
            &address.line_one_dispatcher(),
            &address.line_two_dispatcher(),
            &address.city_dispatcher(),
            &address.state_code_dispatcher(),
            &address.postal_code_dispatcher(),
            &address.country_dispatcher(),
        };
        const auto names = address_fields(owner);
        for (std::size_t i = 0; i < names.size(); ++i)
            watch(*dispatchers[i], names[i]);
    }

    // The names watch(address, owner) gives, in the order of the address's fields.
    static std::vector<std::string> address_fields(const std::string& owner)
    {
        return {owner + ".line_one", owner + ".line_two", owner + ".city", owner + ".state_code",
            owner + ".postal_code", owner + ".country"};
    }

    std::vector<std::string> log;

private:
    std::vector<std::unique_ptr<LoggingListener>> listeners_;
};

inline void fill_address(Address& address)
{
    address.set_line_one("1 Main St");
    address.set_line_two("Suite 4");
    address.set_city("Boston");
    address.set_state_code("MA");
    address.set_postal_code("02110");
    address.set_country("USA");
}

// As made, and as after clear: null lines and country, everything else empty.
inline void expect_empty_address(const Address& address)
{
    EXPECT_EQ(address.line_one(), std::nullopt);
    EXPECT_EQ(address.line_two(), std::nullopt);
    EXPECT_EQ(address.country(), std::nullopt);
    EXPECT_EQ(address.city(), "");
    EXPECT_EQ(address.state_code(), "");
    EXPECT_EQ(address.postal_code(), "");
    EXPECT_EQ(address.packed_line_one(), "");
    EXPECT_EQ(address.packed_line_two(), "");
    EXPECT_EQ(address.packed_line_three(), "");
}

}  // namespace korvande::testing
