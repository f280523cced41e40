#pragma once
#include <memory>

#include "platform/device_context.h"

namespace platform {

class Window;

// The print dialog: modal; when the user confirms, it hands out a device context on the chosen
// printer.
class PrintDialog {
public:
    bool show(Window* owner);
    bool selected() const { return dc_ != nullptr; }
    PrinterDc* dc() const { return dc_.get(); }
    std::unique_ptr<PrinterDc> take_dc() { return std::move(dc_); }

private:
    std::unique_ptr<PrinterDc> dc_;
};

}  // namespace platform
