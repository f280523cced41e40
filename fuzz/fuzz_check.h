#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

// A property every input must keep. A failure aborts, so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Runs the checks of one input: an exception that leaves the program is a finding as well.
template <typename Checks>
void fuzz_without_exception(char const* what, Checks&& checks)
{
    try {
        checks();
    } catch (std::exception const& error) {
        std::fprintf(stderr, "exception out of %s: %s\n", what, error.what());
        std::abort();
    }
}
