/*
 * Builds the message of a file failure from the path, a past participle chosen by the action and
 * the reason, and hands it to FileError as its message text.
 */
#include "foundation/errors/file_error.h"

namespace korvande {

namespace {

char const* participle(FileError::Action action)
{
    switch (action) {
    case FileError::Action::read:
        return "read";
    case FileError::Action::save:
        return "saved";
    case FileError::Action::make:
        return "made";
    case FileError::Action::print:
        return "printed to";
    }
    // Reached only by an Action value outside the four named ones.
    return "used";
}

}  // namespace

std::string file_failure_text(FileError::Action action, const std::string& path, const std::string& reason)
{
    return path + " could not be " + participle(action) + ": " + reason + ".";
}

// The base is built before the fields, so it reads path and reason before they are moved.
FileError::FileError(Action action, std::string path, std::string reason)
    : KorvandeError(file_failure_text(action, path, reason))
    , action_(action)
    , path_(std::move(path))
    , reason_(std::move(reason))
{
}

}  // namespace korvande
