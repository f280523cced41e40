#pragma once

#include "foundation/errors/korvande_error.h"

#include <string>

namespace korvande {

// A file or directory that could not be read, saved or made, with the system's reason for it
// ("Permission denied", "No such file or directory"). Its text is what the user is told:
// "<path> could not be read: <reason>."
class FileError : public KorvandeError {
public:
    enum class Action { read, save, make, print };

    FileError(Action action, std::string path, std::string reason);

    Action action() const { return action_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

    // The caption of the box that tells the user of a file that failed.
    static constexpr char const* box_caption = "File Error";

private:
    Action action_;
    std::string path_;
    std::string reason_;
};

// "<path> could not be <read|saved|made|printed to>: <reason>." (a printer's name in place of a path)
std::string file_failure_text(FileError::Action action, const std::string& path, const std::string& reason);

}  // namespace korvande
