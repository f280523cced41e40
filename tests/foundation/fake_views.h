#pragma once

#include "foundation/data/interface.h"
#include "foundation/data/senior_business_terminal.h"

#include <string>
#include <utility>
#include <vector>

namespace korvande::testing {

// A window view as the user interface builds it: closing it reports to its data object.
class FakeWindowView : public TopInterface {
public:
    FakeWindowView(std::string name, int id, SeniorBusinessTerminal& data, std::vector<std::string>& log)
        : name_(std::move(name))
        , id_(id)
        , data_(&data)
        , log_(log)
    {
    }
    ~FakeWindowView() override { log_.push_back(name_ + " destroyed"); }

    int interface_id() const override { return id_; }
    void display() override { log_.push_back(name_ + " display"); }
    void redisplay() override { log_.push_back(name_ + " redisplay"); }
    void close_and_notify(int event) override
    {
        log_.push_back(name_ + " close " + std::to_string(event));
        SeniorBusinessTerminal* data = data_;
        data_ = nullptr;
        if (data != nullptr)
            data->remove_interface(id_, event);
    }

private:
    std::string name_;
    int id_;
    SeniorBusinessTerminal* data_;
    std::vector<std::string>& log_;
};

// The view of a control group: not a window's view.
class FakeGroupView : public Interface {
public:
    explicit FakeGroupView(int id)
        : id_(id)
    {
    }
    int interface_id() const override { return id_; }

private:
    int id_;
};

}  // namespace korvande::testing
