#pragma once
#include <memory>
#include <string>
#include <vector>

#include "documents/sizing_file_dialogs.h"

namespace korvande {

class FileDialogPlaces;
class MainWindowHolder;

// The File commands' dialogs and question box, each over the application's main window. The
// dialogs open where places says; Open proposes no name, Save As the sizing's own.
class PluvSizingFileDialogs : public SizingFileDialogs {
public:
    PluvSizingFileDialogs(MainWindowHolder& application, FileDialogPlaces& places)
        : application_(application)
        , places_(places)
    {
    }

    std::unique_ptr<SizingFileDialog> make_dialog(
        Kind kind, std::vector<Filter> filters, std::string default_extension, std::string start_directory) override;
    bool ask_question(const std::string& text, const std::string& caption) override;
    void show_failure(const std::string& text) override;
    // False when the menu command or close request being handled refused a box's text: the box
    // shows that text again, selected, with the keyboard, for the user to correct.
    bool entries_accepted() override;

private:
    MainWindowHolder& application_;
    FileDialogPlaces& places_;
};

}  // namespace korvande
