#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/data_dispatcher.h"

namespace korvande::testing {

// A listener that writes its name into a shared log when notified and then
// runs an optional reaction.
class LoggingListener : public Notifiable {
public:
    LoggingListener(std::string name, std::vector<std::string>& log)
        : name_(std::move(name))
        , log_(log)
    {
    }

    void react_with(std::function<void()> reaction) { reaction_ = std::move(reaction); }
    void on_notification() override
    {
        log_.push_back(name_);
        if (reaction_)
            reaction_();
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    std::function<void()> reaction_;
};

// Counts notices and keeps what a reader saw at each one.
template <class Read>
class ReadingListener : public Notifiable {
public:
    explicit ReadingListener(Read read)
        : read_(std::move(read))
    {
    }
    void on_notification() override { seen.push_back(read_()); }

    std::vector<decltype(std::declval<Read>()())> seen;

private:
    Read read_;
};

}  // namespace korvande::testing
