#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class Window;

// A name typed into a file or print dialog, as a full path: "~" alone and a leading "~/" stand
// for the home folder; an absolute path is taken as typed, any other relative one from the folder
// the dialog shows (which ends with "/"); "." and ".." taken out lexically.
std::string resolve_typed_path(std::string_view folder, std::string_view typed);
// The user's home folder: $HOME, else the password file's entry; empty when neither says.
std::string home_folder();
// The path with ".extension" added when its file name has no extension and an extension is given.
std::string with_default_extension(std::string path, std::string_view extension);

// The folder a dialog shows first, ending with "/": the initial directory when it is a folder,
// else the working directory.
std::string starting_folder(std::string_view initial_directory);
std::string starting_folder(const FileDialogRequest& request);

// What a dialog does with a name typed into its box (or a line chosen in its list) while it
// shows `folder`. Every file dialog and the print dialog act on this, whatever draws them.
struct FileDialogStep {
    enum class Kind {
        stay,  // nothing typed: the dialog stays as it is
        enter_folder,  // `path` is a folder: the dialog shows it and empties its name box
        refuse,  // the dialog shows `box` and stays, the name selected
        ask_replace,  // something is at `path`: the dialog asks `box` and ends with `path` on Yes
        take,  // the dialog ends with `path`
    };
    Kind kind = Kind::stay;
    std::string path;
    MessageBoxRequest box;  // refuse, ask_replace; its owner is left to the dialog
};
// Open takes only a file that exists, tried as typed and then with the default extension. Save
// adds the default extension to a name without one, enters a folder, refuses a file in a folder
// that is not there and asks before anything at the path (a dangling link too) is replaced.
FileDialogStep file_dialog_step(const FileDialogRequest& request, std::string_view folder, std::string_view typed);
// A print file typed into the print dialog titled dialog_title: as Save takes it, but the print
// dialog shows no folder, so a folder (with or without its final "/") or a file in a folder that
// is not there is taken, and the print into it fails with the system's reason.
FileDialogStep print_file_step(
    std::string_view folder, std::string_view typed, std::string_view dialog_title, std::string_view extension);

// The question asked before the file at `path` is replaced, by a dialog titled `dialog_title`;
// IDYES replaces. Its owner is left to the caller.
MessageBoxRequest replace_question(std::string_view path, std::string_view dialog_title);
// Asks that question over `owner` (null: none); true when the answer is Yes.
bool confirm_replace(Window* owner, std::string_view path, std::string_view dialog_title = "Save As");

// The open and save file dialogs. After a choice the dialog keeps the chosen path, and its next
// showing starts in that file's directory, proposing that file's name, unless its user sets
// others. When the chosen name has no extension and a default extension is set, the dialog adds
// it, as the native dialogs do.
class FileDialog {
public:
    using Kind = FileDialogRequest::Kind;
    explicit FileDialog(Kind kind)
        : kind_(kind)
    {
    }

    void set_title(std::string title) { title_ = std::move(title); }
    void set_filters(std::vector<FileFilter> filters) { filters_ = std::move(filters); }
    void add_filter(std::string description, std::string pattern)
    {
        filters_.push_back({std::move(description), std::move(pattern)});
    }
    void set_default_extension(std::string extension) { default_extension_ = std::move(extension); }
    void set_initial_directory(std::string directory) { initial_directory_ = std::move(directory); }
    const std::string& initial_directory() const { return initial_directory_; }
    // The name the dialog proposes; empty for none.
    void set_initial_file_name(std::string name) { initial_file_name_ = std::move(name); }
    const std::string& initial_file_name() const { return initial_file_name_; }
    const std::vector<FileFilter>& filters() const { return filters_; }
    const std::string& default_extension() const { return default_extension_; }

    // Modal; true when the user chose a file.
    bool show(Window* owner);

    bool selected() const { return selected_; }
    const std::string& file_name() const { return path_; }  // the full path
    std::string file_title() const;  // the name without its directory
    // Where the name starts in the path: 0 when the path has no directory part.
    int file_name_offset() const;

private:
    Kind kind_;
    std::string title_;
    std::vector<FileFilter> filters_;
    std::string default_extension_;
    std::string initial_directory_;
    std::string initial_file_name_;
    std::string path_;
    bool selected_ = false;
};

class OpenFileDialog : public FileDialog {
public:
    OpenFileDialog()
        : FileDialog(Kind::open)
    {
    }
};

class SaveFileDialog : public FileDialog {
public:
    SaveFileDialog()
        : FileDialog(Kind::save)
    {
    }
};

}  // namespace platform
