/*
 * Converts between a 32-bit real held by data-side routines and the text of a box. real_text
 * formats the queried value for display, and read_real_text parses typed text for both the
 * validity test and the store. detach clears the routines, so later calls take their empty-routine
 * branches.
 */
#include "ui/bridges/active_real_text_bridge.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"

namespace korvande {

ActiveRealTextBridge::ActiveRealTextBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher,
    RealQuery real_query, SetRealCommand set_real_command, RealTest accepts_real)
    : TextBridge(interface, text_box, dispatcher)
    , real_query_(std::move(real_query))
    , set_real_command_(std::move(set_real_command))
    , accepts_real_(std::move(accepts_real))
{
}

std::string ActiveRealTextBridge::real_text(float x)
{
    if (!std::isfinite(x))
        return std::string();
    // -0.0f compares equal to 0.0f, so both zeros show "0.0".
    if (x == 0.0f)
        return "0.0";
    // "%g" without the locale: six significant digits, trailing zeros dropped.
    char buffer[32];
    // The float is widened to double and printed with six significant digits, so 0.1f shows "0.1"
    // and 1234567.0f shows "1.23457e+06"; 32 characters hold any such result.
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(x), std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::optional<float> ActiveRealTextBridge::read_real_text(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != '\0')
            kept += c;
    }
    const std::string number = trimmed(kept);
    if (number.empty())
        return 0.0f;
    const std::optional<double> value = number_text::read_double(number);
    // Values beyond the float range are refused here instead of being turned into infinity by the
    // cast below.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::string> ActiveRealTextBridge::data_string() const
{
    if (!real_query_)
        return std::nullopt;
    return real_text(real_query_());
}

bool ActiveRealTextBridge::is_valid() const
{
    const std::optional<float> value = read_real_text(control_text());
    return value && (!accepts_real_ || accepts_real_(*value));
}

void ActiveRealTextBridge::control_to_data()
{
    if (!set_real_command_)
        return;
    // A text that does not parse stores 0.
    set_real_command_(read_real_text(control_text()).value_or(0.0f));
    after_transfer_to_data();
}

void ActiveRealTextBridge::detach()
{
    TextBridge::detach();
    real_query_ = nullptr;
    set_real_command_ = nullptr;
    accepts_real_ = nullptr;
}

}  // namespace korvande
