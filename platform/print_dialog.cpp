#include "platform/print_dialog.h"

#include <filesystem>

#include "platform/file_dialog.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

bool PrintDialog::show(Window* owner)
{
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    dc_.reset();
    WindowSystem& system = window_system();
    const PrintSetup last = system.kept_print_setup().value_or(PrintSetup{});
    const std::filesystem::path last_file(last.file);

    // The folder given, else that of the last file printed, else the working directory; whichever
    // of them is no folder now gives way to the working directory.
    std::string start = initial_directory_;
    if (start.empty() && !last.file.empty())
        start = last_file.parent_path().string();
    const std::string folder = starting_folder(start);
    std::string name = initial_file_name_;
    if (name.empty())
        name = last.file.empty() ? default_file_name : last_file.filename().string();
    PrintDialogRequest request{owner, last, system.kept_print_setup().has_value()};
    request.setup.file = resolve_typed_path(folder, name);

    for (;;) {
        std::optional<PrintSetup> chosen;
        system.run_modal(owner, [&] { chosen = system.backend().print_dialog(request); });
        if (!chosen)
            return false;
        request.destination_chosen = true;
        // A printer chosen leaves the file proposed as it was, for the next dialog.
        if (!chosen->to_file()) {
            chosen->file = request.setup.file;
            request.setup = *chosen;
            break;
        }
        const FileDialogStep step = print_file_step(folder, chosen->file, title, default_extension);
        if (step.kind == FileDialogStep::Kind::stay) {
            chosen->file = request.setup.file;
            request.setup = *chosen;
            continue;
        }
        chosen->file = step.path;
        request.setup = *chosen;
        if (step.kind == FileDialogStep::Kind::ask_replace && !confirm_replace(owner, step.path, title))
            continue;
        break;
    }
    setup_ = request.setup;
    dc_ = std::make_unique<PrinterDc>(system.backend().printer(setup_));
    return true;
}

void PrintDialog::job_done()
{
    // The choice is proposed by the next dialog only once its job went through.
    if (dc_ != nullptr && dc_->ended())
        window_system().kept_print_setup() = setup_;
}

}  // namespace platform
