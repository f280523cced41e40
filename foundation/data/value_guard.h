#pragma once
#include <utility>

namespace korvande {

// Gives a variable a value when the scope ends, also when the scope is left by an exception: a
// flag raised for the length of a call is lowered again, a value changed for it is given back
// (ValueGuard guard(v, v) keeps the value it had), so the next call starts clean.
template <typename T>
class ValueGuard {
public:
    ValueGuard(T& variable, T value_at_exit)
        : variable_(variable)
        , value_at_exit_(std::move(value_at_exit))
    {
    }
    ValueGuard(const ValueGuard&) = delete;
    ValueGuard& operator=(const ValueGuard&) = delete;
    ~ValueGuard() { variable_ = std::move(value_at_exit_); }

private:
    T& variable_;
    T value_at_exit_;
};

using FlagGuard = ValueGuard<bool>;

// A flag raised for the length of a scope: true now, false when the scope ends.
[[nodiscard]] inline FlagGuard raise_flag(bool& flag)
{
    flag = true;
    return FlagGuard(flag, false);
}

}  // namespace korvande
