/*
 * Measures text as the window system's measuring surface does, and answers capabilities from the
 * sheet's size in whole pixels at the page's resolution.
 */
#include "platform/sheet_surface.h"

#include "platform/window_system.h"

namespace platform {

TextMetric SheetSurface::text_metrics(const LogFont& font) const
{
    return window_system().backend().measuring_surface().text_metrics(font);
}

int SheetSurface::text_width(const LogFont& font, std::string_view text) const
{
    return window_system().backend().measuring_surface().text_width(font, text);
}

int SheetSurface::capability(int index) const
{
    const int ppi = page_.pixels_per_inch;
    return device_capability(index, whole_pixels(page_.paper.width, ppi), whole_pixels(page_.paper.height, ppi), ppi);
}

}  // namespace platform
