// The number lists of the sizing files: the integer list (order codes) and the double list
// (calibration points), each with and without braces. The first byte picks the list; the rest is
// the text. What the list reads must agree with a second reading of the rules, keep agreeing when
// asked again after another text, and what it writes must read back.
#include "foundation/text/number_text.h"
#include "foundation/text/space_delimited_double_list.h"
#include "foundation/text/space_delimited_integer_list.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The numbers of a whole text, nothing when it does not read: braces as the list asks, then
// tokens between single blanks, one blank allowed after the last token.
template <typename G, typename Read>
std::optional<std::vector<G>> expected_numbers(std::string_view text, bool braces, Read read)
{
    if (braces) {
        if (text.size() < 2 || text.front() != '{' || text.back() != '}')
            return std::nullopt;
        text = text.substr(1, text.size() - 2);
    } else if (!text.empty() && (text.front() == '{' || text.back() == '}')) {
        return std::nullopt;
    }
    std::vector<G> numbers;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && text[end] != ' ')
            ++end;
        auto const number = read(text.substr(begin, end - begin));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        begin = end + 1;
    }
    return numbers;
}

bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }
bool same(int a, int b) { return a == b; }

template <typename List, typename Read>
void check_list(std::string_view text, bool braces, Read read)
{
    using G = std::remove_cvref_t<decltype(*read(text))>;
    List list;
    if (braces)
        list.enable_braces();
    auto const expected = expected_numbers<G>(text, list.braces_disabled() ? false : true, read);

    FUZZ_CHECK(list.is_valid_text(text) == expected.has_value());
    FUZZ_CHECK(list.number_count(text) == (expected ? static_cast<int>(expected->size()) : 0));
    // The remembered parse must not answer for another text.
    bool const other_valid = list.is_valid_text("1 2");
    FUZZ_CHECK(other_valid == list.braces_disabled());
    FUZZ_CHECK(list.is_valid_text(text) == expected.has_value());

    list.extend(G{});
    list.load_from_text(text);
    if (expected) {
        FUZZ_CHECK(list.count() == static_cast<int>(expected->size()));
        for (int i = 1; i <= list.count(); ++i)
            FUZZ_CHECK(same(list.item(i), (*expected)[static_cast<std::size_t>(i - 1)]));
    }
    for (G number : list.items()) {
        if constexpr (std::is_floating_point_v<G>)
            FUZZ_CHECK(std::isfinite(number));
    }

    // What the list writes, a list of the same kind reads, as the same numbers.
    std::string const written = list.as_text();
    List reader;
    if (braces)
        reader.enable_braces();
    FUZZ_CHECK(reader.is_valid_text(written));
    FUZZ_CHECK(reader.number_count(written) == list.count());
    reader.load_from_text(written);
    FUZZ_CHECK(reader.items() == list.items());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view const text(reinterpret_cast<char const*>(data) + 1, size - 1);
    bool const braces = (data[0] & 1) != 0;
    if ((data[0] & 2) != 0)
        check_list<korvande::SpaceDelimitedDoubleList>(text, braces, korvande::number_text::read_double);
    else
        check_list<korvande::SpaceDelimitedIntegerList>(text, braces, korvande::number_text::read_integer);
    return 0;
}
