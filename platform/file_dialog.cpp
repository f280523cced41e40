#include "platform/file_dialog.h"

#include <filesystem>

#include "platform/text_encoding.h"
#include "platform/win32_constants.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

std::string resolve_typed_path(std::string_view folder, std::string_view typed)
{
    std::string path(typed);
    if (!typed.starts_with('/')) {
        path = std::string(folder);
        if (!path.empty() && !path.ends_with('/'))
            path += '/';
        path += typed;
    }
    // A folder typed with its final "/" keeps it ("a/b/.." gives "a/").
    return std::filesystem::path(path).lexically_normal().string();
}

std::string with_default_extension(std::string path, std::string_view extension)
{
    const std::size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    if (!extension.empty() && path.find('.', name) == std::string::npos && name < path.size()) {
        path += '.';
        path += extension;
    }
    return path;
}

MessageBoxRequest replace_question(std::string_view path, std::string_view dialog_title)
{
    MessageBoxRequest box;
    box.text = file_name_for_display(std::filesystem::path(path).filename().string())
        + " already exists.\nDo you want to replace it?";
    box.title = "Confirm " + std::string(dialog_title);
    box.style = MB_YESNO | MB_ICONEXCLAMATION;
    return box;
}

bool FileDialog::show(Window* owner)
{
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    WindowSystem& system = window_system();
    // Without a title of its own the dialog is titled as the native dialogs are.
    const std::string title = !title_.empty() ? title_ : kind_ == Kind::open ? "Open" : "Save As";
    FileDialogRequest request{
        kind_, owner, title, filters_, default_extension_, initial_directory_, initial_file_name_};
    std::optional<std::string> answer;
    system.run_modal(owner, [&] { answer = system.backend().file_dialog(request); });
    selected_ = answer.has_value() && !answer->empty() && answer->back() != '/';
    if (!selected_)
        return false;
    // A dialog answers with a full path; a name alone is taken from the folder the dialog opened in.
    std::string path = *answer;
    if (!path.starts_with('/') && !initial_directory_.empty())
        path = resolve_typed_path(initial_directory_, path);
    path_ = with_default_extension(std::move(path), default_extension_);
    initial_directory_ = path_.substr(0, static_cast<std::size_t>(file_name_offset()));
    initial_file_name_ = file_title();
    return true;
}

int FileDialog::file_name_offset() const
{
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? 0 : static_cast<int>(slash + 1);
}

std::string FileDialog::file_title() const { return path_.substr(static_cast<std::size_t>(file_name_offset())); }

}  // namespace platform
