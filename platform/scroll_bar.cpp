/*
 * Turns a scroll request into the bar's new position: a line or page step from the current
 * position, or a jump to the thumb, top or bottom.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/win32_constants.h"

namespace platform {

std::optional<int> scroll_target(const ScrollBar& bar, int code, int thumb)
{
    int target = bar.position;
    switch (code) {
    case SB_LINEUP:
        target -= bar.line;
        break;
    case SB_LINEDOWN:
        target += bar.line;
        break;
    case SB_PAGEUP:
        target -= bar.page;
        break;
    case SB_PAGEDOWN:
        target += bar.page;
        break;
    case SB_THUMBPOSITION:
        target = thumb;
        break;
    case SB_TOP:
        target = bar.minimum;
        break;
    case SB_BOTTOM:
        target = bar.maximum;
        break;
    default:
        return std::nullopt;
    }
    // The upper bound is at least minimum, as std::clamp needs: minimum 5, maximum 2 and a page
    // down give 5.
    return std::clamp(target, bar.minimum, std::max(bar.minimum, bar.maximum));
}

}  // namespace platform
