#pragma once

#include <string>
#include <string_view>

namespace platform {

// The reason given when a file would be replaced that its mode keeps from being written.
inline constexpr char const* read_only_file_reason = "The file is read-only";

// A file that is never seen half written: its bytes go to a new file in the target's directory,
// which is flushed to the disk and renamed over the target when the writing is done; the directory
// is then flushed too. Until then the target is as it was; a file dropped, or one whose writing
// failed, leaves no trace.
//
// - A symbolic link (or a chain of them) stays a link: the file it leads to is the one replaced,
//   and is created when the link leads nowhere yet.
// - The new file takes the permission bits of the file it replaces (not its set-user, set-group
//   or sticky bits), and its owner and group where the process may give them; a file made anew
//   gets the mode the process's umask leaves.
// - The temporary file is named temporary_file_prefix(target name) and six letters or digits, so
//   its name stays short whatever the target's length. Such a file that an earlier writer left
//   behind (a crash between creation and rename) is removed before the new one is made; a writer
//   at work holds a lock on its file, which keeps it from being taken for a leftover.
// - A file whose mode grants no one the right to write it (0444) is not replaced, whoever writes:
//   the check is on the mode, so that a privileged process keeps a read-only file too.
//
// The first step that fails ends the writing; reason() then says why: the system's error text
// ("Permission denied", "No such file or directory", "File too large"), or read_only_file_reason.
// When the target's folder refuses the new file, the reason names the folder ("Permission denied
// in the folder /srv/sizings"): the target itself may be one that may be written.
class ReplacingFile {
public:
    // Makes the temporary file at once: failed() tells whether that worked.
    explicit ReplacingFile(const std::string& path);
    // A file neither committed nor dropped is dropped.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends the bytes; false once anything has failed.
    bool write(std::string_view bytes);
    // Puts the file written in the target's place; false, with the target as it was, when it
    // cannot.
    bool commit();
    // Removes what was written; the target stays as it was.
    void drop();

    bool failed() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }

private:
    void fail(std::string reason);
    void fail_with_errno();
    void fail_making_new_file();

    std::string target_;
    std::string directory_;
    std::string temporary_;
    std::string reason_;
    int fd_ = -1;
};

// Gives the file at `path` the content `bytes` through a ReplacingFile. Returns false when the
// file could not be written; the target is then as it was and the temporary file is gone.
// `reason`, when given, then says why.
bool replace_file(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

// Writes all the bytes to the open file `fd`, again after an interruption or a part written;
// false, with errno telling why, when the system refuses them.
bool write_all(int fd, std::string_view bytes);

// The start of the names of the temporary files for the target named `name` (no directory): a
// hidden name of the program's own that holds a fingerprint of the target's name.
std::string temporary_file_prefix(std::string_view name);

}  // namespace platform
