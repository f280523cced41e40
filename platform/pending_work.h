#pragma once

namespace platform {

// Work that goes on outside the program (a program it runs), which the program follows without
// waiting for it.
class PendingWork {
public:
    virtual ~PendingWork() = default;
    // Takes the work on as far as it goes at the moment; true once it is over.
    virtual bool advance() = 0;
    // Ends the work unfinished.
    virtual void stop() = 0;
};

}  // namespace platform
