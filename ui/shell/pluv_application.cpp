/*
 * Binds the application to the shared message box and the shared error log.
 * initialize_shared_objects must run before either is used: it binds the box first, so that asking
 * for the shared parent then makes the main window.
 */
#include "ui/shell/pluv_application.h"

#include "platform/win32_constants.h"

namespace korvande {

PluvApplication::PluvApplication() { set_language(platform::LANG_ENGLISH, platform::SUBLANG_ENGLISH_US); }

PluvApplication::~PluvApplication()
{
    // Unbinds only while still bound to this object, since a later application may have bound
    // itself in its place.
    if (PluvMessageBox::application() == this)
        PluvMessageBox::set_application(nullptr);
    if (error_log_ != nullptr && error_log_->callback_reference() == this)
        error_log_->set_callback_reference(nullptr);
}

void PluvApplication::initialize_shared_objects()
{
    set_language(platform::LANG_ENGLISH, platform::SUBLANG_ENGLISH_US);
    PluvMessageBox::set_application(this);
    // Asking for the shared parent makes the main window, and with it the menu, on the first start.
    if (PluvMessageBox::shared_parent_window() != &main_window()) {
        // The box still gets an owner here: main_window() is called directly, not through the
        // shared box.
        show_error(&main_window(), "Error initializing shared message box.", "Initialization Error");
    }
    error_log_ = &ErrorLogEntry::shared_error_log();
    // The callback is set before the log is configured, so the log refers to this object from then
    // on.
    error_log_->set_callback_reference(this);
    configure_error_log();
}

void PluvApplication::configure_error_log()
{
    error_log_->set_comparison_by_date();
    error_log_->permit_duplicates();
}

void PluvApplication::show_information(std::string_view text, std::string_view title)
{
    PluvMessageBox box;
    box.show_information(text, title);
}

void PluvApplication::show_warning_box(const std::string& text, const std::string& caption)
{
    show_warning(existing_main_window(), text, caption);
}

}  // namespace korvande
