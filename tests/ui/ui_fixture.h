#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/frame_window.h"
#include "platform/headless_fixture.h"
#include "platform/window_system.h"
#include "ui/shell/pluv_message_box.h"
#include "ui/shell/pluv_popup_window.h"

namespace korvande::testing {

namespace driver = platform::headless::driver;

// A fresh headless backend (1024 by 768 screen, caption and menu bar 20 pixels each) and a shown
// main window at the program's start place, 800 by 600.
class UiTest : public platform::testing::HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        PluvPopupWindow::reset_geometry_for_testing();
        PluvMessageBox::set_application(nullptr);
        main = std::make_unique<platform::FrameWindow>("ZAVO Sizing Program", 112, 84, 800, 600);
        main->show();
    }
    void TearDown() override
    {
        PluvMessageBox::set_application(nullptr);
        HeadlessTest::TearDown();
    }

    platform::Window* focus() const { return platform::window_system().focus(); }

    std::unique_ptr<platform::FrameWindow> main;
};

}  // namespace korvande::testing
