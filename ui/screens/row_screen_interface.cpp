#include "ui/screens/row_screen_interface.h"

#include <memory>

#include "ui/screens/labelled_row.h"

namespace korvande {

void RowScreenInterface::close()
{
    const std::shared_ptr<ui::InterfaceWindow> window = window_terminal();
    StateManagerInterface::close();
    // A window closed from its frame is gone with its rows.
    if (auto* rows = dynamic_cast<LabelledRowWindow*>(window.get()); rows != nullptr && window->window_exists()) {
        rows->hide_rows();
    }
}

}  // namespace korvande
