#pragma once
#include "platform/paper.h"
#include "platform/surface.h"

namespace platform {

// A sheet of paper as a device that text is laid out on but never drawn on, to know where its
// pages break: its printable area is the sheet's whole pixels at the page's resolution, as a print
// to a file has it, and its pages' text areas are measured on the sheet, as a print's are. Text is measured as the
// window system's measuring device measures it (the rich-text layout measures with the font files and asks the device
// only for its resolution); what is drawn on it goes nowhere.
class SheetSurface final : public Surface {
public:
    explicit SheetSurface(const PageSetup& page)
        : page_(page)
    {
    }

    const PageSetup& page() const { return page_; }

    TextMetric text_metrics(const LogFont& font) const override;
    int text_width(const LogFont& font, std::string_view text) const override;
    int capability(int index) const override;
    std::optional<PaperSize> sheet() const override { return page_.paper; }

    void draw_text(Point, std::string_view, const LogFont&) override { }
    void draw_line(Point, Point, const Pen&) override { }
    void draw_bitmap(Point, const Bitmap&) override { }

private:
    PageSetup page_;
};

}  // namespace platform
