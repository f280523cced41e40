#pragma once

namespace korvande {

class MeterType;

// The "Meter Type" screen as the sizing engine sees it: the user interface's view of that screen
// implements it, and is one of the sizing's views while the screen is open. The
// work order finds it there and hands it to the meter type, which places its model grid on it.
class MeterTypeScreen {
public:
    virtual ~MeterTypeScreen() = default;

    // Builds the grid control of `meter_type`'s model grid, `rows` by `columns` cells, which reads
    // its texts through MeterType::grid_text, and shows or hides the footnote.
    virtual void add_meter_type_selection(MeterType& meter_type, int rows, int columns) = 0;
    // Removes the grid of the meter type placed before.
    virtual void remove_meter_type_selection() = 0;
    // False when the sizing was calculated again after the screen was built: what it shows is the
    // calculation before.
    virtual bool shows_last_calculation() const { return true; }

protected:
    MeterTypeScreen() = default;
    MeterTypeScreen(const MeterTypeScreen&) = default;
    MeterTypeScreen& operator=(const MeterTypeScreen&) = default;
};

}  // namespace korvande
