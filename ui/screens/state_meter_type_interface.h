#pragma once
#include <memory>

#include "sizing/meters/meter_type_screen.h"
#include "ui/bridges/state_manager_interface.h"

namespace korvande {

class MeterTypeWindow;
class SizingSpecification;

// The view of the "Meter Type" screen. While it is shown it stands among the sizing's views,
// where the work order finds it and has the current meter type place its model grid on it.
class StateMeterTypeInterface : public StateManagerInterface, public MeterTypeScreen {
public:
    static constexpr int screen_index = 3;

    StateMeterTypeInterface(platform::Window& parent_window, SizingSpecification& sizing_specification);
    ~StateMeterTypeInterface() override;

    // True while a model grid is attached.
    bool meter_type_interface_exists() const { return meter_type_interface_exists_; }

    // Attaches the grid of `meter_type`'s models, rows by columns cells, and shows its footnote
    // (or hides the footnote when it has none).
    void add_meter_type_selection(MeterType& meter_type, int row_count, int column_count) override;
    // Closes the attached grid, if any, and hides the footnote with it.
    void remove_meter_type_selection() override;
    bool shows_last_calculation() const override;

    MeterTypeWindow* meter_type_window() const;

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_child_interfaces() override;

private:
    SizingSpecification* sizing_specification_;
    bool meter_type_interface_exists_ = false;
    // The sizing calculation the screen was built on.
    int calculation_shown_ = -1;
};

}  // namespace korvande
