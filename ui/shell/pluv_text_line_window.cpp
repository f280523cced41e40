/*
 * Places text on a grid of lines and character columns measured from the current font's metrics.
 * start_display must come before put_text, because it resets the line and the drawn width and
 * reads the metrics. A scroller is made at the first display after each set_text_size. dc() throws
 * when no device context is there.
 */
#include "ui/shell/pluv_text_line_window.h"

#include "foundation/errors/korvande_error.h"
#include "platform/win32_constants.h"

#include <algorithm>

namespace korvande {

platform::DeviceContext& PluvTextLineWindow::dc()
{
    platform::DeviceContext* context = drawing_dc();
    if (context == nullptr)
        throw KorvandeError("PluvTextLineWindow: drawing outside a paint");
    return *context;
}

void PluvTextLineWindow::start_display()
{
    text_line_ = 1;
    drawn_width_ = 0;
    text_metric_ = dc().text_metrics();
    if (!subsequent_display_) {
        make_scroller();
        subsequent_display_ = true;
    }
}

void PluvTextLineWindow::put_text(std::string_view text, int column)
{
    platform::DeviceContext& context = dc();
    context.set_text_align(platform::TA_LEFT | platform::TA_TOP);
    context.text_out(column_x(column), line_y(), text);
    // At column 10 with a character width of 8, the text starts at x = 80; a 40-pixel extent then
    // makes the width at least 120.
    drawn_width_ = std::max(drawn_width_, column_x(column) + context.text_extent(text).width);
}

void PluvTextLineWindow::set_text_size(int lines, int columns)
{
    number_of_lines_ = lines;
    number_of_columns_ = columns;
    subsequent_display_ = false;
}

void PluvTextLineWindow::clear_text_size()
{
    number_of_lines_ = 0;
    number_of_columns_ = 0;
    // subsequent_display_ is left as it is, so no scroller is made again until the next
    // set_text_size.
    remove_scroller();
}

}  // namespace korvande
