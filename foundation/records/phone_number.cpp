#include "foundation/records/phone_number.h"

#include <algorithm>

#include "foundation/text/ascii_case.h"

namespace korvande {

namespace {

StringOfDigits digits_of(std::string_view s)
{
    StringOfDigits digits(s);
    digits.keep_only_digits();
    return digits;
}

// Splits the group of `width` digits off the end of `digits`. A shorter rest of digits is
// padded with zeros on the left to `width` and is the last group; none left gives none.
std::optional<StringOfDigits> take_group(std::string_view& digits, std::size_t width)
{
    if (digits.empty())
        return std::nullopt;
    const std::size_t taken = std::min(width, digits.size());
    StringOfDigits group(digits.substr(digits.size() - taken));
    group.pad_left_with_zeros(width);
    digits.remove_suffix(taken);
    return group;
}

}  // namespace

// The first "X" (also the one inside "EXT") splits off the extension. Of the digits in
// front of it, the last 4 are the body, the 3 before them the exchange, the 3 before
// those the area code and all the rest the prefix.
PhoneNumber::Parts PhoneNumber::parse(std::string_view text)
{
    const std::string load_string = upper_case(text);
    std::string_view in_front = load_string;
    Parts parts;
    if (const auto x = load_string.find('X'); x != std::string::npos) {
        StringOfDigits extension = digits_of(in_front.substr(x + 1));
        if (!extension.is_empty())
            parts.extension = extension;
        in_front = in_front.substr(0, x);
    }
    const std::string digits = digits_of(in_front).text();
    std::string_view rest = digits;
    if (auto body = take_group(rest, 4))
        parts.number_body = *body;
    if (auto exchange = take_group(rest, 3))
        parts.exchange = *exchange;
    parts.area_code = take_group(rest, 3);
    if (!rest.empty())
        parts.prefix = StringOfDigits(rest);
    return parts;
}

void PhoneNumber::set_from_text(std::string_view s)
{
    parts_ = parse(s);
    changed();
}

void PhoneNumber::clear()
{
    parts_ = Parts{};
    changed();
}

void PhoneNumber::changed()
{
    mark_changed();
    dispatcher_.notify_all();
}

std::string PhoneNumber::text() const
{
    if (exchange_value() == 0 && number_body_value() == 0)
        return {};
    return formatted_text();
}

std::string PhoneNumber::formatted_text() const
{
    std::string result;
    if (has_prefix())
        result += parts_.prefix->text() + "-";
    if (has_area_code())
        result += parts_.area_code->text() + "-";
    result += parts_.exchange.text() + "-" + parts_.number_body.text();
    if (has_extension())
        result += " X" + parts_.extension->text();
    return result;
}

}  // namespace korvande
