/*
 * Keeps one shared window per screen slot, numbered 1 to 5 and stored at that number minus one.
 * Every public method goes through slot, which throws KorvandeError for any other index, so a bad
 * index fails before any slot is read or changed.
 */
#include "ui/shell/window_warehouse.h"

#include <string>

#include "foundation/errors/korvande_error.h"

namespace korvande {

std::shared_ptr<ui::InterfaceWindow>& WindowWarehouse::slot(int index)
{
    if (index < 1 || index > window_count)
        throw KorvandeError("WindowWarehouse: no slot " + std::to_string(index));
    // Index 1 maps to array element 0 and index 5 to element 4.
    return saved_windows_array_[static_cast<std::size_t>(index - 1)];
}

const std::shared_ptr<ui::InterfaceWindow>& WindowWarehouse::slot(int index) const
{
    // The const lookup reuses the checked non-const one, so both apply the same range check.
    return const_cast<WindowWarehouse*>(this)->slot(index);
}

std::shared_ptr<ui::InterfaceWindow> WindowWarehouse::saved_window(int index) const { return slot(index); }

void WindowWarehouse::save_window(int index, std::shared_ptr<ui::InterfaceWindow> window)
{
    slot(index) = std::move(window);
}

bool WindowWarehouse::has_saved_window(int index) const
{
    const auto& window = slot(index);
    // An empty slot counts as no saved window, and so does a kept window whose platform window is
    // gone; neither case clears the slot.
    return window && window->window_exists();
}

void WindowWarehouse::destroy_saved_windows()
{
    for (int index = 1; index <= window_count; ++index) {
        // Taken out of the slot first: destroying a window can reach the warehouse again.
        std::shared_ptr<ui::InterfaceWindow> window = std::move(slot(index));
        if (window && window->window_exists())
            window->platform_window().destroy();
    }
}

}  // namespace korvande
