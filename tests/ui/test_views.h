#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/business_string.h"
#include "foundation/data/business_terminal.h"
#include "foundation/data/senior_business_terminal.h"
#include "platform/window_system.h"
#include "ui/bridges/bridge.h"
#include "ui/bridges/child_interface.h"
#include "ui/bridges/state_manager_interface.h"
#include "ui/controls/control_group.h"
#include "ui/controls/label.h"
#include "ui/controls/text_box.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande::testing {

// A data object shown by a screen: a name, and the close events it heard.
class TestRecord : public SeniorBusinessTerminal {
public:
    BusinessString name;
    std::vector<std::string> events;
    std::function<void(const std::string&)> on_event;

protected:
    void on_back() override { heard("back"); }
    void on_next() override { heard("next"); }
    void on_ok() override { heard("ok"); }

private:
    void heard(const std::string& event)
    {
        events.push_back(event);
        if (on_event)
            on_event(event);
    }
};

// A data object of a control group.
class TestDetail : public BusinessTerminal {
public:
    BusinessString note;
};

// A text box bound to a business string; counts how often it wrote its box.
class NameBridge : public TwoWayBridge {
public:
    NameBridge(ui::Interface& interface, TextBox& box, BusinessString& name)
        : TwoWayBridge(interface, box, name)
        , box_(&box)
        , name_(&name)
    {
    }

    unsigned command_message() const override { return platform::WM_KILLFOCUS; }
    std::optional<std::string> data_string() const override
    {
        return name_ ? std::optional<std::string>(name_->text()) : std::nullopt;
    }
    std::string control_text() const override { return box_ ? box_->text() : std::string(); }
    void refresh() override
    {
        if (box_ == nullptr || !control_differs_from_data())
            return;
        box_->set_text(data_string().value_or(""));
        ++writes;
    }
    void control_to_data() override { name_->set_text(box_->text()); }
    void detach() override
    {
        TwoWayBridge::detach();
        box_ = nullptr;
        name_ = nullptr;
    }

    int writes = 0;

private:
    TextBox* box_;
    BusinessString* name_;
};

// A row of the screen bound by a child interface.
class NoteGroup : public ControlGroup {
public:
    NoteGroup(platform::Window& window, int row)
        : box(window, 225, DataWindow::row_y(row), 150)
    {
    }
    TextBox box;
};

class NoteInterface : public ChildInterface {
public:
    NoteInterface(NoteGroup& group, TestDetail& detail, bool ready = true)
        : ChildInterface(group, detail)
        , group_(&group)
        , detail_(&detail)
        , ready_(ready)
    {
    }
    bool is_ready_to_refresh() const override { return ready_ && ChildInterface::is_ready_to_refresh(); }
    NameBridge* bridge = nullptr;

protected:
    void make_bridges() override { bridge = &Bridge::make<NameBridge>(*this, group_->box, detail_->note); }

private:
    NoteGroup* group_;
    TestDetail* detail_;
    bool ready_;
};

// A screen window: a name box on row 1 with its label, a note row bound by a child interface.
class TestWindow : public ZavoDataWindow {
public:
    TestWindow(platform::Window& parent, ui::TopInterface& owner, bool no_back = false, bool no_next = false)
        : ZavoDataWindow(parent, &owner, "Customer Information", no_back, no_next)
        , label(*this, "Name", 30, label_y(1))
        , name_box(*this, 225, row_y(1), 300)
        , notes(*this, 2)
    {
    }
    Label label;
    TextBox name_box;
    NoteGroup notes;
};

class TestCaptions : public ScreenCaptions {
public:
    std::string next_caption() const override { return "Application Input"; }
    std::string prior_caption() const override { return "Back to nothing"; }
};

// The top interface of the test screen (id 1). Counts the windows it built; the last one built
// is kept by the test like the state manager's warehouse keeps it.
class TestScreen : public StateManagerInterface {
public:
    TestScreen(platform::Window& main, TestRecord& record, TestDetail& detail, int* windows_made = nullptr)
        : StateManagerInterface(main, record)
        , record_(&record)
        , detail_(&detail)
        , windows_made_(windows_made)
    {
        set_interface_id(1);
    }

    TestWindow* window() const { return window_terminal_as<TestWindow>(); }
    NameBridge* name_bridge = nullptr;
    NoteInterface* note_interface = nullptr;
    bool note_ready = true;

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override
    {
        if (windows_made_ != nullptr)
            ++*windows_made_;
        auto window = std::make_shared<TestWindow>(parent_window(), *this);
        if (state_manager() != nullptr)
            window->next_button()->set_text(next_caption());
        return window;
    }
    void make_bridges() override { name_bridge = &Bridge::make<NameBridge>(*this, window()->name_box, record_->name); }
    void make_child_interfaces() override
    {
        auto child = ChildInterface::make<NoteInterface>(window()->notes, *detail_, note_ready);
        note_interface = child.get();
        window_terminal()->add_interface(std::move(child));
    }

private:
    TestRecord* record_;
    TestDetail* detail_;
    int* windows_made_;
};

}  // namespace korvande::testing
