#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"

namespace korvande {

// A postal address. The street lines and the country are optional: never given is
// null (std::nullopt), which is not the same as the empty text. Every setter stores,
// marks the address changed and notifies its field's data item, changed or not.
class Address : public BusinessTerminal {
public:
    using OptionalText = std::optional<std::string>;

    Address() = default;
    Address(const Address&) = delete;
    Address& operator=(const Address&) = delete;

    DataDispatcher& line_one_dispatcher() { return line_one_dispatcher_; }
    DataDispatcher& line_two_dispatcher() { return line_two_dispatcher_; }
    DataDispatcher& city_dispatcher() { return city_dispatcher_; }
    DataDispatcher& state_code_dispatcher() { return state_code_dispatcher_; }
    DataDispatcher& postal_code_dispatcher() { return postal_code_dispatcher_; }
    DataDispatcher& country_dispatcher() { return country_dispatcher_; }

    // Trailing white space is removed; leading blanks stay.
    void set_line_one(const OptionalText& s);
    void set_line_two(const OptionalText& s);
    void set_country(const OptionalText& s);
    void set_city(std::string_view s);
    void set_postal_code(std::string_view s);
    // Trimmed on both sides, upper case, cut to its first 2 characters ("New York" -> "NE").
    void set_state_code(std::string_view s);
    // Nulls the lines and the country, empties the rest: one notification per field.
    void clear();

    OptionalText line_one() const { return line_one_; }
    OptionalText line_two() const { return line_two_; }
    std::string city() const { return city_; }
    std::string state_code() const { return state_code_; }
    std::string postal_code() const { return postal_code_; }
    OptionalText country() const { return country_; }

    // "City, ST 12345 Country", each piece only when given.
    std::string city_line() const;
    // The street lines and the city line with the empty ones moved to the end.
    std::string packed_line_one() const { return packed_lines()[0]; }
    std::string packed_line_two() const { return packed_lines()[1]; }
    std::string packed_line_three() const { return packed_lines()[2]; }

private:
    void set_optional(OptionalText& field, const OptionalText& s, DataDispatcher& dispatcher);
    void stored(DataDispatcher& dispatcher);
    std::array<std::string, 3> packed_lines() const;

    DataDispatcher line_one_dispatcher_;
    DataDispatcher line_two_dispatcher_;
    DataDispatcher city_dispatcher_;
    DataDispatcher state_code_dispatcher_;
    DataDispatcher postal_code_dispatcher_;
    DataDispatcher country_dispatcher_;

    OptionalText line_one_;
    OptionalText line_two_;
    std::string city_;
    std::string state_code_;
    std::string postal_code_;
    OptionalText country_;
};

}  // namespace korvande
