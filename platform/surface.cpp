/*
 * Works out where a drawn line stops, and device capabilities from a pixel size and resolution.
 */
#include "platform/surface.h"

#include "platform/win32_constants.h"

namespace platform {

Point line_end(Point from, Point to)
{
    // Each coordinate steps one pixel back towards from: (0,0) to (5,0) ends at (4,0).
    auto step = [](int a, int b) { return b > a ? b - 1 : (b < a ? b + 1 : b); };
    return {step(from.x, to.x), step(from.y, to.y)};
}

int device_capability(int index, int width, int height, int pixels_per_inch)
{
    switch (index) {
    case HORZRES:
        return width;
    case VERTRES:
        return height;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return pixels_per_inch;
    case HORZSIZE:
        // Millimetres, truncated: 960 pixels at 96 to the inch give 254.
        return width * 254 / (10 * pixels_per_inch);
    case VERTSIZE:
        return height * 254 / (10 * pixels_per_inch);
    default:
        return 0;
    }
}

}  // namespace platform
