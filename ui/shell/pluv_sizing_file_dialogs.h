#pragma once
#include <memory>
#include <string>
#include <vector>

#include "documents/sizing_file_dialogs.h"

namespace korvande {

class MainWindowHolder;

// The File commands' dialogs and question box, each over the application's main window.
class PluvSizingFileDialogs : public SizingFileDialogs {
public:
    explicit PluvSizingFileDialogs(MainWindowHolder& application)
        : application_(application)
    {
    }

    std::unique_ptr<SizingFileDialog> make_dialog(
        Kind kind, std::vector<Filter> filters, std::string default_extension, std::string start_directory) override;
    bool ask_question(const std::string& text, const std::string& caption) override;
    void show_failure(const std::string& text) override;

private:
    MainWindowHolder& application_;
};

}  // namespace korvande
