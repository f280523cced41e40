/*
 * Draws printed pages as PostScript with cairo, in the faces and at the advances FontMetrics
 * measured, and streams the bytes through a PrintOutput. Drawing calls do nothing outside a page.
 * start_page, end_page and end_document first check failure(); on a failure they drop the job
 * through abort_document and throw the output's error. end_document finishes the surface, which
 * pushes the PostScript through write_out, and only then hands the document to the output. open_
 * and in_page_ keep later calls harmless after either ending.
 */
#include "platform/printing/cairo_print_surface.h"

#include <cairo-ft.h>
#include <cairo-ps.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/platform_error.h"
#include "platform/printing/page_file.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"

namespace platform::printing {

namespace {

constexpr int points_per_inch = 72;

// cairo's output stream. No exception may cross it, and cairo is never told of a failure (it
// frees memory twice on some): the output keeps its first failure and drops the bytes after it,
// and the surface tells the failure.
cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<PrintOutput*>(closure)->write(std::string_view(reinterpret_cast<const char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// ---- fonts ----

ScaledFont print_font(const LogFont& font)
{
    const ScaledFont::Face& face = FontMetrics::shared().face(font.face, font.weight >= FW_SEMIBOLD, font.italic);
    // A negative height is the em itself; a positive one the cell, ascent and descent together.
    constexpr int default_height = 12;
    constexpr long long reference_pixels = ScaledFont::reference_pixels_per_inch / points_per_inch;
    // em is counted in reference pixels per point times the point size. Height -12 gives 12 *
    // reference_pixels, and height 0 falls back to the same value.
    long long em = static_cast<long long>(-font.height) * reference_pixels;
    if (font.height == 0)
        em = default_height * reference_pixels;
    if (font.height > 0) {
        const long long cell = std::max(1, face.ascender + face.descender);
        // Scales a cell height to an em. With units_per_em 2048 and an ascender plus descender of
        // 2400, height 12 gives 12 * reference_pixels * 2048 / 2400, about 10.24 points' worth.
        em = static_cast<long long>(font.height) * reference_pixels * face.units_per_em / cell;
    }
    return ScaledFont(face, std::max(reference_pixels, em), points_per_inch);
}

// ---- the surface ----

CairoPrintSurface::CairoPrintSurface(std::unique_ptr<PrintOutput> output, Paper paper)
    : output_(std::move(output))
    , paper_(paper)
{
    // The page file lent while the surface is created is kept in pages_ so that failure() can ask
    // it.
    pages_ = PageFile::lend_while([this] {
        surface_ = cairo_ps_surface_create_for_stream(write_out, output_.get(), paper_.width, paper_.height);
    });
    cr_ = cairo_create(surface_);
}

CairoPrintSurface::~CairoPrintSurface()
{
    if (open_) {
        try {
            abort_document();
        } catch (...) {
        }
    }
    for (auto& [face, drawing] : faces_)
        cairo_font_face_destroy(drawing.face);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::string CairoPrintSurface::failure() const
{
    // The output can fail before the pages are drawn (a folder that is not there), the page file
    // only while they are, and the output again when they are handed over.
    std::string failure = output_->failure();
    if (failure.empty())
        failure = pages_->failure();
    // cairo's own status is reported only when neither the output nor the page file has a failure.
    if (failure.empty() && cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        failure = cairo_status_to_string(cairo_status(cr_));
    if (failure.empty() && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        failure = cairo_status_to_string(cairo_surface_status(surface_));
    return failure;
}

TextMetric CairoPrintSurface::text_metrics(const LogFont& font) const
{
    const ScaledFont scaled = print_font(font);
    TextMetric tm;
    tm.ascent = scaled.ascent();
    tm.descent = scaled.descent();
    tm.height = tm.ascent + tm.descent;
    // Sizes arrive in 64ths and round to nearest: an em_64 of 800 gives (800 + 32) / 64 = 13.
    // Internal leading is the part of the cell above the em, never negative.
    tm.internal_leading = std::max(0, tm.height - static_cast<int>((scaled.em_64() + 32) / 64));
    tm.average_char_width = std::max(1, static_cast<int>((scaled.advance_64('x') + 32) / 64));
    tm.max_char_width = std::max(1, static_cast<int>((scaled.advance_64('W') + 32) / 64));
    return tm;
}

int CairoPrintSurface::text_width(const LogFont& font, std::string_view text) const
{
    return static_cast<int>((print_font(font).width_64(text) + 32) / 64);
}

int CairoPrintSurface::capability(int index) const
{
    // For A4 (11906 by 16838 twips), this gives 595 by 841 points, while the cairo page rounded
    // from the same sheet is 595 by 842.
    return device_capability(index, whole_pixels(paper_.sheet.width, points_per_inch),
        whole_pixels(paper_.sheet.height, points_per_inch), points_per_inch);
}

CairoPrintSurface::DrawingFace& CairoPrintSurface::drawing_face(const ScaledFont::Face& face, double em)
{
    // Faces are cached by the Face's address, so each one is built once per surface; the em
    // matters only on that first call.
    const auto found = faces_.find(&face);
    if (found != faces_.end())
        return found->second;
    DrawingFace& drawing = faces_[&face];
    if (!face.file.empty()) {
        // The font file the layout measured, and no other.
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.file.c_str()));
        FcPatternAddInteger(pattern, FC_INDEX, face.index);
        drawing.face = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
    } else {
        drawing.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_face(cr_, drawing.face);
    cairo_set_font_size(cr_, em);
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr_);
    // Only a FreeType scaled font gets a glyph table. Otherwise every byte keeps glyph 0, and the
    // default underline metrics stay.
    if (cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT)
        return drawing;
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(scaled)) {
        FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<unsigned char>(byte);
            // A byte the code page leaves undefined is the missing-character glyph, as measured.
            drawing.glyph[b] = is_undefined_in_windows_1252(b) ? 0 : FT_Get_Char_Index(ft, windows_1252_character(b));
        }
        if (ft->units_per_EM > 0 && ft->underline_thickness > 0) {
            // FreeType's position is negative below the baseline. Negating it gives the downward
            // distance in ems that draw_text multiplies by em.
            drawing.underline_position = -static_cast<double>(ft->underline_position) / ft->units_per_EM;
            drawing.underline_thickness = static_cast<double>(ft->underline_thickness) / ft->units_per_EM;
        }
        cairo_ft_scaled_font_unlock_face(scaled);
    }
    return drawing;
}

void CairoPrintSurface::draw_text(Point at, std::string_view text, const LogFont& font)
{
    if (!in_page_ || text.empty())
        return;
    const ScaledFont scaled = print_font(font);
    const double em = static_cast<double>(scaled.em_64()) / 64;
    const ScaledFont::Face& face = FontMetrics::shared().face(font.face, font.weight >= FW_SEMIBOLD, font.italic);
    const DrawingFace& drawing = drawing_face(face, em);
    const double baseline = at.y + scaled.ascent();
    // Each character where the layout puts it: its reference advances added up and scaled.
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(text.size());
    long long reference = 0;
    for (const char c : text) {
        glyphs.push_back({drawing.glyph[static_cast<unsigned char>(c)],
            at.x + static_cast<double>(scaled.reference_64(reference)) / 64, baseline});
        // Each position is the running sum of unscaled reference advances, scaled once. Rounding
        // therefore never builds up along a line: the tenth glyph stands where the first nine
        // advances together put it.
        reference += scaled.reference_advance(c);
    }
    const long long x_64 = scaled.reference_64(reference);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_font_face(cr_, drawing.face);
    cairo_set_font_size(cr_, em);
    cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
    if (font.underline) {
        // The underline runs to x_64, the scaled sum of every advance, and is at least half a
        // point thick.
        const double y = baseline + drawing.underline_position * em;
        cairo_set_line_width(cr_, std::max(0.5, drawing.underline_thickness * em));
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr_, at.x, y);
        cairo_line_to(cr_, at.x + static_cast<double>(x_64) / 64, y);
        cairo_stroke(cr_);
    }
}

void CairoPrintSurface::draw_line(Point from, Point to, const Pen& pen)
{
    if (!in_page_)
        return;
    // A line covers the points it passes through, as pixels on a screen: from the first one's
    // corner to the last one's far edge.
    const Point end = line_end(from, to);
    const Colour c = pen.colour();
    cairo_set_source_rgb(cr_, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
    cairo_set_line_width(cr_, std::max(1, pen.width()));
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    // The 0.5 offset runs the path through the centres of the end points. The square cap then
    // extends each end by half the width, so a 1-point line covers both end points whole.
    cairo_move_to(cr_, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cr_, end.x + 0.5, end.y + 0.5);
    cairo_stroke(cr_);
}

void CairoPrintSurface::draw_bitmap(Point at, const Bitmap& bitmap)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (!in_page_ || width <= 0 || height <= 0)
        return;
    // If cairo cannot make the image, nothing is drawn, but the surface it returned is still
    // destroyed below.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const Colour p = bitmap.pixel(x, y);
                // RGB24 keeps each pixel as a native 32-bit word 0x00RRGGBB.
                row[x]
                    = (static_cast<std::uint32_t>(p.red) << 16) | (static_cast<std::uint32_t>(p.green) << 8) | p.blue;
            }
        }
        cairo_surface_mark_dirty(image);
        // A pixel is a point; printed images are always interpolated.
        cairo_set_source_surface(cr_, image, at.x, at.y);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr_, at.x, at.y, width, height);
        cairo_fill(cr_);
    }
    cairo_surface_destroy(image);
}

void CairoPrintSurface::start_document(std::string_view name)
{
    // An output that could not even start (a print file in a folder that is not there) fails the
    // job before anything is drawn.
    throw_if_failed();
    document_name_ = std::string(name);
    const std::string title = "%%Title: " + utf8_from_windows_1252(name);
    cairo_ps_surface_dsc_comment(surface_, title.c_str());
}

void CairoPrintSurface::throw_if_failed()
{
    const std::string failure = this->failure();
    if (failure.empty())
        return;
    // The job is dropped before the throw. From then on start_page returns false and the other
    // document calls return at once.
    abort_document();
    throw output_->error(failure);
}

bool CairoPrintSurface::start_page()
{
    throw_if_failed();
    if (!open_)
        return false;
    in_page_ = true;
    return true;
}

bool CairoPrintSurface::end_page()
{
    if (!in_page_)
        return true;
    in_page_ = false;
    // The check after show_page catches a failure to write this page to the page file.
    cairo_show_page(cr_);
    throw_if_failed();
    return true;
}

void CairoPrintSurface::end_document()
{
    if (!open_)
        return;
    end_page();
    // Failures are checked while open_ is still true, so the abort inside throw_if_failed still
    // discards the output.
    cairo_surface_finish(surface_);
    throw_if_failed();
    open_ = false;
    // finish runs only after every check has passed. open_ is already false, so the destructor
    // will not discard the finished job.
    output_->finish(document_name_);
}

void CairoPrintSurface::abort_document()
{
    if (!open_)
        return;
    in_page_ = false;
    open_ = false;
    output_->discard();
}

}  // namespace platform::printing
