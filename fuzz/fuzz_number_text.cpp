// The number texts of files and of the user: read_double and read_integer against the C library's
// own readings in the "C" locale, and the typed double (FormattedDouble), whose every value must be
// finite and whose written text must read again, and the text a file keeps read as the same value.
#include "foundation/text/formatted_double.h"
#include "foundation/text/number_text.h"
#include "fuzz/fuzz_check.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Only these characters make a number both readers agree on; strtod also takes blanks in front,
// "inf", "nan" and hexadecimal forms, which the program refuses.
bool only(std::string_view text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

void check_double(std::string const& text)
{
    auto const read = korvande::number_text::read_double(text);
    errno = 0;
    char* end = nullptr;
    double const c_value = std::strtod(text.c_str(), &end);
    bool const c_whole = !text.empty() && end == text.c_str() + text.size() && only(text, "0123456789+-.eE");
    if (read) {
        FUZZ_CHECK(std::isfinite(*read));
        FUZZ_CHECK(c_whole);
        if (std::fabs(c_value) < DBL_MIN)
            // Below the normal range: the program may read zero of the sign.
            FUZZ_CHECK(*read == c_value || (*read == 0.0 && std::signbit(*read) == std::signbit(c_value)));
        else
            FUZZ_CHECK(*read == c_value);
    } else {
        FUZZ_CHECK(!c_whole || std::isinf(c_value));
    }
}

void check_integer(std::string const& text)
{
    auto const read = korvande::number_text::read_integer(text);
    errno = 0;
    char* end = nullptr;
    long long const c_value = std::strtoll(text.c_str(), &end, 10);
    bool const c_whole = !text.empty() && end == text.c_str() + text.size() && only(text, "0123456789+-");
    bool const in_range = errno == 0 && c_value >= INT_MIN && c_value <= INT_MAX;
    FUZZ_CHECK(read.has_value() == (c_whole && in_range));
    if (read)
        FUZZ_CHECK(*read == c_value);
}

void check_formatted_double(std::string_view text)
{
    korvande::FormattedDouble number;
    bool const valid = number.is_valid_text(text);
    number.set_from_text(text);
    FUZZ_CHECK(std::isfinite(number.value()));
    FUZZ_CHECK(number.bare_string_is_valid() == valid);
    if (!valid)
        FUZZ_CHECK(number.value() == 0.0);

    std::string const written = number.as_text();
    korvande::FormattedDouble reader;
    FUZZ_CHECK(reader.is_valid_text(written));
    reader.set_from_text(written);
    FUZZ_CHECK(std::isfinite(reader.value()));
    FUZZ_CHECK(reader.value() == 0.0 || std::signbit(reader.value()) == std::signbit(number.value()));

    // The text a file keeps for the value gives it back exactly, to both ways of reading a file.
    std::string const kept = korvande::number_text::exact_text(number.value(), written);
    FUZZ_CHECK(korvande::number_text::read_double(kept) == number.value());
    FUZZ_CHECK(korvande::FormattedDouble::read_text(
                   korvande::number_text::exact_text(number.value(), written, korvande::FormattedDouble::read_text))
        == number.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string const text(reinterpret_cast<char const*>(data), size);
    check_double(text);
    check_integer(text);
    check_formatted_double(text);
    return 0;
}
