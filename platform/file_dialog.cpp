#include "platform/file_dialog.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

std::string home_folder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string resolve_typed_path(std::string_view folder, std::string_view typed)
{
    std::string path(typed);
    const std::string home = typed == "~" || typed.starts_with("~/") ? home_folder() : std::string();
    if (!home.empty()) {
        // "~" stays a name when no home folder is known.
        path = home + "/" + std::string(typed.substr(1));
    } else if (!typed.starts_with('/')) {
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

// Anything at the path, a link that leads nowhere included: a file written there replaces it.
bool occupied(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0;
}

// The folder a path's file would stand in, ending with "/"; a path ending with "/" is one.
std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

MessageBoxRequest refusal(std::string text, std::string_view title)
{
    MessageBoxRequest box;
    box.text = std::move(text);
    box.title = std::string(title);
    box.style = MB_OK | MB_ICONEXCLAMATION;
    return box;
}

MessageBoxRequest missing_folder(std::string_view typed, std::string_view title)
{
    return refusal(file_name_for_display(typed) + "\nThe folder does not exist.", title);
}

FileDialogStep open_step(const FileDialogRequest& request, const std::string& path, std::string_view typed)
{
    using Kind = FileDialogStep::Kind;
    if (is_folder(path))
        return {Kind::enter_folder, path, {}};
    if (path.ends_with('/'))
        return {Kind::refuse, path, missing_folder(typed, request.title)};
    if (exists(path))
        return {Kind::take, path, {}};
    const std::string with_extension = with_default_extension(path, request.default_extension);
    if (exists(with_extension) && !is_folder(with_extension))
        return {Kind::take, with_extension, {}};
    return {Kind::refuse, path,
        refusal(file_name_for_display(typed) + "\nFile not found.\nCheck the file name and try again.", request.title)};
}

// Save As and the print dialog: a file is written at the path.
FileDialogStep write_step(
    bool print, const std::string& path, std::string_view typed, std::string_view title, std::string_view extension)
{
    using Kind = FileDialogStep::Kind;
    const std::string target = is_folder(path) ? path : with_default_extension(path, extension);
    const bool folder = is_folder(target);
    if (folder || !is_folder(folder_of(target))) {
        // Where the two part: Save As shows a folder typed and refuses a file in a folder that is
        // not there; the print dialog shows no folder, so it takes the path, and the print fails
        // with the system's reason ("Is a directory" for a folder, whether typed with its final "/"
        // or without).
        if (print) {
            std::string taken = target;
            while (folder && taken.size() > 1 && taken.ends_with('/'))
                taken.pop_back();
            return {Kind::take, taken, {}};
        }
        if (folder)
            return {Kind::enter_folder, target, {}};
        return {Kind::refuse, target, missing_folder(typed, title)};
    }
    if (occupied(target))
        return {Kind::ask_replace, target, replace_question(target, title)};
    return {Kind::take, target, {}};
}

}  // namespace

std::string starting_folder(std::string_view initial_directory)
{
    std::error_code error;
    const std::string working = std::filesystem::current_path(error).string();
    const std::string start(initial_directory);
    std::string folder = resolve_typed_path(working, !start.empty() && is_folder(start) ? start : working);
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string starting_folder(const FileDialogRequest& request) { return starting_folder(request.initial_directory); }

FileDialogStep file_dialog_step(const FileDialogRequest& request, std::string_view folder, std::string_view typed)
{
    if (typed.empty())
        return {};
    const std::string path = resolve_typed_path(folder, typed);
    if (request.kind == FileDialogRequest::Kind::open)
        return open_step(request, path, typed);
    return write_step(false, path, typed, request.title, request.default_extension);
}

FileDialogStep print_file_step(
    std::string_view folder, std::string_view typed, std::string_view dialog_title, std::string_view extension)
{
    if (typed.empty())
        return {};
    return write_step(true, resolve_typed_path(folder, typed), typed, dialog_title, extension);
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
