#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "platform/frame_window.h"
#include "ui/bridges/fluid_type_option_bridge.h"
#include "ui/bridges/interface.h"
#include "ui/bridges/nominal_size_option_bridge.h"
#include "ui/bridges/real_gas_name_bridge.h"
#include "ui/bridges/triple_value_bridge.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {

// An interface that takes every call a bridge makes on its interface and logs it by name; a test
// can act on a call (move the focus, close a screen).
class OwnerView : public ui::Interface,
                  public TripleRowOwner,
                  public FluidGroupsOwner,
                  public InsideDiameterEntryOwner,
                  public IdealGasNameOwner {
public:
    explicit OwnerView(BusinessTerminal& terminal)
        : Interface(&terminal)
    {
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> on_call;

    void after_minimum_refresh() override { heard("after_minimum_refresh"); }
    void update_fluid_groups() override { heard("update_fluid_groups"); }
    void enable_inside_diameter_entry() override { heard("enable_inside_diameter_entry"); }
    void disable_inside_diameter_entry() override { heard("disable_inside_diameter_entry"); }
    void focus_inside_diameter() override { heard("focus_inside_diameter"); }
    void add_ideal_gas_name_bridge() override { heard("add_ideal_gas_name_bridge"); }
    void remove_ideal_gas_name_bridge() override { heard("remove_ideal_gas_name_bridge"); }
    void focus_ideal_gas_name() override { heard("focus_ideal_gas_name"); }

private:
    void heard(const std::string& call)
    {
        calls.push_back(call);
        if (on_call)
            on_call(call);
    }
};

// An interface that takes no calls.
class PlainView : public ui::Interface {
public:
    explicit PlainView(BusinessTerminal& terminal)
        : Interface(&terminal)
    {
    }
};

// Runs an action at every notice of the data item it listens to.
class Listener : public Notifiable {
public:
    explicit Listener(std::function<void()> action)
        : action_(std::move(action))
    {
    }
    void on_notification() override { action_(); }

private:
    std::function<void()> action_;
};

// Counts the notices of one data item.
class NoticeCounter : public Notifiable {
public:
    explicit NoticeCounter(DataDispatcher& item) { register_with(item); }
    void on_notification() override { ++count; }
    int count = 0;
};

// A shown screen window for the controls of a test.
class BridgeTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        screen = std::make_unique<platform::PopupWindow>(main.get(), "Application Input", 112, 126, 800, 558);
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        UiTest::TearDown();
    }

    // Types over the text of a box (an empty text deletes it).
    static void type_over(platform::Window& box, std::string_view text)
    {
        driver::type_into(box, text);
        if (text.empty())
            driver::press(platform::VK_DELETE);
    }

    // The message boxes shown so far.
    const std::vector<platform::headless::HeadlessBackend::BoxRecord>& boxes() { return backend().message_boxes(); }

    // Binds a bridge and connects it, as an interface's display does.
    template <class B, class... Args>
    B& bind(ui::Interface& view, Args&&... args)
    {
        B& bridge = Bridge::make<B>(view, std::forward<Args>(args)...);
        bridge.refresh();
        bridge.connect();
        return bridge;
    }

    std::unique_ptr<platform::PopupWindow> screen;
};

}  // namespace korvande::testing
