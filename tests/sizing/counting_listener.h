#pragma once

#include "foundation/data/data_dispatcher.h"

namespace korvande::testing {

// Counts the notices of the data item it listens to.
class CountingListener final : public Notifiable {
public:
    void on_notification() override { ++count; }
    int count = 0;
};

}  // namespace korvande::testing
