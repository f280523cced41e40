#pragma once

namespace platform::fltk {

// FLTK 1.3.8's pull-down menus (the menu bar's, and the lists of FLTK's own dialogs) forget
// which menu they are in once the pointer leaves them, or once Escape or a click outside has
// closed them while the keys already typed still come: BackSpace and Shift+Tab then read through
// a menu index of -1 and the program dies, and so does Up after a Tab that found no further
// title. While a pull-down is open these keys are dropped before FLTK sees them, as Win32's menus
// ignore them too; the arrows, Enter, Escape and the mnemonics work as before.
void guard_pull_down_keys();

// True while an FLTK pull-down menu runs its loop and holds the mouse and the keyboard.
bool pull_down_open();

}  // namespace platform::fltk
