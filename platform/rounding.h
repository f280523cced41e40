#pragma once

namespace platform {

// value / divisor rounded to the nearest whole number, halves away from zero; the divisor is
// positive.
constexpr long long divide_rounded(long long value, long long divisor)
{
    return value >= 0 ? (value + divisor / 2) / divisor : -((-value + divisor / 2) / divisor);
}

}  // namespace platform
