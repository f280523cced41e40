#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace platform {

class Bitmap;

// Drawing on one device with the selected font and pen. Coordinates are logical: the viewport
// origin (moved by scrolling) is added before they reach the device.
class DeviceContext {
public:
    explicit DeviceContext(Surface& surface)
        : surface_(&surface)
    {
    }
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext() = default;

    // Select returns what was selected before, for restoring it; null means the default.
    const Font* select_font(const Font* font);
    const Pen* select_pen(const Pen* pen);
    const Font& font() const { return font_ ? *font_ : Font::system_font(); }
    const Pen& pen() const { return pen_ ? *pen_ : Pen::black_pen(); }
    unsigned set_text_align(unsigned align);
    unsigned text_align() const { return text_align_; }
    // The colour text_out draws in (black until set); returns the previous one.
    Colour set_text_colour(Colour colour);
    void set_viewport_origin(Point origin) { origin_ = origin; }
    Point viewport_origin() const { return origin_; }

    TextMetric text_metrics() const { return surface_->text_metrics(font().log_font()); }
    Size text_extent(std::string_view text) const;
    int device_caps(int index) const { return surface_->capability(index); }

    void text_out(int x, int y, std::string_view text);
    // The same for a text laid out by the caller: each character at its offset from x, one offset
    // a character (Surface::draw_placed_text).
    void placed_text_out(int x, int y, std::string_view text, const std::vector<int>& offsets);
    // DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/DT_BOTTOM with DT_SINGLELINE; without
    // DT_SINGLELINE the lines of the text go one below the other from the top.
    void draw_text(std::string_view text, const Rect& rect, unsigned format);
    void move_to(int x, int y) { position_ = {x, y}; }
    void line_to(int x, int y);
    void draw_bitmap(const Bitmap& bitmap, int x, int y);
    void erase(const Rect& rect);
    void fill_rect(const Rect& rect, Colour colour);

    Surface& surface() { return *surface_; }

private:
    Point to_device(int x, int y) const { return {x + origin_.x, y + origin_.y}; }
    // The device point of a text's cell, after the text alignment.
    Point aligned(int x, int y, std::string_view text) const;

    Surface* surface_;
    const Font* font_ = nullptr;
    const Pen* pen_ = nullptr;
    unsigned text_align_ = 0;
    Colour text_colour_;
    Point position_;
    Point origin_;
};

// A device context on a printer: documents and pages. The context owns its device.
//
// A page the device fails (start_page or end_page answers false) aborts the document: the job is
// dropped, not finished, and the later calls of that document do nothing. A document still open
// when the context goes (an exception while printing) is aborted too.
class PrinterDc : public DeviceContext {
public:
    explicit PrinterDc(std::unique_ptr<Surface> printer);
    ~PrinterDc() override;

    void start_document(std::string_view name);
    // Each answers whether the page went through; false also after the document was aborted.
    bool start_page();
    bool end_page();
    // Finishes the document (its last page ended first).
    void end_document();
    void abort_document();
    bool in_document() const { return in_document_; }
    bool in_page() const { return in_page_; }
    // The last document was aborted.
    bool aborted() const { return aborted_; }
    // The last document ended whole: its end went through the device.
    bool ended() const { return ended_; }
    // The number (from 1) of the page last started or tried in the document: the page a failure met.
    int page_number() const { return page_number_; }

private:
    std::unique_ptr<Surface> printer_;
    int page_number_ = 0;
    bool in_document_ = false;
    bool in_page_ = false;
    bool aborted_ = false;
    bool ended_ = false;
};

}  // namespace platform
