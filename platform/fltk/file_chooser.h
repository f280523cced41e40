#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

class Fl_Window;

namespace platform::fltk {

class FltkBackend;

// A file name pattern that matches names as Windows' dialogs do: in any letter case ("*.siz"
// matches "DEFAULT.SIZ" too), and "*.*" every name, with or without an extension.
std::string any_case(const std::string& pattern);

// The open and save dialog, modal over its owner's window: the folder shown, its sub-folders and
// then its files that the chosen filter lets through, the file-name box and the filter list. A
// name typed into the box is taken as typed, from the folder shown when it is relative; a folder
// typed or chosen is entered. Open takes only a file that exists; Save asks before replacing one.
// The answer is the full path; nothing when the dialog was cancelled.
std::optional<std::string> choose_file(
    const FltkBackend& backend, const FileDialogRequest& request, const Fl_Window* owner);

}  // namespace platform::fltk
