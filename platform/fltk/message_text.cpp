#include "platform/fltk/message_text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "platform/fltk/visible_text.h"

namespace platform::fltk {

// The lines themselves, as high as they all are; the scroll moves them under its clip.
class MessageText::Lines : public Fl_Widget {
public:
    Lines(int x, int y, int width, const std::vector<std::string>& lines)
        : Fl_Widget(x, y, width, MessageText::height_of(lines))
        , lines_(lines)
    {
        box(FL_NO_BOX);
        clear_visible_focus();
    }

protected:
    // Only the lines that reach into the clip are drawn: a text of any length costs what shows.
    void draw() override
    {
        fl_push_clip(x(), y(), w(), h());
        fl_font(text_font, text_size);
        fl_color(FL_FOREGROUND_COLOR);
        int clip_x = 0;
        int clip_y = 0;
        int clip_w = 0;
        int clip_h = 0;
        fl_clip_box(x(), y(), w(), h(), clip_x, clip_y, clip_w, clip_h);
        const int line_height = fl_height();
        const auto first = static_cast<std::size_t>(std::max(0, (clip_y - y()) / line_height));
        const std::size_t end
            = std::min(lines_.size(), static_cast<std::size_t>(std::max(0, (clip_y + clip_h - y()) / line_height + 1)));
        for (std::size_t i = first; i < end; ++i)
            draw_visible_text(lines_[i], x(), y() + static_cast<int>(i + 1) * line_height - fl_descent());
        fl_pop_clip();
    }

private:
    const std::vector<std::string>& lines_;
};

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
    : Fl_Scroll(x, y, width, height)
    , lines_(lines_for(utf8, width))
{
    if (height_of(lines_) > height) {
        scrolls_ = true;
        lines_ = lines_for(utf8, width - scroll_bar_width);
    }
    box(FL_NO_BOX);
    type(VERTICAL);
    scrollbar_size(scroll_bar_width);
    clear_visible_focus();
    shown_ = new Lines(x, y, lines_width(), lines_);
    end();
    // The whole text stays the widget's label, for what reads a box's texts; the lines show it.
    copy_label(std::string(utf8).c_str());
    labeltype(FL_NO_LABEL);
    align(FL_ALIGN_INSIDE);
}

int MessageText::handle(int event)
{
    // The wheel turns the text wherever the pointer is over it.
    if (event == FL_MOUSEWHEEL && scrolls_)
        return scrollbar.handle(event);
    return Fl_Scroll::handle(event);
}

int MessageText::lines_width() const { return scrolls_ ? w() - scroll_bar_width : w(); }

std::pair<std::size_t, std::size_t> MessageText::lines_shown() const
{
    fl_font(text_font, text_size);
    const int line_height = fl_height();
    const int top = y() - shown_->y();
    const auto first = static_cast<std::size_t>((top + line_height - 1) / line_height);
    const auto end = static_cast<std::size_t>((top + h()) / line_height);
    return {std::min(first, lines_.size()), std::min(end, lines_.size())};
}

}  // namespace platform::fltk
