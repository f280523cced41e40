#include "platform/file_dialog.h"

#include <filesystem>
#include <system_error>

#include "platform/message_box.h"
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

namespace {

bool is_folder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

MessageBoxRequest refusal(std::string text, const FileDialogRequest& request)
{
    MessageBoxRequest box;
    box.text = std::move(text);
    box.title = request.title;
    box.style = MB_OK | MB_ICONEXCLAMATION;
    return box;
}

}  // namespace

std::string starting_folder(const FileDialogRequest& request)
{
    std::error_code error;
    const std::string working = std::filesystem::current_path(error).string();
    const std::string& start = request.initial_directory;
    std::string folder = resolve_typed_path(working, !start.empty() && is_folder(start) ? start : working);
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

FileDialogStep file_dialog_step(const FileDialogRequest& request, std::string_view folder, std::string_view typed)
{
    if (typed.empty())
        return {};
    std::string path = resolve_typed_path(folder, typed);
    if (is_folder(path))
        return {FileDialogStep::Kind::enter_folder, path, {}};
    if (path.ends_with('/'))
        return {FileDialogStep::Kind::refuse, path,
            refusal(file_name_for_display(typed) + "\nThe folder does not exist.", request)};
    const std::string with_extension = with_default_extension(path, request.default_extension);
    if (request.kind == FileDialogRequest::Kind::save) {
        if (is_folder(with_extension))
            return {FileDialogStep::Kind::enter_folder, with_extension, {}};
        if (exists(with_extension))
            return {FileDialogStep::Kind::ask_replace, with_extension, replace_question(with_extension, request.title)};
        return {FileDialogStep::Kind::take, with_extension, {}};
    }
    if (exists(path))
        return {FileDialogStep::Kind::take, path, {}};
    if (exists(with_extension) && !is_folder(with_extension))
        return {FileDialogStep::Kind::take, with_extension, {}};
    return {FileDialogStep::Kind::refuse, path,
        refusal(file_name_for_display(typed) + "\nFile not found.\nCheck the file name and try again.", request)};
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

bool confirm_replace(Window* owner, std::string_view path, std::string_view dialog_title)
{
    const MessageBoxRequest question = replace_question(path, dialog_title);
    return MessageBox().show(owner, question.text, question.title, question.style) == IDYES;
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
    // The backend answers with the path file_dialog_step took: full, with its extension.
    selected_ = answer.has_value() && !answer->empty();
    if (!selected_)
        return false;
    path_ = *answer;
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
