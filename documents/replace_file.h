#pragma once

#include <string>
#include <string_view>

namespace korvande {

// Gives the file at `path` the content `bytes` so that the file is never seen half written: the
// bytes go to a new file in the target's directory, which is flushed to the disk and then renamed
// over the target; the directory is then flushed too.
//
// - A symbolic link (or a chain of them) stays a link: the file it leads to is the one replaced,
//   and is created when the link leads nowhere yet.
// - The new file takes the mode of the file it replaces (and its owner and group where the process
//   may give them); a file made anew gets the mode the process's umask leaves.
// - The temporary file is named temporary_file_prefix(target name) and six letters or digits, so
//   its name stays short whatever the target's length. Such a file that an earlier save left behind
//   (a crash between creation and rename) is removed before the new one is made; a save in progress
//   holds a lock on its file, which keeps it from being taken for a leftover.
//
// - A file whose mode grants no one the right to write it (0444) is not replaced, whoever saves:
//   the check is on the mode, so that a privileged process keeps a read-only file too.
//
// Returns false when the file could not be written; the target is then as it was and the
// temporary file is gone. `reason`, when given, then says why: the system's error text
// ("Permission denied", "No such file or directory"), or FileError::read_only_reason.
bool replace_file(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

// The start of the names of the temporary files for the target named `name` (no directory): a
// hidden name of the program's own that holds a fingerprint of the target's name.
std::string temporary_file_prefix(std::string_view name);

}  // namespace korvande
