#pragma once
#include "platform/device_context.h"
#include "ui/shell/pluv_text_line_window.h"

namespace korvande {

// The text-line surface on a printer: the lines go to the printer's device context.
class PluvLinePrinter : public PluvTextLineWindow {
public:
    explicit PluvLinePrinter(platform::PrinterDc& printer)
        : current_dc_(printer)
    {
    }

    platform::DeviceContext* drawing_dc() override { return &current_dc_; }
    platform::PrinterDc& current_dc() { return current_dc_; }

private:
    platform::PrinterDc& current_dc_;
};

}  // namespace korvande
