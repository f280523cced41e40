#pragma once
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/records/customer.h"
#include "platform/command.h"
#include "sizing/application/sizing.h"
#include "ui/controls/text_box.h"
#include "ui/bridges/state_manager_interface.h"
#include "ui/shell/screen_view_factory.h"
#include "ui/shell/zavo_data_window.h"

namespace korvande::test_support {

inline constexpr std::array<const char*, 5> test_screen_titles
    = {"Customer Information", "Application Input", "Meter Type", "Order Code Buildup", "Calibration Info"};

// A screen window with its buttons, labelled as the real screens label them, and one text box
// bound to the customer's name as a bridge binds it: it shows the name, and stores a different
// text when it loses the focus.
class TestScreenWindow : public ZavoDataWindow {
public:
    TestScreenWindow(platform::Window& parent, StateManagerInterface& owner, int index)
        : ZavoDataWindow(
            parent, &owner, test_screen_titles.at(static_cast<std::size_t>(index - 1)), index == 1, index == 5)
        , name_box_(*this, 200, row_y(1), 300)
        , store_name_([this](platform::Window*) {
            BusinessString& name = SizingSpecification::customer().customer_name();
            if (name_box_.text() != name.text())
                name.set_text(name_box_.text());
        })
        , show_name_(name_box_)
    {
        if (back_button() != nullptr)
            back_button()->set_text(owner.prior_caption());
        if (next_button() != nullptr)
            next_button()->set_text(owner.next_caption());
        name_box_.put_command(platform::WM_KILLFOCUS, store_name_);
        show_name_.register_with(SizingSpecification::customer().customer_name());
        show_name_.on_notification();
    }

    TextBox& name_box() { return name_box_; }

private:
    struct ShowName : Notifiable {
        explicit ShowName(TextBox& box)
            : box_(box)
        {
        }
        void on_notification() override { box_.set_text(SizingSpecification::customer().customer_name().text()); }
        TextBox& box_;
    };

    TextBox name_box_;
    platform::FunctionCommand store_name_;
    ShowName show_name_;
};

// A screen's view: its window only, no bridges.
class TestScreen : public StateManagerInterface {
public:
    TestScreen(platform::Window& main_window, SizingSpecification& sizing, int index)
        : StateManagerInterface(main_window, sizing)
        , index_(index)
    {
        set_interface_id(index);
    }

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override
    {
        return std::make_shared<TestScreenWindow>(parent_window(), *this, index_);
    }

private:
    int index_;
};

// The five screens as small test screens. Records the index of every view it makes;
// a screen can be told to fail while it is made, as a screen whose construction throws.
class TestScreens : public ScreenViewFactory {
public:
    std::shared_ptr<StateManagerInterface> make_screen_view(
        int index, platform::Window& main_window, SizingSpecification& sizing) override
    {
        made.push_back(index);
        if (index == failing_screen)
            throw std::runtime_error(failure_text);
        return std::make_shared<TestScreen>(main_window, sizing, index);
    }

    // The indexes of the views made, in order.
    std::vector<int> made;
    int failing_screen = 0;
    std::string failure_text = "screen failed";
};

}  // namespace korvande::test_support
