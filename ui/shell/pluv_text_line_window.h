#pragma once
#include <string_view>

#include "platform/device_context.h"
#include "platform/font.h"

namespace korvande {

// A drawing surface of text lines and character columns, measured from the font selected in the
// device context when a drawing starts. The main window and the line printer are such surfaces;
// the same drawing routines then serve the screen and the printer.
class PluvTextLineWindow {
public:
    virtual ~PluvTextLineWindow() = default;

    // The device context the lines go to; null while there is none (outside a paint).
    virtual platform::DeviceContext* drawing_dc() = 0;
    // The same, which must be there (a program error otherwise).
    platform::DeviceContext& dc();

    // Line 1, and the metrics of the current font; the first drawing after set_text_size makes the
    // scroller.
    void start_display();
    // Left and top aligned at the column on the current line.
    void put_text(std::string_view text, int column);
    void new_line() { ++text_line_; }
    // The right edge of the widest text put since start_display, in pixels.
    int drawn_width() const { return drawn_width_; }

    // The size of the text, for scrolling.
    void set_text_size(int lines, int columns);
    void clear_text_size();

    const platform::TextMetric& text_metric() const { return text_metric_; }
    int text_line() const { return text_line_; }
    int number_of_lines() const { return number_of_lines_; }
    int number_of_columns() const { return number_of_columns_; }
    bool subsequent_display() const { return subsequent_display_; }

    int character_width() const { return text_metric_.average_char_width; }
    int line_height() const { return text_metric_.height + text_metric_.external_leading; }
    int column_x(int column) const { return character_width() * column; }
    int line_y() const { return text_line_ * line_height(); }
    int text_width() const { return number_of_columns_ * character_width(); }
    int text_height() const { return number_of_lines_ * line_height(); }

protected:
    // Scroll bars over the text's width and height; nothing here.
    virtual void make_scroller() { }
    virtual void remove_scroller() { }

private:
    platform::TextMetric text_metric_;
    int text_line_ = 1;
    int number_of_lines_ = 0;
    int number_of_columns_ = 0;
    int drawn_width_ = 0;
    bool subsequent_display_ = false;
};

}  // namespace korvande
