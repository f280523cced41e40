/*
 * Provides the program's message boxes, all set to US English buttons. A single binding, set by
 * the application, supplies the main window as owner. Boxes that report a failure go over the
 * window holding the focus instead.
 */
#include "ui/shell/pluv_message_box.h"

#include "foundation/errors/file_error.h"
#include "platform/text_encoding.h"
#include "platform/window_system.h"

namespace korvande {

namespace {

MainWindowHolder*& shared_application()
{
    // A function-local static: one binding shared by every box, null until an application binds
    // itself.
    static MainWindowHolder* application = nullptr;
    return application;
}

}  // namespace

PluvMessageBox::PluvMessageBox() { set_language(platform::LANG_ENGLISH, platform::SUBLANG_ENGLISH_US); }

void PluvMessageBox::set_application(MainWindowHolder* application) { shared_application() = application; }

MainWindowHolder* PluvMessageBox::application() { return shared_application(); }

platform::Window* PluvMessageBox::shared_parent_window()
{
    MainWindowHolder* holder = shared_application();
    if (holder == nullptr)
        return nullptr;
    platform::Window& window = holder->main_window();
    // Checked on every call and never cached, so a window that was destroyed and made again is
    // found.
    return window.exists() ? &window : nullptr;
}

platform::Window* PluvMessageBox::active_window()
{
    if (platform::Window* focus = platform::window_system().focus()) {
        // The focus may be on a control, so its top-level window is used as the owner.
        platform::Window& top = focus->top_level();
        if (top.exists() && top.is_shown())
            return &top;
    }
    return shared_parent_window();
}

int PluvMessageBox::show_information(std::string_view text, std::string_view title)
{
    // Information goes over the main window, whatever window has the focus.
    return show_information(shared_parent_window(), text, title);
}

int PluvMessageBox::show_file_failure(std::string_view text)
{
    // Failures go over the window being worked in, so the box appears next to the action that
    // failed.
    return show_error(active_window(), file_failure_for_display(text), FileError::box_caption);
}

int PluvMessageBox::show_print_failure(std::string_view text)
{
    // Print failures use the same text conversion as file failures, only with another title.
    return show_error(active_window(), file_failure_for_display(text), print_failure_title);
}

std::string PluvMessageBox::file_failure_for_display(std::string_view text)
{
    // The file's path is the file system's bytes, the reason the system's text: both UTF-8.
    return platform::file_name_for_display(text);
}

int PluvNumericValueMessage::show(platform::Window* window) { return show_warning(window, text, title); }

int ZavoOrderNumberMessageBox::show(platform::Window* window, std::string_view text)
{
    return show_warning(window, text, title);
}

}  // namespace korvande
