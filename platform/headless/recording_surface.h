#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/platform_error.h"
#include "platform/surface.h"

namespace platform::headless {

// One recorded drawing call, in device coordinates.
struct DrawOp {
    enum class Kind { text, line, bitmap, erase, fill };
    Kind kind = Kind::text;
    Point at;
    Point to;  // line end; bitmap or erase: right-bottom corner
    std::string text;  // text only
    LogFont font;  // text only
    int width = 0;  // text: measured width
    Colour colour;  // text: its colour; fill: the rectangle's (right-bottom corner in to)
};

// Metrics every headless device gives, fixed so tests can count pixels: a font's cell height is
// its height (a character height gets an eighth more for internal leading), every character is
// as wide as the font's width or, without one, 7/16 of the cell height (Arial 16 -> 7), and the
// external leading is a sixteenth of the cell height.
TextMetric headless_text_metrics(const LogFont& font);
int headless_text_width(const LogFont& font, std::string_view text);

// The texts of a drawing as lines: texts at the same y form one line, left to right; a gap
// between two texts becomes one blank.
std::string drawing_text(const std::vector<DrawOp>& ops);

// A device that records what is drawn on it.
class RecordingSurface : public Surface {
public:
    struct Capabilities {
        int width_pixels = 1024;
        int height_pixels = 768;
        int pixels_per_inch_x = 96;
        int pixels_per_inch_y = 96;
        int width_mm = 271;
        int height_mm = 203;
        std::optional<PaperSize> sheet{};  // a printer's sheet, twips, when it tells it
    };

    RecordingSurface() = default;
    explicit RecordingSurface(Capabilities capabilities)
        : capabilities_(capabilities)
    {
    }

    TextMetric text_metrics(const LogFont& font) const override { return headless_text_metrics(font); }
    int text_width(const LogFont& font, std::string_view text) const override
    {
        return headless_text_width(font, text);
    }
    int capability(int index) const override;
    std::optional<PaperSize> sheet() const override { return capabilities_.sheet; }
    void draw_text(Point at, std::string_view text, const LogFont& font) override;
    void draw_coloured_text(Point at, std::string_view text, const LogFont& font, Colour colour) override;
    void fill_rect(const Rect& rect, Colour colour) override;
    void draw_line(Point from, Point to, const Pen& pen) override;
    void draw_bitmap(Point at, const Bitmap& bitmap) override;
    void erase(const Rect& rect) override;

    // Since the last erase of the whole surface.
    const std::vector<DrawOp>& ops() const { return ops_; }
    void clear() { ops_.clear(); }
    std::string text() const { return drawing_text(ops_); }

protected:
    virtual void record(DrawOp op) { ops_.push_back(std::move(op)); }

private:
    Capabilities capabilities_;
    std::vector<DrawOp> ops_;
};

struct PrintedPage {
    std::vector<DrawOp> ops;
    std::string text() const { return drawing_text(ops); }
};

struct PrintJob {
    std::string name;
    std::vector<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};

// A printer whose documents are kept in a job list that outlives the printer's device context.
// It can be made to fail a page, as a printer out of paper or off line does.
class RecordingPrinter : public RecordingSurface {
public:
    // failing_page: the number (from 1) of the page of each document whose start fails; 0 for none.
    RecordingPrinter(Capabilities capabilities, std::vector<PrintJob>& jobs, int failing_page = 0)
        : RecordingSurface(capabilities)
        , jobs_(jobs)
        , failing_page_(failing_page)
    {
    }

    // The document's end throws this error, and the job is aborted.
    void fail_at_end(PrintError error) { failure_ = std::move(error); }
    // The document's end hands it to the printer's spooler, which never answers: it is followed as
    // the on-screen printer follows lp, and the job fails as lp that does not answer fails it
    // (or the user gives it up); either way it is aborted.
    void hand_to_silent_spooler(std::string printer) { silent_spooler_ = std::move(printer); }

    void start_document(std::string_view name) override;
    bool start_page() override;
    bool end_page() override { return true; }
    void end_document() override;
    void abort_document() override;

protected:
    void record(DrawOp op) override;

private:
    std::vector<PrintJob>& jobs_;
    int failing_page_;
    int job_ = -1;
    std::optional<PrintError> failure_;
    std::optional<std::string> silent_spooler_;
};

}  // namespace platform::headless
