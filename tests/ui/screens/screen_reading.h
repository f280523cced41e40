#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/win32_constants.h"
#include "platform/window.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_screen.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/multi_column_list.h"
#include "ui/controls/pluv_check_box.h"

namespace korvande::test_support {

using Rows = std::vector<std::vector<std::string>>;

// Typed into a box (the empty text deletes what it held), which is then left with Tab.
inline void enter_text(platform::Window& box, std::string_view text)
{
    namespace driver = platform::headless::driver;
    EXPECT_TRUE(driver::type_into(box, text)) << text;
    if (text.empty()) {
        EXPECT_TRUE(driver::press(platform::VK_BACK));
    }
    EXPECT_TRUE(driver::tab());
}

inline void choose_entry(DropDownBox& box, std::string_view entry)
{
    EXPECT_TRUE(platform::headless::driver::choose(box, entry)) << entry;
}

// Rows 1 to `rows` of a grid, cell by cell.
inline Rows grid_rows(const MultiColumnList& grid, int rows)
{
    Rows found;
    for (int r = 1; r <= rows; ++r) {
        found.emplace_back();
        for (int c = 1; c <= grid.column_count(); ++c)
            found.back().push_back(grid.cell_text(r, c));
    }
    return found;
}

// What a window shows, control by control in creation order: "-" for a hidden control, else its
// text; a check box adds its tick, a grid its cells.
inline std::vector<std::string> shown_values(platform::Window& window)
{
    std::vector<std::string> found;
    for (platform::Window* child : window.children()) {
        if (!child->is_visible()) {
            found.emplace_back("-");
            continue;
        }
        found.push_back(child->text());
        if (auto* check = dynamic_cast<PluvCheckBox*>(child))
            found.emplace_back(check->is_checked() ? "ticked" : "clear");
        if (auto* grid = dynamic_cast<MultiColumnList*>(child)) {
            for (const auto& row : grid_rows(*grid, grid->rows_per_column()))
                found.insert(found.end(), row.begin(), row.end());
        }
    }
    return found;
}

// The engine's model grid for the sizing as it stands, made apart from any screen.
class EngineGrid : public MeterTypeScreen {
public:
    void add_meter_type_selection(MeterType&, int r, int c) override
    {
        rows = r;
        columns = c;
    }
    void remove_meter_type_selection() override { }
    int rows = 0;
    int columns = 0;
};

// The grid the meter type loads after its calculation and service check; empty when its models may
// not be shown.
inline Rows engine_model_rows(MeterType& engine)
{
    EngineGrid grid;
    engine.calculate();
    engine.check_service_conditions();
    Rows rows;
    if (!engine.models_can_be_displayed())
        return rows;
    engine.load_model_grid(grid);
    for (int r = 1; r <= grid.rows; ++r) {
        rows.emplace_back();
        for (int c = 1; c <= grid.columns; ++c)
            rows.back().push_back(engine.grid_text(r, c));
    }
    return rows;
}

}  // namespace korvande::test_support
