#include "platform/fltk/message_text.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "platform/fltk/visible_text.h"

namespace platform::fltk {

std::vector<std::string> MessageText::lines_for(std::string_view utf8, int width)
{
    fl_font(text_font, text_size);
    return wrap_lines(utf8, width);
}

int MessageText::width_of(const std::vector<std::string>& lines)
{
    fl_font(text_font, text_size);
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, text_advance(line));
    return static_cast<int>(std::ceil(widest));
}

int MessageText::height_of(const std::vector<std::string>& lines)
{
    fl_font(text_font, text_size);
    return static_cast<int>(lines.size()) * fl_height();
}

MessageText::MessageText(int x, int y, int width, int height, std::string_view utf8)
    : Fl_Widget(x, y, width, height)
    , lines_(lines_for(utf8, width))
{
    box(FL_NO_BOX);
    clear_visible_focus();
    // The whole text stays the widget's label, for what reads a box's texts; draw() shows it.
    copy_label(std::string(utf8).c_str());
    labeltype(FL_NO_LABEL);
    align(FL_ALIGN_INSIDE);
}

void MessageText::draw()
{
    fl_push_clip(x(), y(), w(), h());
    fl_font(text_font, text_size);
    fl_color(FL_FOREGROUND_COLOR);
    int baseline = y() + fl_height() - fl_descent();
    for (const std::string& line : lines_) {
        if (baseline - fl_height() >= y() + h())
            break;
        draw_visible_text(line, x(), baseline);
        baseline += fl_height();
    }
    fl_pop_clip();
}

}  // namespace platform::fltk
