#pragma once
#include <string_view>

#include "platform/frame_window.h"
#include "ui/shell/autocenter.h"
#include "ui/shell/pluv_text_line_window.h"

namespace korvande {

class PluvApplication;

// The in-house frame window: the program's main window, whose client area is a text-line surface.
// Menu commands and paints go to the application that made it, which it keeps for the whole run.
class PluvMainWindow : public platform::FrameWindow, public PluvTextLineWindow, public Autocenter {
public:
    // Creates the window with the application's menu and switches the platform's command processing
    // on (the pop-up windows' push buttons run their commands only while it is on).
    PluvMainWindow(PluvApplication& application, std::string_view title, int x, int y, int width, int height);

    PluvApplication* application() const { return application_; }

    virtual void process_menu_command(int id);
    // The whole client area is drawn again, erased first.
    void refresh() { invalidate(true); }

    // The paint's device context while a paint runs; null otherwise.
    platform::DeviceContext* drawing_dc() override { return current_dc_; }
    platform::DeviceContext* current_dc() const { return current_dc_; }
    const platform::Rect& current_invalid() const { return current_invalid_; }
    // The horizontal bar scrolls as far as the text drawn is wider than the client area, so its
    // last position shows the end of the widest line.
    void fit_horizontal_scroller_to_drawn_width();

protected:
    void on_menu_command(int id) override { process_menu_command(id); }
    void on_paint(platform::DeviceContext& dc, const platform::Rect& invalid) override;
    // Both scroll bars over the text's width and height, in steps of a character and of a line and
    // pages of ten steps, when the text has a size; remove hides them.
    void make_scroller() override;
    void remove_scroller() override;

private:
    PluvApplication* application_;
    platform::DeviceContext* current_dc_ = nullptr;
    platform::Rect current_invalid_;
};

}  // namespace korvande
