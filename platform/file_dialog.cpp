#include "platform/file_dialog.h"

#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

bool FileDialog::show(Window* owner)
{
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    WindowSystem& system = window_system();
    // Without a title of its own the dialog is titled as the native dialogs are.
    const std::string title = !title_.empty() ? title_ : kind_ == Kind::open ? "Open" : "Save As";
    FileDialogRequest request{kind_, owner, title, filters_, default_extension_, initial_directory_, file_title()};
    std::optional<std::string> answer;
    system.run_modal(owner, [&] { answer = system.backend().file_dialog(request); });
    selected_ = answer.has_value() && !answer->empty() && answer->back() != '/';
    if (!selected_)
        return false;
    path_ = *answer;
    if (!default_extension_.empty() && file_title().find('.') == std::string::npos)
        path_ += "." + default_extension_;
    initial_directory_ = path_.substr(0, static_cast<std::size_t>(file_name_offset()));
    return true;
}

int FileDialog::file_name_offset() const
{
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? 0 : static_cast<int>(slash + 1);
}

std::string FileDialog::file_title() const { return path_.substr(static_cast<std::size_t>(file_name_offset())); }

}  // namespace platform
