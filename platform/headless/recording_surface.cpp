/*
 * Gives headless devices fixed text metrics, turns recorded text back into lines, and implements
 * surfaces that keep each drawing call as a DrawOp. Every drawing method builds one DrawOp and
 * passes it to the virtual record: RecordingSurface appends it to its own list, while
 * RecordingPrinter appends it to the last page of the open job in a jobs vector the caller owns. A
 * printer expects start_document, then start_page before any drawing, then end_document or
 * abort_document. job_ indexes the open job and is -1 when there is none.
 */
#include "platform/headless/recording_surface.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/platform_error.h"
#include "platform/spooler_wait.h"
#include "platform/win32_constants.h"

namespace platform::headless {

TextMetric headless_text_metrics(const LogFont& font)
{
    // A height of 0 keeps these defaults. With height 16 the cell is 16, internal 2, ascent 13,
    // descent 3, external 1, and average width (112+8)/16 = 7. With height -16 the internal
    // leading is 2, the cell 18, the ascent 15 and the average width 134/16 = 8.
    int cell = 16;
    int internal = 2;
    if (font.height > 0) {
        cell = font.height;
        internal = cell / 8;
    } else if (font.height < 0) {
        const int character = -font.height;
        internal = character / 8;
        cell = character + internal;
    }
    TextMetric tm;
    tm.height = cell;
    tm.internal_leading = internal;
    tm.ascent = cell - cell / 5;
    tm.descent = cell - tm.ascent;
    tm.external_leading = cell / 16;
    tm.average_char_width = font.width > 0 ? font.width : std::max(1, (cell * 7 + 8) / 16);
    tm.max_char_width = 2 * tm.average_char_width;
    return tm;
}

int headless_text_width(const LogFont& font, std::string_view text)
{
    return headless_text_metrics(font).average_char_width * static_cast<int>(text.size());
}

std::string drawing_text(const std::vector<DrawOp>& ops)
{
    // The map orders lines by y from top to bottom. Empty texts are left out.
    std::map<int, std::vector<const DrawOp*>> lines;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::text && !op.text.empty())
            lines[op.at.y].push_back(&op);
    }
    std::string result;
    for (auto& [y, texts] : lines) {
        // A stable sort keeps the recording order of texts that start at the same x.
        std::stable_sort(
            texts.begin(), texts.end(), [](const DrawOp* a, const DrawOp* b) { return a->at.x < b->at.x; });
        if (!result.empty())
            result += '\n';
        // end is the right edge of the previous text. "ab" at x 0 with width 14 followed by "cd"
        // at x 20 gives "ab cd"; with "cd" at x 14 or less it gives "abcd".
        int end = texts.front()->at.x;
        bool first = true;
        for (const DrawOp* op : texts) {
            if (!first && op->at.x > end)
                result += ' ';
            result += op->text;
            end = op->at.x + op->width;
            first = false;
        }
    }
    return result;
}

int RecordingSurface::capability(int index) const
{
    switch (index) {
    case HORZRES:
        return capabilities_.width_pixels;
    case VERTRES:
        return capabilities_.height_pixels;
    case LOGPIXELSX:
        return capabilities_.pixels_per_inch_x;
    case LOGPIXELSY:
        return capabilities_.pixels_per_inch_y;
    case HORZSIZE:
        return capabilities_.width_mm;
    case VERTSIZE:
        return capabilities_.height_mm;
    default:
        // Any index not listed here reports 0.
        return 0;
    }
}

void RecordingSurface::draw_text(Point at, std::string_view text, const LogFont& font)
{
    draw_coloured_text(at, text, font, {});
}

void RecordingSurface::draw_coloured_text(Point at, std::string_view text, const LogFont& font, Colour colour)
{
    DrawOp op;
    op.colour = colour;
    op.kind = DrawOp::Kind::text;
    op.at = at;
    op.text = text;
    op.font = font;
    // The measured width is what lets drawing_text find gaps between texts.
    op.width = text_width(font, text);
    record(std::move(op));
}

void RecordingSurface::fill_rect(const Rect& rect, Colour colour)
{
    DrawOp op;
    op.kind = DrawOp::Kind::fill;
    op.at = {rect.left, rect.top};
    op.to = {rect.right, rect.bottom};
    op.colour = colour;
    record(std::move(op));
}

// Only the end points are kept; the pen is ignored.
void RecordingSurface::draw_line(Point from, Point to, const Pen&)
{
    DrawOp op;
    op.kind = DrawOp::Kind::line;
    op.at = from;
    op.to = to;
    record(std::move(op));
}

void RecordingSurface::draw_bitmap(Point at, const Bitmap& bitmap)
{
    DrawOp op;
    op.kind = DrawOp::Kind::bitmap;
    op.at = at;
    op.to = {at.x + bitmap.width(), at.y + bitmap.height()};
    record(std::move(op));
}

void RecordingSurface::erase(const Rect& rect)
{
    // Erasing a whole surface starts a new drawing; a part of it is only noted.
    if (rect.left <= 0 && rect.top <= 0)
        ops_.clear();
    // After a whole-surface clear, the erase itself becomes the first op.
    DrawOp op;
    op.kind = DrawOp::Kind::erase;
    op.at = {rect.left, rect.top};
    op.to = {rect.right, rect.bottom};
    record(std::move(op));
}

void RecordingPrinter::start_document(std::string_view name)
{
    jobs_.push_back(PrintJob{std::string(name), {}, false});
    job_ = static_cast<int>(jobs_.size()) - 1;
}

bool RecordingPrinter::start_page()
{
    if (job_ < 0)
        throw PlatformError("printer: page outside a document");
    auto& pages = jobs_[static_cast<std::size_t>(job_)].pages;
    // failing_page_ is compared with the 1-based number of the page about to start. With 2, the
    // first call adds a page, and the second and every later call return false without adding one.
    // With 0 it never matches.
    if (static_cast<int>(pages.size()) + 1 == failing_page_)
        return false;
    pages.emplace_back();
    return true;
}

void RecordingPrinter::end_document()
{
    // Checked first and never reset, so every later document fails the same way. The job is
    // aborted before the error is thrown.
    if (failure_) {
        abort_document();
        throw *failure_;
    }
    if (silent_spooler_) {
        // advance reports true only after stop has been called.
        struct SilentSpooler : PendingWork {
            bool advance() override { return stopped; }
            void stop() override { stopped = true; }
            bool stopped = false;
        } spooler;
        const bool answered = follow_spooler(spooler, *silent_spooler_);
        // The job is aborted whichever of the two errors follow_spooler's result selects.
        abort_document();
        if (!answered)
            throw PrintCancelled(*silent_spooler_);
        throw PrintError(false, *silent_spooler_, "lp did not answer");
    }
    if (job_ >= 0)
        jobs_[static_cast<std::size_t>(job_)].ended = true;
    job_ = -1;
}

void RecordingPrinter::abort_document()
{
    if (job_ >= 0)
        jobs_[static_cast<std::size_t>(job_)].aborted = true;
    job_ = -1;
}

void RecordingPrinter::record(DrawOp op)
{
    // Drawing needs an open job with at least one started page.
    if (job_ < 0 || jobs_[static_cast<std::size_t>(job_)].pages.empty()) {
        throw PlatformError("printer: drawing outside a page");
    }
    jobs_[static_cast<std::size_t>(job_)].pages.back().ops.push_back(std::move(op));
}

}  // namespace platform::headless
