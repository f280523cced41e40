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
// then its files that the chosen filter lets through, the file-name box and the filter list. What
// a name typed or chosen leads to (a folder entered, a refusal, the replace question, the path
// taken) is file_dialog_step's; the dialog shows it. After a refusal the name box has the
// keyboard with its name selected. The answer is the full path; nothing when cancelled.
std::optional<std::string> choose_file(
    const FltkBackend& backend, const FileDialogRequest& request, const Fl_Window* owner);

}  // namespace platform::fltk
