#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/font_metrics.h"
#include "platform/paper.h"
#include "platform/print_setup.h"
#include "platform/printing/print_output.h"
#include "platform/surface.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace platform::printing {

class PageFile;

// Pages drawn with cairo as PostScript, in the very faces and at the very widths the core's
// layout measured (FontMetrics): each character stands where the sum of the measured advances
// puts it, and the faces are embedded, so the printed page agrees with the preview and with the
// RTF. Device units are points (72 to the inch) from the paper's top-left corner.
//
// cairo keeps the pages in a page file until the document ends, then hands the PostScript to the
// output. A failure of either, or of cairo itself, stops the job: the document call that meets it
// (a page's start or end, the document's end) throws the output's PrintError with the first
// failure's reason, and the output drops what it had.
class CairoPrintSurface : public Surface {
public:
    struct Paper {
        int width;  // the page cairo makes, points
        int height;
        const char* name;
        PaperSize sheet;  // the sheet itself, twips
    };
    // A4 in whole points, from the sheet the RTF files ask for.
    static constexpr Paper a4{(a4_paper.width + 10) / 20, (a4_paper.height + 10) / 20, "A4", a4_paper};
    static constexpr Paper letter{612, 792, "Letter", {12240, 15840}};
    static constexpr Paper of(PrintPaper paper) { return paper == PrintPaper::letter ? letter : a4; }

    CairoPrintSurface(std::unique_ptr<PrintOutput> output, Paper paper);
    ~CairoPrintSurface() override;
    CairoPrintSurface(const CairoPrintSurface&) = delete;
    CairoPrintSurface& operator=(const CairoPrintSurface&) = delete;

    TextMetric text_metrics(const LogFont& font) const override;
    int text_width(const LogFont& font, std::string_view text) const override;
    // The printable area is the points that lie whole on the sheet (A4 is 595 by 841), so that
    // text laid out on it fits the sheet as a word processor fits it.
    int capability(int index) const override;
    std::optional<PaperSize> sheet() const override { return paper_.sheet; }

    void draw_text(Point at, std::string_view text, const LogFont& font) override;
    void draw_line(Point from, Point to, const Pen& pen) override;
    void draw_bitmap(Point at, const Bitmap& bitmap) override;

    void start_document(std::string_view name) override;
    bool start_page() override;
    bool end_page() override;
    void end_document() override;
    void abort_document() override;

private:
    // A face as cairo draws it, with the glyph of each byte of Windows-1252.
    struct DrawingFace {
        cairo_font_face_t* face = nullptr;
        std::array<unsigned long, 256> glyph{};
        double underline_position = 0.1;  // below the baseline, in ems
        double underline_thickness = 0.05;
    };
    DrawingFace& drawing_face(const ScaledFont::Face& face, double em);
    // The first failure of the output, the page file or cairo; empty while there is none.
    std::string failure() const;
    // Throws the failure, once the job is dropped.
    void throw_if_failed();

    std::unique_ptr<PrintOutput> output_;
    std::shared_ptr<PageFile> pages_;
    Paper paper_;
    std::string document_name_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::map<const ScaledFont::Face*, DrawingFace> faces_;
    bool in_page_ = false;
    bool open_ = true;
};

// The font the layout measures for a logical font on a device of 72 points to the inch: its
// face, with an em of the character height asked for, or the em whose cell fills a cell height.
ScaledFont print_font(const LogFont& font);

}  // namespace platform::printing
