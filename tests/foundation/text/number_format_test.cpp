/*
 * Checks how numbers are written as text and read back. PluvFormatDouble writes a value with a set
 * number of significant digits and a thousands separator. exact_text chooses between the rounded
 * display text and a longer one that reads back to the same value. The percentage formatter and
 * FormattedDouble's parsing of user input are also covered. default_cases and parse_cases run
 * twice, once as they are and once under a decimal-comma locale, so both writing and reading are
 * shown not to depend on the process locale.
 */
#include "foundation/text/formatted_double.h"
#include "foundation/text/number_text.h"
#include "foundation/text/pluv_format_double.h"
#include "foundation/text/pluv_percentage_formatter.h"
#include "foundation/text/string_augment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace korvande {
namespace {

// Non-finite values; every formatter here is expected to give them an empty text.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct FormatCase {
    double value;
    const char* text;
};

// Texts of the default formatter: 5 significant digits, width 9, "," separator, trimmed.
const std::vector<FormatCase> default_cases = {
    {0.0, "0.0000000"},
    {0.5, "0.50000"},
    {1.5, "1.5000"},
    {12.345, "12.345"},
    {123.456, "123.46"},
    {1234.5, "1,234.5"},
    {12345.6, "12,346."},
    {123456.0, "123,456."},
    {-2.5, "-2.5000"},
    {0.0001, "0.0001000"},
    // Decimals come from the unrounded value.
    {9.99996, "10.0000"},
    {99999.5, "100,000."},
    {-0.0, "0.0000000"},
    {1234567.0, "1,234,567."},
    {0.07, "0.070000"},
};

// Shared by DefaultTexts and DecimalCommaLocale. Worked rows: 123.456 has three integer digits,
// which leaves two decimals of the five digits, giving "123.46". 12345.6 needs all five digits for
// the integer part, so it gets no decimals and a trailing point, "12,346.". For values below one
// the width caps the decimals: 0.0001 has only four significant digits in "0.0001000".
void expect_default_texts()
{
    PluvFormatDouble format;
    for (const auto& c : default_cases)
        EXPECT_EQ(format.value_to_text(c.value), c.text) << "value " << c.value;
}

TEST(PluvFormatDouble, DefaultTexts) { expect_default_texts(); }

TEST(PluvFormatDouble, FormattingLeavesTheChosenDecimals)
{
    // decimals() is 3 before any formatting, and each value_to_text stores the count it chose: 5
    // for 0.5, then 0 for 12345.6.
    PluvFormatDouble format;
    EXPECT_EQ(format.decimals(), 3);
    format.value_to_text(0.5);
    EXPECT_EQ(format.decimals(), 5);
    format.value_to_text(12345.6);
    EXPECT_EQ(format.decimals(), 0);
    // The same formatter on a smaller value again: the decimals follow the value, not history.
    EXPECT_EQ(format.value_to_text(1.5), "1.5000");
}

TEST(PluvFormatDouble, FourSignificantDigits)
{
    PluvFormatDouble format;
    // Setting 4 digits also narrows the width from 9 to 8. So 14.696 keeps two decimals, "14.70",
    // and 1234.5 keeps none, "1,235.".
    format.set_significant_digits(4);
    EXPECT_EQ(format.width(), 8);
    EXPECT_EQ(format.value_to_text(0.0), "0.000000");
    EXPECT_EQ(format.value_to_text(14.696), "14.70");
    EXPECT_EQ(format.value_to_text(1234.5), "1,235.");
}

TEST(PluvFormatDouble, StorageAndDisplayForm)
{
    PluvFormatDouble format;
    // Without the separator the text is the plain form; enabling it again brings the commas back.
    format.disable_thousands_separator();
    EXPECT_EQ(format.value_to_text(1234.5), "1234.5");
    EXPECT_EQ(format.value_to_text(12345.6), "12346.");
    format.enable_thousands_separator();
    EXPECT_EQ(format.value_to_text(1234.5), "1,234.5");
}

// exact_text returns the rounded display text when the given reader turns it back into the same
// value, and otherwise a text with the digits the value needs. For example, "219.3" does not read
// back as 219.27, so the result is "219.27". Rows with a non-finite value or an empty rounded text
// expect an empty result. With FormattedDouble::read_text, the separated "1,234.6" counts as
// reading back.
TEST(NumberText, ExactTextKeepsTheUsualFormWhenItReadsBackAndTheDigitsNeededOtherwise)
{
    const struct {
        double value;
        const char* rounded;
        number_text::Reader read;
        const char* text;
    } cases[] = {
        {219.3, "219.3", number_text::read_double, "219.3"},
        {219.27, "219.3", number_text::read_double, "219.27"},
        {70.0, "70.0", number_text::read_double, "70.0"},
        {12346.0, "12346.", number_text::read_double, "12346."},
        {12345.6, "12346.", number_text::read_double, "12345.6"},
        {0.00004, "0.0000", number_text::read_double, "0.00004"},
        {-0.04, "-0.0", number_text::read_double, "-0.04"},
        {-0.0, "-0.0", number_text::read_double, "-0.0"},
        {1e20, "100000000000000000000.", number_text::read_double, "100000000000000000000."},
        {1234.6, "1,234.6", FormattedDouble::read_text, "1,234.6"},
        {1234.5678, "1,234.6", FormattedDouble::read_text, "1234.5678"},
        {nan_value, "", number_text::read_double, ""},
        {infinity, "", number_text::read_double, ""},
        {5.0, "", number_text::read_double, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text::exact_text(c.value, c.rounded, c.read), c.text) << c.value;

    // The smallest double: a plain decimal, as every reader takes it, that gives it back.
    const double tiny = std::numeric_limits<double>::denorm_min();
    // For denorm_min, which is below every shown decimal, the result must be only digits and a
    // point, with no exponent, and must read back exactly.
    const std::string tiny_text = number_text::exact_text(tiny, "0.0000000");
    EXPECT_EQ(tiny_text.find_first_not_of("0123456789."), std::string::npos);
    EXPECT_EQ(number_text::read_double(tiny_text), tiny);

    // Single precision: "%g" while it gives back the same float, else the digits the float needs.
    EXPECT_EQ(number_text::exact_text(0.6f, "0.6", FormattedDouble::read_text), "0.6");
    EXPECT_EQ(number_text::exact_text(0.8765432f, "0.876543", FormattedDouble::read_text), "0.8765432");
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(PluvFormatDouble, FixedDecimals)
{
    // The rounding is the double arithmetic of stored files: some exact halves round down.
    const FixedCase cases[] = {
        {-0.0001, 3, "-0.000"},
        {70.25, 1, "70.2"},
        {1.125, 2, "1.12"},
        {1.45, 1, "1.5"},
        {0.07, 2, "0.07"},
        {12.5, 2, "12.50"},
        {1000.0, 2, "1,000.00"},
        {2.5, 0, "3."},
        {-2.5, 0, "-3."},
        {0.994, 2, "0.99"},
        {0.995, 2, "1.00"},
    };
    // A fresh formatter for each row, so no decimals carry over between rows. For example, 0.994
    // rounds to "0.99" but 0.995 to "1.00", and -0.0001 keeps its sign as "-0.000".
    for (const auto& c : cases) {
        PluvFormatDouble format;
        // Turning significant digits off makes set_decimals a fixed count instead of the starting
        // value that the significant-digit rule overrides.
        format.disable_significant_digits();
        format.set_decimals(c.decimals);
        EXPECT_EQ(format.value_to_text(c.value), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(PluvFormatDouble, ValuesWithoutAFiniteTextAndHugeValues)
{
    PluvFormatDouble format;
    // NaN and both infinities come out empty, not as "nan" or "inf".
    EXPECT_EQ(format.value_to_text(nan_value), "");
    EXPECT_EQ(format.value_to_text(infinity), "");
    EXPECT_EQ(format.value_to_text(-infinity), "");
    // Huge finite values are written in full with separators, never with an exponent; denorm_min
    // rounds to zero at seven decimals.
    EXPECT_EQ(format.value_to_text(1e20), "100,000,000,000,000,000,000.");
    EXPECT_EQ(format.value_to_text(-1e17), "-100,000,000,000,000,000.");
    EXPECT_EQ(format.value_to_text(std::numeric_limits<double>::denorm_min()), "0.0000000");

    // The largest double has 309 exact integer digits.
    format.disable_thousands_separator();
    // DBL_MAX with the separator off: 309 integer digits plus the trailing point make 310
    // characters.
    const std::string largest = format.value_to_text(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 310u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
    EXPECT_EQ(largest.back(), '.');

    // The plain FormatDouble base also gives an empty text for NaN.
    FormatDouble base(9, 2, ',');
    EXPECT_EQ(base.value_to_text(nan_value), "");
}

TEST(PluvFormatDouble, ExtremeSettingsStayDefined)
{
    PluvFormatDouble format;
    format.disable_significant_digits();
    // Out-of-range settings are clamped: a negative count becomes 0 and a huge one becomes
    // max_decimals, so 0.5 prints as "0." followed by max_decimals digits.
    format.set_decimals(-4);
    EXPECT_EQ(format.decimals(), 0);
    EXPECT_EQ(format.value_to_text(2.4), "2.");
    format.set_decimals(100000);
    EXPECT_EQ(format.decimals(), FormatDouble::max_decimals);
    EXPECT_EQ(format.value_to_text(0.5).size(), 2u + FormatDouble::max_decimals);

    PluvFormatDouble wide;
    // Even INT_MAX significant digits gives a usable text, and a negative count turns
    // significant-digit mode off instead of being stored.
    wide.set_significant_digits(std::numeric_limits<int>::max());
    EXPECT_EQ(wide.value_to_text(1.0).substr(0, 6), "1.0000");
    wide.set_significant_digits(-3);
    EXPECT_FALSE(wide.uses_significant_digits());
}

TEST(PluvPercentageFormatter, Texts)
{
    // The number is padded on the left to a fixed field before " %"; a longer number such as
    // 1234567. is written whole, not cut.
    PluvPercentageFormatter percent;
    EXPECT_EQ(percent.value_to_text(50.0), "   50. %");
    EXPECT_EQ(percent.value_to_text(1234567.0), "1234567. %");
    percent.set_decimals(2);
    EXPECT_EQ(percent.value_to_text(0.5), "  0.50 %");
    EXPECT_EQ(percent.value_to_text(-1.0), " -1.00 %");
    EXPECT_EQ(percent.value_to_text(nan_value), "");
    EXPECT_EQ(percent.value_to_text(infinity), "");
}

// valid is what is_valid_text should say. value is what set_from_text should store: 0 for blank
// and for invalid text alike.
struct ParseCase {
    const char* text;
    bool valid;
    double value;
};

// Blank text counts as valid zero. Surrounding whitespace, including tabs and CRLF, is trimmed,
// but a tab inside the number is rejected. A space between digit groups is accepted, as in "1
// 234.5". Underflow reads as 0, while overflow, inf, nan and hex are rejected.
const std::vector<ParseCase> parse_cases = {
    {"", true, 0.0},
    {"   ", true, 0.0},
    {"  1,234.5 ", true, 1234.5},
    {"1 234.5", true, 1234.5},
    // A comma only between groups of three integer digits.
    {"1,500", true, 1500.0},
    {"12,345.6", true, 12345.6},
    {"1,234,567", true, 1234567.0},
    {"-1,500", true, -1500.0},
    {"2,5", false, 0.0},
    {"1,50", false, 0.0},
    {",5", false, 0.0},
    {"1,,000", false, 0.0},
    {"1,000,", false, 0.0},
    {"1,5000", false, 0.0},
    {"1234,567", false, 0.0},
    {"1,234,56", false, 0.0},
    {"1.5,0", false, 0.0},
    {"1e3,000", false, 0.0},
    {"\t-2.5e-3\r\n", true, -0.0025},
    {"1.5", true, 1.5},
    {"+3", true, 3.0},
    {"2.", true, 2.0},
    {".5", true, 0.5},
    {"1e3", true, 1000.0},
    {"1E+3", true, 1000.0},
    {"1e-999", true, 0.0},
    {"12abc", false, 0.0},
    {"abc", false, 0.0},
    {"1.5x", false, 0.0},
    {"-", false, 0.0},
    {".", false, 0.0},
    {"1e", false, 0.0},
    {"1e+", false, 0.0},
    {"1.2.3", false, 0.0},
    {"1\t2", false, 0.0},
    {"--1", false, 0.0},
    // Values that are not finite, and forms that only C's strtod accepts.
    {"1e999", false, 0.0},
    {"-1e999", false, 0.0},
    {"inf", false, 0.0},
    {"nan", false, 0.0},
    {"0x10", false, 0.0},
};

void expect_parse_cases()
{
    for (const auto& c : parse_cases) {
        FormattedDouble number;
        // Starting from 99 shows that a blank or invalid text stores 0 instead of keeping the
        // earlier value.
        number.set_value(99.0);
        EXPECT_EQ(number.is_valid_text(c.text), c.valid) << '"' << c.text << '"';
        number.set_from_text(c.text);
        EXPECT_EQ(number.value(), c.value) << '"' << c.text << '"';
        EXPECT_EQ(number.bare_string_is_valid(), c.valid) << '"' << c.text << '"';
    }
}

TEST(FormattedDouble, ReadsUserText) { expect_parse_cases(); }

TEST(FormattedDouble, WholeTextIsTestedWhateverItsLength)
{
    // Validity is judged over the whole text, so one bad character after 300 valid digits makes it
    // invalid and the stored value 0.
    const std::string digits(300, '1');
    FormattedDouble number;
    EXPECT_TRUE(number.is_valid_text(digits));
    EXPECT_FALSE(number.is_valid_text(digits + "x"));
    number.set_from_text(digits + "x");
    EXPECT_EQ(number.value(), 0.0);
}

TEST(FormattedDouble, ValidityTestLeavesBareTextAndValue)
{
    // The bare string starts out invalid before any text is set.
    FormattedDouble number;
    EXPECT_FALSE(number.bare_string_is_valid());
    number.set_from_text(" 12.5 ");
    // is_valid_text only tests its argument; the value and the trimmed bare string "12.5" from the
    // last set_from_text are left alone.
    EXPECT_FALSE(number.is_valid_text("12abc"));
    EXPECT_TRUE(number.is_valid_text("7"));
    EXPECT_EQ(number.value(), 12.5);
    EXPECT_EQ(number.secret_bare_string(), "12.5");
    EXPECT_TRUE(number.bare_string_is_valid());

    // set_bare_string leaves the value unchanged until update_value parses the bare string.
    number.set_bare_string("4,000");
    EXPECT_EQ(number.value(), 12.5);
    number.update_value();
    EXPECT_EQ(number.value(), 4000.0);
}

// An heir that sees every store of the value, as a notifying data item does.
class CountingDouble : public FormattedDouble {
public:
    // Records every value FormattedDouble stores, so the test can see whether parsing goes through
    // this virtual.
    void set_value(double v) override
    {
        FormattedDouble::set_value(v);
        stores.push_back(v);
    }
    std::vector<double> stores;
};

TEST(FormattedDouble, EveryStoreGoesThroughSetValue)
{
    CountingDouble number;
    number.set_from_text("1,234.5");
    number.set_from_text("");
    number.set_from_text("rubbish");
    // Blank and rubbish text both store 0 through set_value, so an heir is notified even on failed
    // input.
    EXPECT_EQ(number.stores, (std::vector<double>{1234.5, 0.0, 0.0}));
}

TEST(FormattedDouble, FormatsItselfWithItsOwnSettings)
{
    // as_text formats the stored value with the number's own settings, so each setting change
    // alters the next text.
    FormattedDouble number;
    number.set_from_text("1234.5");
    EXPECT_EQ(number.as_text(), "1,234.5");
    number.set_significant_digits(4);
    EXPECT_EQ(number.as_text(), "1,235.");
    number.disable_significant_digits();
    number.set_decimals(1);
    number.disable_thousands_separator();
    EXPECT_EQ(number.as_text(), "1234.5");
}

// Number texts must not follow the process locale: under a locale with a decimal comma and "."
// grouping, printf and strtod would write "1,5" and misread "1.5".
class DecimalCommaLocale : public ::testing::Test {
protected:
    // Tries the usual names for a German locale, accepts one only if its decimal point really is a
    // comma, and skips the test when none is installed.
    void SetUp() override
    {
        previous_c_locale_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                // The locale exists but does not use a decimal comma; the loop ends and the old
                // locale is restored below.
                if (std::string(std::localeconv()->decimal_point) != ",")
                    break;
                try {
                    // std::locale::global returns the old global locale, which is kept for
                    // TearDown. If the C++ locale cannot be built, the C locale alone is still
                    // used.
                    previous_cpp_locale_ = std::locale::global(std::locale(name));
                } catch (const std::runtime_error&) {
                }
                return;
            }
        }
        // Restore before skipping, so the locale change does not leak into later tests.
        std::setlocale(LC_ALL, previous_c_locale_.c_str());
        GTEST_SKIP() << "no German locale with a decimal comma installed (locale -a)";
    }

    void TearDown() override
    {
        // Both the C++ global locale and the C locale are put back, since the setup may have
        // changed both.
        std::locale::global(previous_cpp_locale_);
        std::setlocale(LC_ALL, previous_c_locale_.c_str());
    }

private:
    std::string previous_c_locale_;
    std::locale previous_cpp_locale_;
};

// The same expected texts as under the default locale, including the "." decimal point and ","
// grouping.
TEST_F(DecimalCommaLocale, TextsAreTheSame)
{
    expect_default_texts();
    PluvPercentageFormatter percent;
    percent.set_decimals(2);
    EXPECT_EQ(percent.value_to_text(0.5), "  0.50 %");
    PluvFormatDouble format;
    EXPECT_EQ(format.value_to_text(1e20), "100,000,000,000,000,000,000.");
}

TEST_F(DecimalCommaLocale, ReadingIsTheSame) { expect_parse_cases(); }

TEST(StringAugment, Pad)
{
    struct {
        std::string text;
        int width;
        std::string padded;
    } cases[] = {
        {"NAME", 8, "NAME    "},
        {"NINECHARS", 8, "NINECHARS"},
        {"EXACT", 5, "EXACT"},
        {"", 3, "   "},
        {"AB", -1, "AB"},
    };
    for (auto& c : cases) {
        // pad adds spaces on the right up to the width; a longer text and a negative width leave
        // the text unchanged.
        StringAugment::pad(c.text, c.width);
        EXPECT_EQ(c.text, c.padded);
    }
}

}  // namespace
}  // namespace korvande
