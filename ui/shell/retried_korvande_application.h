#pragma once
#include <string>

#include "ui/shell/korvande_application.h"

namespace korvande {

// The application object made after a failure reached the root: the same start, but its first
// idle moment records the restart, with the failure's text, and opens no screen.
class RetriedKorvandeApplication : public KorvandeApplication {
public:
    static constexpr char const* restart_description = "System restart failure; Please report what happened";

    RetriedKorvandeApplication(OncePerRun& run, const StartupOptions& options, std::string failure)
        : KorvandeApplication(run, options)
        , failure_(std::move(failure))
    {
    }

    const std::string& failure() const { return failure_; }

protected:
    void idle_action() override;

private:
    std::string failure_;
};

}  // namespace korvande
