#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Failures of the window system itself (a file it cannot read, a call on a window that is gone).
// The window system depends on no other part of the program, so it has its own exception type;
// callers that need the program's type translate at their boundary.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A print job that did not reach its file or printer: which one, and the system's reason ("No
// such file or directory", the spooler's own message).
class PrintError : public PlatformError {
public:
    PrintError(bool to_file, std::string destination, std::string reason)
        : PlatformError(destination + " could not be printed: " + reason)
        , to_file_(to_file)
        , destination_(std::move(destination))
        , reason_(std::move(reason))
    {
    }

    bool to_file() const { return to_file_; }
    const std::string& destination() const { return destination_; }  // the file's path or the printer's name
    const std::string& reason() const { return reason_; }

private:
    bool to_file_;
    std::string destination_;
    std::string reason_;
};

// A print job to a printer that the user gave up while the spooler had it: nothing to tell.
class PrintCancelled : public PrintError {
public:
    explicit PrintCancelled(std::string printer)
        : PrintError(false, std::move(printer), "The job was given up")
    {
    }
};

}  // namespace platform
