#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/korvande_file.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/customer.h"
#include "foundation/records/sales_rep.h"
#include "foundation/records/package_info.h"
#include "support/temporary_directory.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/paper.h"
#include "platform/win32_constants.h"
#include "platform/window_system.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/order_code/zavo_order.h"
#include "platform/headless_fixture.h"
#include "ui/shell/korvande_application.h"
#include "ui/shell/korvande_main_window.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"
#include "ui/shell/test_screens.h"

namespace korvande::test_support {

inline std::string source_data_file(const std::string& name)
{
    std::ifstream in(std::string(KORVANDE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The printer of a print to a file: A4's whole points, on the A4 sheet.
inline constexpr platform::headless::RecordingSurface::Capabilities a4_in_points{
    platform::whole_pixels(platform::print_paper.width, 72), platform::whole_pixels(platform::print_paper.height, 72),
    72, 72, 210, 297, platform::print_paper};

// The program's own report, for StartupOptions::make_report: the Report menu previews, prints and
// saves it.
inline std::unique_ptr<ReportCommands> report_preview_of(KorvandeApplication& application)
{
    return std::make_unique<ReportPreview>(application);
}

// The test file with its first address line replaced by that many words ("Wort1 Wort2 ..."), none
// for an empty line.
inline std::string test_file_with_address_words(int words)
{
    std::string file = source_data_file(KorvandeApplication::test_file_name);
    std::string address = "ADDRESS1,";
    for (int i = 1; i <= words; ++i)
        address += "Wort" + std::to_string(i) + " ";
    const std::size_t at = file.find("ADDRESS1,");
    file.replace(at, file.find('\r', at) - at, address);
    return file;
}

// Types line ends into the report preview's text as a user does, in the first part of the report:
// a click in the text, Ctrl+Home, Down 30 times, Home, then Return that many times.
inline void type_line_ends_in_report(platform::Window& edit, int count)
{
    namespace driver = platform::headless::driver;
    driver::click(edit, {10, 10});
    driver::press_with_control(platform::VK_HOME);
    for (int i = 0; i < 30; ++i)
        driver::down();
    driver::press(platform::VK_HOME);
    for (int i = 0; i < count; ++i)
        driver::enter();
}

// The whole program under the test backend, started from a working directory of the test's own
// that holds the program's data files (CONFIG.TXT "PACKAGE: In-House", default.siz, the logo and
// the test file); the build's data directory is replaced by an empty one. A test queues what the
// user does, step by step, and then runs the program: each step runs inside the message loop, as
// the input of a user.
class ShellTest : public platform::testing::HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        reset_shared_state();
        write_data_file("CONFIG.TXT", "PACKAGE: In-House\r\n");
        write_data_file("default.siz", source_data_file("default.siz"));
        write_data_file("zavologo.bmp", source_data_file("zavologo.bmp"));
        write_data_file(KorvandeApplication::test_file_name, source_data_file(KorvandeApplication::test_file_name));
        options.working_directory = working.path().string();
        options.default_data_directory = fallback.path().string();
        options.screens = &screens;
    }

    void TearDown() override
    {
        // The steps that must not run stay queued; any other step left was skipped.
        platform::headless::HeadlessBackend* headless = platform::testing::installed_headless_backend();
        if (headless != nullptr && headless->pending_input() == never_run_steps_)
            headless->discard_input();
        HeadlessTest::TearDown();
        starter_.reset();
        reset_shared_state();
    }

    static void reset_shared_state()
    {
        SizingSpecification::reset_parts_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
        PackageInfo::shared_package().reset_for_testing();
        SizingModifiedFlag::clear();
    }

    void write_data_file(const std::string& name, const std::string& bytes) { working.write(name, bytes); }
    void remove_data_file(const std::string& name) { std::filesystem::remove(working.path() / name); }

    // Something the user does, in the message loop (of the backend installed now).
    void then(std::function<void()> step)
    {
        dynamic_cast<platform::headless::HeadlessBackend&>(platform::window_system().backend())
            .queue_input(std::move(step));
    }
    // A step that must not run: the program is to end before it (it fails the test if it runs).
    void then_never(std::string why)
    {
        then([why] { ADD_FAILURE() << why; });
        ++never_run_steps_;
    }
    // Starts the program; it runs until the main window is destroyed or the queued input is used up.
    int run()
    {
        starter_ = std::make_unique<ZavoStarter>(options, [this] { return now; });
        return starter_->make();
    }

    ZavoStarter& starter() { return *starter_; }
    KorvandeApplication& application() { return *starter_->first_application(); }
    KorvandeMainWindow& main_window() { return *starter_->once_per_run().main_window; }
    KorvandeStateManager& state_manager() { return *application().state_manager(); }
    KorvandeFile& sizing_file() { return application().sizing_file(); }
    bool menu(int id) { return platform::headless::driver::choose_menu(main_window(), id); }
    // A menu command that may ask to save the sizing first: the answer is no.
    void menu_discarding(int id)
    {
        if (SizingModifiedFlag::is_raised())
            backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(id)) << id;
    }

    // The shown screen windows' titles, front first.
    std::vector<std::string> shown_screens() const
    {
        std::vector<std::string> titles;
        for (platform::Window* w : platform::window_system().z_order()) {
            if (w->is_shown() && dynamic_cast<ZavoDataWindow*>(w) != nullptr)
                titles.push_back(w->text());
        }
        return titles;
    }
    // The front screen window's title; empty when no screen is shown.
    std::string front_screen() const
    {
        const std::vector<std::string> titles = shown_screens();
        return titles.empty() ? std::string() : titles.front();
    }

    std::vector<std::string> error_descriptions() const
    {
        std::vector<std::string> found;
        for (const ErrorLogEntry& entry : ErrorLogEntry::shared_error_log().entries())
            found.push_back(entry.description());
        return found;
    }

    // Which items of the Window menu are enabled, top first.
    std::vector<bool> window_menu()
    {
        std::vector<bool> enabled;
        platform::Menu* items = main_window().menu()->popup_menu(menu_option_constants::window_menu_position);
        for (int i = 0; i < items->count(); ++i)
            enabled.push_back(items->is_item_enabled(i));
        return enabled;
    }

    std::vector<std::string> box_texts()
    {
        std::vector<std::string> texts;
        for (const auto& box : backend().message_boxes())
            texts.push_back(box.text);
        return texts;
    }

    Customer& customer() { return SizingSpecification::customer(); }

    TemporaryDirectory working;
    TemporaryDirectory fallback;
    TestScreens screens;
    StartupOptions options;
    std::chrono::steady_clock::time_point now{};

private:
    std::unique_ptr<ZavoStarter> starter_;
    std::size_t never_run_steps_ = 0;
};

}  // namespace korvande::test_support
