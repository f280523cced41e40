/*
 * Checks the headless drawing backend by reading back the operations it records for each window or
 * print job. A `Painted` frame window counts its paints and runs an optional drawing callback, so
 * each test either draws through that callback after `run_until_idle` or draws at once through
 * `get_dc`. The tests cover text placement, font metrics, lines, coalesced painting, scroll
 * offsets and printing. The expected coordinates all follow from the fixture's fonts, whose
 * characters here are 7 pixels wide and 16 high.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/print_dialog.h"

namespace platform::testing {
namespace {

using headless::DrawOp;
namespace driver = headless::driver;

const Font& bold_arial()
{
    // A function-local static is built once, so every call returns the same address; the
    // font-selection test relies on this when it compares the pointer that `select_font` returns
    // with `&bold_arial()`.
    static const Font font(LogFont{16, 7, FW_SEMIBOLD, false, false, ANSI_CHARSET, "Arial"});
    return font;
}

// Frame window whose paint handler counts each paint and then runs `paint` if one is set, so tests
// can check both what is drawn and how often.
struct Painted : FrameWindow {
    Painted()
        : FrameWindow("ZAVO Sizing Program", 112, 84, 800, 600)
    {
    }
    std::function<void(DeviceContext&)> paint;
    int paints = 0;
    void on_paint(DeviceContext& dc, const Rect&) override
    {
        ++paints;
        if (paint)
            paint(dc);
    }
};

using DrawingTest = HeadlessTest;

TEST_F(DrawingTest, TextIsPlacedByAlignmentAndFormat)
{
    Painted window;
    window.paint = [](DeviceContext& dc) {
        dc.select_font(&bold_arial());
        dc.draw_text("NOMINAL", Rect{150, 0, 300, 22}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.draw_text("psia", Rect{0, 0, 100, 22}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
        dc.set_text_align(TA_LEFT | TA_TOP);
        dc.text_out(35, 17, "Customer:");
        dc.set_text_align(TA_CENTER | TA_BOTTOM);
        dc.text_out(100, 50, "ab");
    };
    window.show();
    driver::run_until_idle();
    const auto& ops = backend().drawing(window);
    ASSERT_EQ(ops.size(), 5u);  // the erase, then four texts
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::erase);
    // "NOMINAL" is 7 characters of 7 pixels, so 49 wide. Centring it in 150..300 gives x = 150 +
    // 101/2 = 200, and centring 16 in 22 gives y = 3.
    EXPECT_EQ(ops[1].at, (Point{150 + (150 - 49) / 2, 3}));  // 7 characters of 7 pixels, 16 high
    EXPECT_EQ(ops[1].font.face, "Arial");
    EXPECT_EQ(ops[1].font.weight, FW_SEMIBOLD);
    // "psia" is 28 wide, so right alignment at 100 puts it at x = 72, and bottom alignment at 22
    // puts it at y = 6.
    EXPECT_EQ(ops[2].at, (Point{100 - 28, 22 - 16}));
    EXPECT_EQ(ops[3].at, (Point{35, 17}));
    // "ab" is 14 wide. `TA_CENTER` at 100 gives x = 93, and `TA_BOTTOM` at 50 makes the top 50 -
    // 16 = 34.
    EXPECT_EQ(ops[4].at, (Point{100 - 7, 50 - 16}));
}

TEST_F(DrawingTest, FontSelectionReturnsThePreviousFontAndMetricsFollowTheSelection)
{
    Painted window;
    window.show();
    auto dc = window.get_dc();
    const TextMetric system = dc->text_metrics();
    EXPECT_EQ(system.height, 16);
    const Font* previous = dc->select_font(&bold_arial());
    // The window's DC starts with no font selected, so the first selection hands back null;
    // restoring that null at the end brings back the "System" font.
    EXPECT_EQ(previous, nullptr);
    const TextMetric arial = dc->text_metrics();
    EXPECT_EQ(arial.average_char_width, 7);
    EXPECT_EQ(arial.height + arial.external_leading, 17);
    EXPECT_EQ(dc->text_extent("Pipe ID"), (Size{49, 16}));
    const Font courier(LogFont{-16, 0, FW_NORMAL, false, false, ANSI_CHARSET, "Courier New"});
    EXPECT_EQ(dc->select_font(&courier), &bold_arial());
    EXPECT_EQ(dc->text_metrics().height, 18);  // a character height of 16 plus its internal leading
    dc->select_font(previous);
    EXPECT_EQ(dc->font().log_font().face, "System");
}

TEST_F(DrawingTest, LinesUseTheSelectedPenFromTheCurrentPosition)
{
    Painted window;
    window.show();
    auto dc = window.get_dc();
    const Pen grid(PS_SOLID, 1, Colour{0, 0, 0});
    dc->select_pen(&grid);
    dc->move_to(0, 22);
    dc->line_to(599, 22);
    dc->line_to(599, 175);
    const auto& ops = backend().drawing(window);
    // Only lines are recorded here: drawing through `get_dc` outside a paint adds no erase. The
    // second segment starts where the first ended, because `line_to` advances the current
    // position.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].at, (Point{0, 22}));
    EXPECT_EQ(ops[0].to, (Point{599, 22}));
    EXPECT_EQ(ops[1].at, (Point{599, 22}));
    EXPECT_EQ(ops[1].to, (Point{599, 175}));
}

TEST_F(DrawingTest, InvalidatePaintsOnceWhenIdleAndOnlyShownWindows)
{
    Painted window;
    // A window not yet shown ignores invalidation, so it is not painted.
    window.invalidate();
    driver::run_until_idle();
    EXPECT_EQ(window.paints, 0);
    window.show();
    // Two invalidations before the loop runs merge into one paint, and a later idle run with
    // nothing invalid paints nothing more.
    window.invalidate();
    window.invalidate();
    driver::run_until_idle();
    EXPECT_EQ(window.paints, 1);
    driver::run_until_idle();
    EXPECT_EQ(window.paints, 1);
}

TEST_F(DrawingTest, ScrollBarsOffsetTheDrawingByTheirPositions)
{
    Painted window;
    window.paint = [](DeviceContext& dc) { dc.text_out(35, 17 * 3, "Fluid type:"); };
    window.show_scroll_bar(SB_VERT, true);
    window.show_scroll_bar(SB_HORZ, true);
    window.set_scroll_range(SB_VERT, 0, 1020);
    window.set_scroll_range(SB_HORZ, 0, 560);
    window.set_scroll_steps(SB_VERT, 17, 170);
    window.set_scroll_steps(SB_HORZ, 7, 70);
    window.show();
    driver::scroll(window, SB_VERT, SB_LINEDOWN);
    driver::scroll(window, SB_VERT, SB_PAGEDOWN);
    driver::scroll(window, SB_HORZ, SB_LINEDOWN);
    driver::run_until_idle();
    // One line down (17) plus one page down (170) gives 187. The text at (35, 51) is then drawn at
    // (35 - 7, 51 - 187), having moved up and left by both positions.
    EXPECT_EQ(window.scroll_bar(SB_VERT).position, 187);
    ASSERT_FALSE(backend().drawing(window).empty());
    EXPECT_EQ(backend().drawing(window).back().at, (Point{35 - 7, 51 - 187}));
    // A thumb position past the range is held to its maximum of 1020.
    driver::scroll(window, SB_VERT, SB_THUMBPOSITION, 5000);
    EXPECT_EQ(window.scroll_bar(SB_VERT).position, 1020);
    driver::scroll(window, SB_VERT, SB_TOP);
    EXPECT_EQ(window.scroll_bar(SB_VERT).position, 0);
    // Hiding both bars drops their offsets, so the repaint draws the text at its unscrolled point.
    window.show_scroll_bar(SB_VERT, false);
    window.show_scroll_bar(SB_HORZ, false);
    driver::run_until_idle();
    ASSERT_FALSE(backend().drawing(window).empty());
    EXPECT_EQ(backend().drawing(window).back().at, (Point{35, 51}));
}

TEST_F(DrawingTest, PrinterCapabilitiesAndPagesAreRecorded)
{
    headless::RecordingSurface::Capabilities letter{2400, 3180, 300, 300, 203, 269};
    backend().set_printer(letter);
    backend().answer_print_dialog(true);
    auto dialog = std::make_unique<PrintDialog>();
    ASSERT_TRUE(dialog->show(nullptr));
    PrinterDc* dc = dialog->dc();
    EXPECT_EQ(dc->device_caps(HORZRES), 2400);
    EXPECT_EQ(dc->device_caps(VERTSIZE), 269);
    // A 12-point font for this device, as the screen print makes it: 300 dpi -> 50 pixels.
    const int pixels = (dc->device_caps(VERTRES) * 254 / dc->device_caps(VERTSIZE) * 12 + 360) / 720;
    const Font courier(LogFont{pixels, 0, FW_NORMAL, false, false, ANSI_CHARSET, "Courier New"});
    dc->select_font(&courier);
    dc->start_document("KORVANDE Screen Print");
    dc->start_page();
    const TextMetric tm = dc->text_metrics();
    dc->text_out(5 * tm.average_char_width, 1 * (tm.height + tm.external_leading), "KEYWORD,VALUE");
    dialog.reset();  // a job left open (as by an exception) is aborted with its device context
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    EXPECT_FALSE(backend().print_jobs()[0].ended);
    EXPECT_TRUE(backend().print_jobs()[0].aborted);
    const auto& op = backend().print_jobs()[0].pages[0].ops[0];
    EXPECT_EQ(op.font.height, 50);
    // The x of 110 means 5 average characters of 22 pixels in this 50-pixel font, and the y of 53
    // is one line of height plus external leading.
    EXPECT_EQ(op.at, (Point{5 * 22, 53}));
}

// A page the printer fails aborts the document: the page calls answer false from then on, and
// ending the document finishes nothing. The next document starts afresh.
TEST_F(DrawingTest, APageThePrinterFailsAbortsTheDocument)
{
    // The printer is set to fail its second page, so the first page is recorded and the second
    // `start_page` call fails.
    backend().set_failing_printer_page(2);
    backend().answer_print_dialog(true);
    PrintDialog dialog;
    ASSERT_TRUE(dialog.show(nullptr));
    PrinterDc& dc = *dialog.dc();
    dc.start_document("KORVANDE");
    EXPECT_TRUE(dc.start_page());
    EXPECT_TRUE(dc.end_page());
    EXPECT_FALSE(dc.start_page());
    EXPECT_TRUE(dc.aborted());
    EXPECT_FALSE(dc.in_document());
    EXPECT_FALSE(dc.end_page());
    dc.end_document();
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    EXPECT_TRUE(backend().print_jobs()[0].aborted);
    EXPECT_FALSE(backend().print_jobs()[0].ended);
    EXPECT_EQ(backend().print_jobs()[0].pages.size(), 1u);

    // Starting a new document clears the aborted state, and this second job ends normally.
    dc.start_document("again");
    EXPECT_FALSE(dc.aborted());
    EXPECT_TRUE(dc.start_page());
    dc.end_document();
    EXPECT_TRUE(backend().print_jobs()[1].ended);
}

}  // namespace
}  // namespace platform::testing
