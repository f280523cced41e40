#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/records/string_of_digits.h"

namespace korvande {

// A phone or fax number, typed as free text and kept in one normalised form:
// [prefix "-"][area code "-"]exchange "-" body[" X" extension].
class PhoneNumber : public BusinessTerminal {
public:
    PhoneNumber() = default;
    PhoneNumber(const PhoneNumber&) = delete;
    PhoneNumber& operator=(const PhoneNumber&) = delete;

    // Notified after every parse and every clear.
    DataDispatcher& dispatcher() { return dispatcher_; }

    // Parses free text into the parts, then marks the number changed and notifies, always.
    void set_from_text(std::string_view s);
    // Back to "000-0000" with no prefix, area code or extension; marks changed and notifies.
    void clear();

    // Empty while the exchange and the body are both zero (extension or not), else formatted_text().
    std::string text() const;
    std::string formatted_text() const;

    bool has_prefix() const { return is_present(parts_.prefix); }
    bool has_area_code() const { return is_present(parts_.area_code); }
    bool has_extension() const { return is_present(parts_.extension); }
    int exchange_value() const { return parts_.exchange.value(); }
    int number_body_value() const { return parts_.number_body.value(); }

private:
    struct Parts {
        std::optional<StringOfDigits> prefix;  // every digit in front of the area code
        std::optional<StringOfDigits> area_code;  // 3 digits
        StringOfDigits exchange{"000"};  // 3 digits
        StringOfDigits number_body{"0000"};  // 4 digits
        std::optional<StringOfDigits> extension;  // one or more digits
    };

    static Parts parse(std::string_view text);
    static bool is_present(const std::optional<StringOfDigits>& part) { return part && !part->is_empty(); }
    void changed();

    DataDispatcher dispatcher_;
    Parts parts_;
};

}  // namespace korvande
