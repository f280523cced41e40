#include "platform/print_dialog.h"

#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

bool PrintDialog::show(Window* owner)
{
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    WindowSystem& system = window_system();
    std::unique_ptr<Surface> printer;
    system.run_modal(owner, [&] { printer = system.backend().print_dialog(PrintDialogRequest{owner}); });
    dc_ = printer ? std::make_unique<PrinterDc>(std::move(printer)) : nullptr;
    return selected();
}

}  // namespace platform
