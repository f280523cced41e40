// Typed phone numbers: any text gives parts within their widths, and the normalised form is a
// fixed point: reading it again gives it back.
#include "foundation/records/phone_number.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const text(reinterpret_cast<char const*>(data), size);
    korvande::PhoneNumber number;
    number.set_from_text(text);
    FUZZ_CHECK(number.exchange_value() >= 0 && number.exchange_value() <= 999);
    FUZZ_CHECK(number.number_body_value() >= 0 && number.number_body_value() <= 9999);

    std::string const formatted = number.formatted_text();
    FUZZ_CHECK(formatted.find_first_not_of("0123456789- X") == std::string::npos);
    korvande::PhoneNumber again;
    again.set_from_text(formatted);
    FUZZ_CHECK(again.formatted_text() == formatted);
    FUZZ_CHECK(again.text() == number.text());
    FUZZ_CHECK(number.text().empty() == (number.exchange_value() == 0 && number.number_body_value() == 0));
    return 0;
}
