#pragma once
#include <array>
#include <memory>

#include "ui/bridges/interface_window.h"

namespace korvande {

// The windows of the five screens, kept between their displays: a slot holds the window last
// shown for its screen, so that the next display reuses it while its platform window exists.
class WindowWarehouse {
public:
    static constexpr int window_count = 5;

    // Slots count from 1; any other index is a program error.
    std::shared_ptr<ui::InterfaceWindow> saved_window(int index) const;
    void save_window(int index, std::shared_ptr<ui::InterfaceWindow> window);
    // The slot holds a window whose platform window still exists.
    bool has_saved_window(int index) const;
    // Destroys every saved window that still exists and empties every slot.
    void destroy_saved_windows();

private:
    std::shared_ptr<ui::InterfaceWindow>& slot(int index);
    const std::shared_ptr<ui::InterfaceWindow>& slot(int index) const;

    std::array<std::shared_ptr<ui::InterfaceWindow>, window_count> saved_windows_array_;
};

}  // namespace korvande
