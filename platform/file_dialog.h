#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class Window;

// A name typed into a file dialog, as a full path: an absolute one as typed, a relative one from the
// folder the dialog shows (which ends with "/"); "." and ".." taken out lexically. "~" is a name
// like any other.
std::string resolve_typed_path(std::string_view folder, std::string_view typed);
// The path with ".extension" added when its file name has no extension and an extension is given.
std::string with_default_extension(std::string path, std::string_view extension);
// The question a dialog titled dialog_title asks before its choice replaces the file at path that
// exists: Yes replaces it.
MessageBoxRequest replace_question(std::string_view path, std::string_view dialog_title);

// The folder a file dialog shows first, ending with "/": the request's initial directory when it
// is a folder, else the working directory.
std::string starting_folder(const FileDialogRequest& request);

// What a file dialog does with a name typed into its box (or a line chosen in its list) while it
// shows `folder`. Every file dialog acts on this, whatever draws it.
struct FileDialogStep {
    enum class Kind {
        stay,  // nothing typed: the dialog stays as it is
        enter_folder,  // `path` is a folder: the dialog shows it and empties its name box
        refuse,  // the dialog shows `box` and stays, the name selected
        ask_replace,  // `path` exists: the dialog asks `box` and ends with `path` on Yes
        take,  // the dialog ends with `path`
    };
    Kind kind = Kind::stay;
    std::string path;
    MessageBoxRequest box;  // refuse, ask_replace; its owner is left to the dialog
};
// Open takes only a file that exists, tried as typed and then with the default extension; Save
// adds the default extension to a name without one and asks before a file that exists is replaced.
FileDialogStep file_dialog_step(const FileDialogRequest& request, std::string_view folder, std::string_view typed);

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
