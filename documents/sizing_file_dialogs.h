#pragma once

#include <memory>
#include <string>
#include <vector>

namespace korvande {

// One open or save dialog of the File commands, made once and shown again and again.
class SizingFileDialog {
public:
    virtual ~SizingFileDialog() = default;

    // Modal, over the main window; true when the user chose a file.
    virtual bool show() = 0;
    // The chosen file's directory (ending with "/", empty when the path has none) and its name.
    virtual std::string selected_directory() const = 0;
    virtual std::string selected_file_name() const = 0;
};

// What the File commands need of the user interface: the dialogs and the question box, each over
// the main window, and the box that tells of a failure. The application shell implements it.
class SizingFileDialogs {
public:
    enum class Kind { open, save };
    struct Filter {
        std::string description;
        std::string pattern;
    };

    virtual ~SizingFileDialogs() = default;

    virtual std::unique_ptr<SizingFileDialog> make_dialog(
        Kind kind, std::vector<Filter> filters, std::string default_extension, std::string start_directory)
        = 0;
    // A question box with Yes and No; true for Yes.
    virtual bool ask_question(const std::string& text, const std::string& caption) = 0;
    // An error box, over the window the user is working in, that tells why a file command failed.
    virtual void show_failure(const std::string& text) = 0;
    // Every value the user typed was taken into the sizing: false when one was refused, which the
    // user is then to correct; nothing is saved.
    virtual bool entries_accepted() { return true; }
};

}  // namespace korvande
