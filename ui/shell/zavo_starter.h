#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ui/shell/korvande_application.h"

namespace korvande {

// The root of the program: it makes the application object and runs it until the program quits.
// A failure that leaves the message loop makes a new application object, which starts again on
// the objects of the run and records the failure (the screens and the report preview of the one
// that failed closed first); a failure before the loop has run, or a fourth
// restart within a minute, ends the program with status 1 after one box: the file and the reason
// when a file could not be read or made (CONFIG.TXT, the data directory), else the internal-error
// box. Nothing that fails here, the making of an application object or the box included, escapes.
class ZavoStarter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int restarts_per_minute = 3;

    explicit ZavoStarter(StartupOptions options, Clock clock = std::chrono::steady_clock::now);
    ~ZavoStarter();
    ZavoStarter(const ZavoStarter&) = delete;
    ZavoStarter& operator=(const ZavoStarter&) = delete;

    // Runs the program; the process's exit status: 0 when it quit, 1 when it had to stop.
    int make();

    int restart_count() const { return restart_count_; }
    OncePerRun& once_per_run() { return *run_; }
    // The first application object (the main window's) and the latest; null before make().
    KorvandeApplication* first_application() const { return first_.get(); }
    KorvandeApplication* current_application() const { return current_ ? current_.get() : first_.get(); }

private:
    KorvandeApplication& next_application(bool retried, const std::string& failure);
    bool restart_allowed();
    // The box that ends the program: the file failure's own text, else the internal-error box.
    void stop(const std::string& failure, bool file_failure) noexcept;

    StartupOptions options_;
    Clock clock_;
    std::unique_ptr<OncePerRun> run_;
    std::unique_ptr<KorvandeApplication> first_;
    std::unique_ptr<KorvandeApplication> current_;
    std::deque<std::chrono::steady_clock::time_point> restarts_;
    int restart_count_ = 0;
};

}  // namespace korvande
