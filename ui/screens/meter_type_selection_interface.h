#pragma once
#include <memory>

#include "ui/bridges/child_interface.h"
#include "ui/controls/control_group.h"
#include "ui/controls/multi_column_list.h"

namespace korvande {

class MeterType;
class MeterTypeWindow;

// The model grid of a meter type on the "Meter Type" screen, below the conditions table. The
// group owns the grid control; the window refers to it while it exists.
class MeterTypeSelectionControlGroup : public ControlGroup {
public:
    static constexpr int grid_x = 30;
    static constexpr int grid_y = 295;
    static constexpr int grid_width = 730;
    static constexpr int cell_height = 20;

    // Columns share the grid's width (the remainder is dropped). At least one column.
    MeterTypeSelectionControlGroup(MeterTypeWindow& window, int rows, int columns);
    ~MeterTypeSelectionControlGroup() override;

    int row_count() const { return row_count_; }
    int column_count() const { return column_count_; }
    int column_width() const { return column_width_; }
    // Null once destroyed.
    MultiColumnList* grid() const { return grid_.get(); }

    // Destroys the grid control; the window no longer refers to it.
    void destroy();

private:
    MeterTypeWindow* window_;
    int row_count_;
    int column_count_;
    int column_width_;
    std::unique_ptr<MultiColumnList> grid_;
};

// Binds every cell of the model grid to the meter type's grid text.
class MeterTypeSelectionInterface : public ChildInterface {
public:
    // A new grid of rows by columns on the window, bound to the meter type.
    static std::shared_ptr<MeterTypeSelectionInterface> make_on(
        MeterTypeWindow& window, MeterType& meter_type, int rows, int columns);

    MeterTypeSelectionInterface(std::unique_ptr<MeterTypeSelectionControlGroup> group, MeterType& meter_type);
    ~MeterTypeSelectionInterface() override;

    int row_count() const { return group_->row_count(); }
    int column_count() const { return group_->column_count(); }
    MeterTypeSelectionControlGroup& group() const { return *group_; }

    // The grid goes first, then the bridges.
    void close() override;

protected:
    void make_bridges() override;

private:
    std::unique_ptr<MeterTypeSelectionControlGroup> group_;
    MeterType* meter_type_;
};

}  // namespace korvande
