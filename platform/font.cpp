/*
 * Makes the device's default font and pen once, on first use, and returns those same objects ever
 * after.
 */
#include "platform/font.h"

namespace platform {

const Font& Font::system_font()
{
    static const Font font(LogFont{16, 0, FW_BOLD, false, false, ANSI_CHARSET, "System"});
    return font;
}

const Pen& Pen::black_pen()
{
    static const Pen pen(PS_SOLID, 1, Colour{0, 0, 0});
    return pen;
}

}  // namespace platform
