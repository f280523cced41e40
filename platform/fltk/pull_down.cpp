#include "platform/fltk/pull_down.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace platform::fltk {

namespace {

// The keys that FLTK's pull-down moves with through its lost menu index: BackSpace, Tab and
// Shift+Tab (the X server's ISO_Left_Tab too).
bool loses_the_menu(int key) { return key == FL_BackSpace || key == FL_Tab || key == 0xFE20; }

int dispatch(int event, Fl_Window* window)
{
    if (event == FL_KEYBOARD && pull_down_open() && loses_the_menu(Fl::event_key()))
        return 1;
    return Fl::handle_(event, window);
}

}  // namespace

bool pull_down_open()
{
    const Fl_Window* grab = Fl::grab();
    return grab != nullptr && grab->menu_window() != 0;
}

void guard_pull_down_keys() { Fl::event_dispatch(&dispatch); }

}  // namespace platform::fltk
