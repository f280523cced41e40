#include "ui/screens/inside_diameter_value_bridge.h"

#include <charconv>
#include <cmath>

#include "sizing/application/pipe.h"

namespace korvande {

std::optional<double> InsideDiameterValueBridge::read_diameter_text(const std::string& text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;
    if (p == end)
        return text.empty() ? std::optional<double>(0.0) : std::nullopt;
    // An explicit plus sign, as C reads numbers; from_chars takes only the minus.
    if (*p == '+' && p + 1 != end && *(p + 1) != '-')
        ++p;
    double value = 0.0;
    const auto [rest, error] = std::from_chars(p, end, value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    for (const char* q = rest; q != end; ++q) {
        if (*q != ' ')
            return std::nullopt;
    }
    return value;
}

Pipe* InsideDiameterValueBridge::pipe() const { return dynamic_cast<Pipe*>(data_object()); }

std::optional<std::string> InsideDiameterValueBridge::data_string() const
{
    const Pipe* p = pipe();
    if (p == nullptr)
        return std::nullopt;
    return p->inside_diameter()->displayed_value_text();
}

bool InsideDiameterValueBridge::is_valid() const
{
    const Pipe* p = pipe();
    return p != nullptr && p->is_actual_size() && read_diameter_text(control_text()).has_value();
}

void InsideDiameterValueBridge::control_to_data()
{
    pipe()->set_inside_diameter_value(read_diameter_text(control_text()).value_or(0.0));
    after_transfer_to_data();
}

}  // namespace korvande
