#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace korvande::test_support {

// While it lives, no file of the process may grow beyond `bytes`: a write past that fails with
// EFBIG. No privilege lifts the limit, so a test that makes a write fail this way holds when run
// as root too.
//
// The signal SIGXFSZ that such a write raises is ignored meanwhile, as the program's main() ignores
// it: the test process goes on. That the program itself lives on is shown only by the program run
// as a child process under limit_file_size_for_program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            throw std::runtime_error("getrlimit failed");
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            throw std::runtime_error("setrlimit failed");
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

// In a child process between fork and exec: the program it runs may not make a file grow beyond
// `bytes`, as under the shell's `ulimit -f`, and a write past that raises SIGXFSZ with its
// default action, to end the process, whatever the test process had made of the signal. Only
// calls that are safe after fork; false when the limit could not be set.
inline bool limit_file_size_for_program(rlim_t bytes)
{
    rlimit limited{};
    if (::getrlimit(RLIMIT_FSIZE, &limited) != 0)
        return false;
    limited.rlim_cur = bytes;
    struct sigaction by_default { };
    by_default.sa_handler = SIG_DFL;
    return ::setrlimit(RLIMIT_FSIZE, &limited) == 0 && ::sigaction(SIGXFSZ, &by_default, nullptr) == 0;
}

}  // namespace korvande::test_support
