#pragma once

#include <stdexcept>

namespace korvande {

// The one exception type behind every failure the program raises itself.
class KorvandeError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace korvande
