/*
 * Tests the multi-column grid list, whose cells are laid out column by column with one empty row
 * added below the requested rows. The fixture's GridWindow hands each owner-draw request for
 * control id 20 to the grid's draw_cell. The recorded line and text operations of the headless
 * backend are then checked. The fixture links window and grid in SetUp and unlinks them in
 * TearDown. Grid construction errors and a click on a non-selectable grid are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "foundation/errors/korvande_error.h"
#include "platform/frame_window.h"
#include "ui/controls/multi_column_list.h"
#include "ui/controls/text_box.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {
namespace {

using platform::headless::DrawOp;

// A window that draws its grid as the screens do: every draw request of the grid's id.
class GridWindow : public platform::PopupWindow {
public:
    explicit GridWindow(platform::Window* owner)
        : PopupWindow(owner, "Meter Type", 112, 126, 800, 558)
    {
    }
    MultiColumnList* grid = nullptr;

protected:
    void on_draw_item(platform::DrawItem& request) override
    {
        // Only requests for the grid's control id 20 are passed on, and only while the grid
        // pointer is set.
        if (grid != nullptr && request.control_id == 20)
            grid->draw_cell(request.item);
    }
};

class MultiColumnListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<GridWindow>(main.get());
        // The service-conditions grid: 4 columns by 7 rows of 150 x 22 cells.
        grid = std::make_unique<MultiColumnList>(*window, 160, 100, 4, 7, 150, 22, 20, false);
        // Selection is turned off, which the click test relies on.
        grid->disable_selection();
        window->grid = grid.get();
        window->show();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so grid goes before window; clearing the pointer
        // first keeps a late draw request from reaching a destroyed grid.
        window->grid = nullptr;
        UiTest::TearDown();
    }

    std::unique_ptr<GridWindow> window;
    std::unique_ptr<MultiColumnList> grid;
};

TEST_F(MultiColumnListTest, CellsRunColumnByColumnWithOneEmptyRowMore)
{
    // The 7 rows requested become 8 per column: width 4 x 150 = 600, height 8 x 22 = 176, and 4 x
    // 8 = 32 slots.
    EXPECT_EQ(grid->width(), 600);
    EXPECT_EQ(grid->height(), 176);
    EXPECT_EQ(grid->rows_per_column(), 8);
    EXPECT_EQ(grid->column_count(), 4);
    EXPECT_EQ(grid->count(), 32);
    EXPECT_EQ(grid->control_id(), 20);
    EXPECT_TRUE(grid->has_style(platform::WS_BORDER | platform::WS_VSCROLL | platform::LBS_NOTIFY
        | platform::LBS_OWNERDRAWFIXED | platform::LBS_HASSTRINGS | platform::LBS_MULTICOLUMN));
    EXPECT_FALSE(grid->has_style(platform::WS_TABSTOP));
    EXPECT_EQ(grid->item_height(), 22);
    EXPECT_EQ(grid->column_width(), 150);
    EXPECT_EQ(grid->font().log_font().weight, 600);

    struct Cell {
        int row;
        int column;
        int slot;
    };
    // Slot = (column - 1) x 8 + (row - 1), with rows and columns from 1: row 7 of column 4 is 3 x
    // 8 + 6 = 30, and row 8 is the added empty row.
    for (const Cell c : {Cell{1, 1, 0}, Cell{7, 1, 6}, Cell{8, 1, 7}, Cell{1, 2, 8}, Cell{7, 4, 30}, Cell{8, 4, 31}}) {
        EXPECT_EQ(grid->cell_index(c.row, c.column), c.slot) << c.row << ", " << c.column;
        EXPECT_EQ(grid->cell_text(c.row, c.column), "");
    }
    // Row 0, row 9, column 0 and column 5 lie outside the 8 x 4 range and throw for both reading
    // and writing.
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{9, 1}, std::pair{1, 0}, std::pair{1, 5}}) {
        EXPECT_THROW(grid->cell_index(row, column), KorvandeError) << row << ", " << column;
        EXPECT_THROW(grid->set_cell_text("x", row, column), KorvandeError) << row << ", " << column;
    }

    grid->set_cell_text("MAXIMUM", 1, 3);
    grid->set_cell_text("psig", 2, 4);
    EXPECT_EQ(grid->cell_text(1, 3), "MAXIMUM");
    // (1, 3) is slot 2 x 8 + 0 = 16 and (2, 4) is 3 x 8 + 1 = 25; setting text fills existing
    // slots, so the count stays 32.
    EXPECT_EQ(grid->item_text(16), "MAXIMUM");
    EXPECT_EQ(grid->item_text(25), "psig");
    EXPECT_EQ(grid->count(), 32);

    EXPECT_EQ(grid->row_y(1), 102);
    // Centre of column 2 in screen terms: grid x 160 + 150 + 150 / 2 = 385.
    EXPECT_EQ(grid->column_centre_x(2), 385);
    // Rectangles are relative to the list: slot 9 is row 2 of column 2, so 150 to 300 across and
    // 22 to 44 down; slot 31, the last, ends at 600, 176.
    EXPECT_EQ(grid->cell_rectangle(9), (platform::Rect{150, 22, 300, 44}));
    EXPECT_EQ(grid->cell_rectangle(31), (platform::Rect{450, 154, 600, 176}));
}

TEST_F(MultiColumnListTest, CellsDrawCentredTextsAndTheGridLines)
{
    grid->set_cell_text("MINIMUM", 1, 1);
    grid->set_cell_text("psig", 7, 4);
    driver::run_until_idle();
    const std::vector<DrawOp>& ops = backend().drawing(*grid);

    std::multiset<std::pair<int, int>> horizontal;  // (y, right end)
    std::multiset<std::pair<int, int>> vertical;  // (x, bottom end)
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::line)
            continue;
        // Horizontal lines start at x 0 and vertical lines at y 0, so each is keyed by its
        // position and its far end.
        if (op.at.y == op.to.y) {
            EXPECT_EQ(op.at.x, 0);
            horizontal.insert({op.at.y, op.to.x});
        } else {
            EXPECT_EQ(op.at.x, op.to.x);
            EXPECT_EQ(op.at.y, 0);
            vertical.insert({op.at.x, op.to.y});
        }
    }
    // Every slot but the bottom one of its column draws the line below its row across the list;
    // every slot but those of the last column the line right of its column down the list.
    EXPECT_EQ(horizontal.size(), 28u);
    EXPECT_EQ(vertical.size(), 24u);
    // Rows 1 to 7 each get one line per column at y = 22 x row, 4 in all, ending at x 599; the 8th
    // row draws none, so there is none at 176.
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(horizontal.count({22 * row, 599}), 4u) << row;
    // Columns 1 to 3 each get one line per slot, 8 in all, at x = 150 x column, ending at y 175.
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(vertical.count({150 * column, 175}), 8u) << column;
    EXPECT_EQ(horizontal.count({176, 599}), 0u);
    EXPECT_EQ(vertical.count({600, 175}), 0u);

    auto drawn_at = [&](const std::string& text) {
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Kind::text && op.text == text)
                return std::pair{op.at, op.font.weight};
        }
        // A text that was never drawn yields (-1, -1) with weight 0, which fails the comparison.
        return std::pair{platform::Point{-1, -1}, 0};
    };
    // Centred in the cell: (150 - 7 x 7) / 2 across, (22 - 16) / 2 down, in the bold font.
    EXPECT_EQ(drawn_at("MINIMUM"), (std::pair{platform::Point{50, 3}, 600}));
    // "psig" is 4 x 7 = 28 wide, so it starts (150 - 28) / 2 = 61 from column 4's left edge at
    // 450, and row 7 starts at 6 x 22 = 132.
    EXPECT_EQ(drawn_at("psig"), (std::pair{platform::Point{450 + 61, 132 + 3}, 600}));
}

TEST_F(MultiColumnListTest, AClickOnAGridThatIsNotSelectableChangesNothing)
{
    TextBox box(*window, 225, 15, 100);
    box.set_focus();
    // The click is delivered, yet focus stays on the box and no slot becomes selected.
    EXPECT_TRUE(driver::click(*grid, {160, 30}));
    EXPECT_EQ(focus(), &box);
    EXPECT_EQ(grid->selection(), -1);
}

TEST_F(UiTest, AGridOfNoCellsOrNoCellSizeIsAProgramError)
{
    platform::PopupWindow window(main.get(), "Meter Type", 112, 126, 800, 558);
    // A column width of 0 and a column count of -1 both throw; a selectable grid, unlike the
    // fixture's, joins the tab order.
    EXPECT_THROW(MultiColumnList(window, 30, 295, 5, 6, 0, 20, 21, false), KorvandeError);
    EXPECT_THROW(MultiColumnList(window, 30, 295, -1, 6, 146, 20, 21, false), KorvandeError);
    MultiColumnList selectable(window, 30, 295, 2, 2, 100, 20, 21, true);
    EXPECT_TRUE(selectable.has_style(platform::WS_GROUP | platform::WS_TABSTOP));
}

}  // namespace
}  // namespace korvande::testing
