#pragma once
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/window.h"

namespace korvande {

// What the boxes ask of the application object: its main window, made on the first request.
// The application implements it and binds itself with PluvMessageBox::set_application.
class MainWindowHolder {
public:
    virtual ~MainWindowHolder() = default;
    virtual platform::Window& main_window() = 0;
};

// The program's modal message boxes: every box is application-modal, with its buttons in English
// (United States). Make a box object for each message; message_box_result is the button pressed.
// The kinds (show_information, show_warning, show_question, show_error with an owner) come from
// the platform's box.
class PluvMessageBox : public platform::MessageBox {
public:
    PluvMessageBox();

    // The application the boxes ask for the main window. Not owned; a restarted application binds
    // itself in place of the first, and an application going away unbinds itself (null).
    static void set_application(MainWindowHolder* application);
    static MainWindowHolder* application();

    // The main window, the owner of the boxes shown over it; null while there is no application or
    // its window no longer exists. A missing window is never remembered: the next box asks again.
    static platform::Window* shared_parent_window();
    // The window the user is working in: the shown top-level window that holds the keyboard focus
    // (a screen, the report preview), else the main window as shared_parent_window gives it.
    static platform::Window* active_window();

    int message_box_result() const { return result(); }

    using platform::MessageBox::show_information;
    // An information box (OK) over the main window.
    int show_information(std::string_view text, std::string_view title);
    // An error box over the active window that tells of a file that could not be read, saved or
    // made (FileError's text), titled "File Error".
    int show_file_failure(std::string_view text);
    // An error box over the active window that tells of a printer that did not take a job (the
    // same text as a file's, the printer's name in place of a path), titled "Print Error".
    int show_print_failure(std::string_view text);
    static constexpr std::string_view print_failure_title = "Print Error";
    // A file failure's text as a box shows it, in the program's 8-bit text.
    static std::string file_failure_for_display(std::string_view text);
};

// The warning of the numeric value bridges, over the window of the refused box.
class PluvNumericValueMessage : public PluvMessageBox {
public:
    static constexpr std::string_view text = "Please enter the numeric value again.";
    static constexpr std::string_view title = "Field Validation";

    int show(platform::Window* window);
};

// The warning of the work-order number and calibration-constant checks, over the window given.
class ZavoOrderNumberMessageBox : public PluvMessageBox {
public:
    static constexpr std::string_view title = "Invalid input...";

    int show(platform::Window* window, std::string_view text);
};

}  // namespace korvande
