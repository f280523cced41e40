#pragma once
#include <stdexcept>

namespace platform {

// Failures of the window system itself (a file it cannot read, a call on a window that is gone).
// The window system depends on no other part of the program, so it has its own exception type;
// callers that need the program's type translate at their boundary.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
