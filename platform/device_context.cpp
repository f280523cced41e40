/*
 * Implements the device context over a Surface. The select calls swap stored pointers, and the
 * text calls measure with the selected font and apply the alignment and the viewport origin before
 * drawing. PrinterDc adds a document and page state machine on top. start_document must come
 * before any page; start_page ends an open page first. A failed page aborts the document, and
 * later pages answer false until the next start_document.
 */
#include "platform/device_context.h"

#include "platform/bitmap.h"
#include "platform/platform_error.h"
#include "platform/win32_constants.h"

namespace platform {

const Font* DeviceContext::select_font(const Font* font)
{
    const Font* previous = font_;
    font_ = font;
    return previous;
}

const Pen* DeviceContext::select_pen(const Pen* pen)
{
    const Pen* previous = pen_;
    pen_ = pen;
    return previous;
}

unsigned DeviceContext::set_text_align(unsigned align)
{
    const unsigned previous = text_align_;
    text_align_ = align;
    return previous;
}

Size DeviceContext::text_extent(std::string_view text) const
{
    const LogFont& lf = font().log_font();
    return {surface_->text_width(lf, text), surface_->text_metrics(lf).height};
}

void DeviceContext::text_out(int x, int y, std::string_view text)
{
    const Point at = aligned(x, y, text);
    // The default Colour{} goes through the plain draw_text call; any other colour uses the
    // coloured call.
    if (text_colour_ == Colour{}) {
        surface_->draw_text(at, text, font().log_font());
    } else {
        surface_->draw_coloured_text(at, text, font().log_font(), text_colour_);
    }
}

void DeviceContext::placed_text_out(int x, int y, std::string_view text, const std::vector<int>& offsets)
{
    surface_->draw_placed_text(aligned(x, y, text), text, font().log_font(), text_colour_, offsets);
}

Point DeviceContext::aligned(int x, int y, std::string_view text) const
{
    const LogFont& lf = font().log_font();
    const TextMetric tm = surface_->text_metrics(lf);
    const int width = surface_->text_width(lf, text);
    // TA_CENTER contains the TA_RIGHT bit, so it is tested as a whole mask first, and TA_BASELINE
    // contains TA_BOTTOM in the same way. For example, a 40-pixel text centred at x 100 starts at
    // 80.
    if ((text_align_ & TA_CENTER) == TA_CENTER) {
        x -= width / 2;
    } else if (text_align_ & TA_RIGHT) {
        x -= width;
    }
    if ((text_align_ & TA_BASELINE) == TA_BASELINE) {
        y -= tm.ascent;
    } else if (text_align_ & TA_BOTTOM) {
        y -= tm.height;
    }
    return to_device(x, y);
}

Colour DeviceContext::set_text_colour(Colour colour)
{
    const Colour previous = text_colour_;
    text_colour_ = colour;
    return previous;
}

void DeviceContext::fill_rect(const Rect& rect, Colour colour)
{
    const Point from = to_device(rect.left, rect.top);
    // Only the top-left corner is moved by the origin; the width and height are kept.
    surface_->fill_rect({from.x, from.y, from.x + rect.width(), from.y + rect.height()}, colour);
}

void DeviceContext::draw_text(std::string_view text, const Rect& rect, unsigned format)
{
    const LogFont& lf = font().log_font();
    const int line_height = surface_->text_metrics(lf).height;
    auto place = [&](std::string_view line, int y) {
        const int width = surface_->text_width(lf, line);
        int x = rect.left;
        if (format & DT_CENTER) {
            x = rect.left + (rect.width() - width) / 2;
        } else if (format & DT_RIGHT) {
            x = rect.right - width;
        }
        surface_->draw_text(to_device(x, y), line, lf);
    };
    if (format & DT_SINGLELINE) {
        int y = rect.top;
        if (format & DT_VCENTER) {
            y = rect.top + (rect.height() - line_height) / 2;
        } else if (format & DT_BOTTOM) {
            y = rect.bottom - line_height;
        }
        place(text, y);
        return;
    }
    int y = rect.top;
    std::size_t start = 0;
    // The <= draws an empty last line for text ending in '\n', and one empty line for empty text;
    // start = end + 1 then passes the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Lines ended by CR LF lose their '\r' before they are measured and drawn.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        place(line, y);
        y += line_height;
        start = end + 1;
    }
}

void DeviceContext::line_to(int x, int y)
{
    surface_->draw_line(to_device(position_.x, position_.y), to_device(x, y), pen());
    position_ = {x, y};
}

void DeviceContext::draw_bitmap(const Bitmap& bitmap, int x, int y) { surface_->draw_bitmap(to_device(x, y), bitmap); }

void DeviceContext::erase(const Rect& rect)
{
    // The origin is added here directly, just as to_device does.
    surface_->erase({rect.left + origin_.x, rect.top + origin_.y, rect.right + origin_.x, rect.bottom + origin_.y});
}

PrinterDc::PrinterDc(std::unique_ptr<Surface> printer)
    : DeviceContext(*printer)
    , printer_(std::move(printer))
{
}

PrinterDc::~PrinterDc()
{
    // A job left open (an exception while printing) is dropped: the device never finishes a
    // document that was not printed whole.
    if (in_document_) {
        try {
            abort_document();
        } catch (...) {
        }
    }
}

void PrinterDc::start_document(std::string_view name)
{
    if (in_document_)
        throw PlatformError("start_document: a document is already open");
    printer_->start_document(name);
    in_document_ = true;
    aborted_ = false;
    ended_ = false;
    page_number_ = 0;
}

bool PrinterDc::start_page()
{
    // This is checked before in_document_, because an abort clears in_document_: pages after a
    // failure answer false instead of throwing.
    if (aborted_)
        return false;
    if (!in_document_)
        throw PlatformError("start_page: no document is open");
    // An open page is ended first; if that fails, the document is already aborted.
    if (in_page_ && !end_page())
        return false;
    ++page_number_;
    if (!printer_->start_page()) {
        abort_document();
        return false;
    }
    in_page_ = true;
    return true;
}

bool PrinterDc::end_page()
{
    // With no page open, the answer is whether a document is open, so an end_page between pages
    // still succeeds.
    if (!in_page_)
        return in_document_;
    in_page_ = false;
    if (!printer_->end_page()) {
        abort_document();
        return false;
    }
    return true;
}

void PrinterDc::end_document()
{
    if (!in_document_)
        return;
    // A failing last page aborts the document, and this returns without ending it, leaving ended_
    // false.
    if (!end_page())
        return;
    printer_->end_document();
    in_document_ = false;
    ended_ = true;
}

void PrinterDc::abort_document()
{
    if (!in_document_)
        return;
    in_page_ = false;
    // The flags are cleared before the device call, so if the device throws, the context is
    // already closed and the destructor does not abort again.
    in_document_ = false;
    aborted_ = true;
    printer_->abort_document();
}

}  // namespace platform
