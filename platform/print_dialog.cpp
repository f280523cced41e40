#include "platform/print_dialog.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/file_dialog.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

namespace {

std::string directory_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Something a print file would take the place of: anything there but a folder (a print into a
// folder fails, and says so).
bool replaceable_file_at(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool is_folder(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string working_directory()
{
    std::error_code error;
    const std::string path = std::filesystem::current_path(error).string();
    return error ? std::string("/") : path + "/";
}

}  // namespace

bool PrintDialog::show(Window* owner)
{
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    dc_.reset();
    WindowSystem& system = window_system();
    std::optional<PrintSetup>& kept = system.kept_print_setup();
    const PrintSetup last = kept.value_or(PrintSetup{});

    std::string directory = initial_directory_;
    std::string name = initial_file_name_;
    if (directory.empty())
        directory = last.file.empty() ? working_directory() : directory_of(last.file);
    if (name.empty())
        name = last.file.empty() ? default_file_name : name_of(last.file);
    PrintDialogRequest request{owner, last, kept.has_value()};
    request.setup.file = resolve_typed_path(directory, name);

    for (;;) {
        std::optional<PrintSetup> chosen;
        system.run_modal(owner, [&] { chosen = system.backend().print_dialog(request); });
        if (!chosen)
            return false;
        // A printer chosen leaves the file proposed as it was, for the next dialog.
        if (!chosen->to_file())
            chosen->file = request.setup.file;
        request.setup = *chosen;
        request.destination_chosen = true;
        if (chosen->to_file()) {
            // As a save dialog takes it: a name without an extension gets ".ps"; a folder stays a
            // folder (and the print into it fails, and says so).
            chosen->file = resolve_typed_path(directory, chosen->file);
            if (!is_folder(chosen->file))
                chosen->file = with_default_extension(chosen->file, default_extension);
            request.setup.file = chosen->file;
            if (replaceable_file_at(chosen->file)) {
                if (!confirm_replace(owner, chosen->file, title))
                    continue;
            }
        }
        break;
    }
    setup_ = request.setup;
    kept = setup_;
    dc_ = std::make_unique<PrinterDc>(system.backend().printer(setup_));
    return true;
}

}  // namespace platform
