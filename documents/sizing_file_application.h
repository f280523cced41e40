#pragma once

#include <string>

namespace korvande {

class KorvandeFile;

// What the sizing file object and the results facade need of the application object that owns
// them: its data directory, the reset of the sizing before a file is applied, the sizing file
// itself, and the main window's title and repaint. The application shell implements it.
class SizingFileApplication {
public:
    virtual ~SizingFileApplication() = default;

    // The data directory, ending with "/".
    virtual std::string data_path() const = 0;
    // A new sizing in the same objects.
    virtual void clear_sizing_specification() = 0;
    virtual KorvandeFile& sizing_file() = 0;
    // The main window's title after the program title: the file's path and name, and whether the
    // sizing is modified.
    virtual void show_sizing_file_title(const std::string& full_path, bool modified) = 0;
    // The main window's whole client area is drawn again.
    virtual void redraw_main_window() = 0;
};

}  // namespace korvande
