#include "platform/fltk/visible_text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace platform::fltk {

namespace {

// The advances of the characters of the current font, kept per font: a long text asks for the
// same few characters over and over.
class Advances {
public:
    Advances()
    {
        static std::map<std::pair<Fl_Font, Fl_Fontsize>, std::unordered_map<unsigned, double>> fonts;
        widths_ = &fonts[{fl_font(), fl_size()}];
    }

    // The advance of the character at p, and where the next one starts.
    double next(const char*& p, const char* end)
    {
        int length = 0;
        const unsigned character = fl_utf8decode(p, end, &length);
        p += std::max(1, length);
        const auto [it, added] = widths_->try_emplace(character, 0.0);
        if (added)
            it->second = fl_width(character);
        return it->second;
    }

private:
    std::unordered_map<unsigned, double>* widths_;
};

// The columns of the current clip on the line of text at the baseline; empty when none.
std::pair<int, int> clip_columns(int baseline)
{
    // Wide enough for any window, narrow enough for the X server's 16-bit rectangles.
    constexpr int reach = 16000;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    fl_clip_box(-reach, baseline - fl_height(), 2 * reach, fl_height() + fl_descent(), x, y, w, h);
    return {x, x + std::max(0, w)};
}

}  // namespace

void draw_visible_text(std::string_view utf8, int x, int baseline)
{
    const auto [left, right] = clip_columns(baseline);
    if (left >= right || utf8.empty())
        return;
    Advances advances;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    // Characters that end left of the clip are passed over...
    const char* first = p;
    double at = x;
    while (p < end) {
        const double w = advances.next(p, end);
        if (at + w > left)
            break;
        at += w;
        first = p;
    }
    // ...and those that start right of it are not drawn.
    p = first;
    double next = at;
    while (p < end && next < right)
        next += advances.next(p, end);
    if (p > first)
        fl_draw(first, static_cast<int>(p - first), static_cast<int>(std::lround(at)), baseline);
}

double text_advance(std::string_view utf8)
{
    Advances advances;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    double width = 0;
    while (p < end)
        width += advances.next(p, end);
    return width;
}

}  // namespace platform::fltk
