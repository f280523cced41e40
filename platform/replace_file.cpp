#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// More links in a row than the kernel itself follows: a loop.
constexpr int max_link_hops = 40;
// What mkostemp replaces by letters and digits.
constexpr std::string_view unique_part = "XXXXXX";

std::string directory_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string_view name_of(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The path of the file that `path` leads to once every symbolic link on the way to it is
// followed: `path` itself when it is no link or does not exist. Nothing for a chain without end.
std::optional<std::string> followed_links(std::string path)
{
    for (int hop = 0; hop <= max_link_hops; ++hop) {
        struct stat status { };
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        // A link that changed while it was read is not followed into a truncated name.
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : directory_of(path) + "/" + target;
    }
    return std::nullopt;
}

bool is_unique_part(std::string_view text)
{
    if (text.size() != unique_part.size())
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Removes the file when it is a plain file of this user's that no save holds: its lock can be
// taken only once the process that made it has ended.
void remove_leftover(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened { };
    struct stat named { };
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev
        && named.st_ino == opened.st_ino)
        ::unlink(path.c_str());
    ::close(fd);
}

void remove_leftovers(const std::string& directory, const std::string& prefix)
{
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && is_unique_part(std::string_view(name).substr(prefix.size())))
            found.push_back(directory + "/" + name);
    }
    for (const std::string& path : found)
        remove_leftover(path);
}

// The mode of a file made anew: what the umask leaves of read and write for all.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The mode, and where the process may give them the owner and group, of the file replaced.
bool take_mode_of(int fd, const std::string& target)
{
    struct stat old { };
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return ::fchmod(fd, new_file_mode()) == 0;
    struct stat made { };
    if (::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only a privileged process may give a file away; the new file is then the saver's.
    }
    // The permission bits only: a set-user or set-group bit would let whoever runs the new file
    // act with its owner's rights.
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

// A plain file whose mode lets no one write it.
bool is_read_only(const std::string& target)
{
    struct stat status { };
    return ::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// So that the rename, too, survives a crash. Not every file system can flush a directory, and the
// new file is in place by now: a failure here does not undo the save.
void sync_directory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string temporary_file_prefix(std::string_view name)
{
    // FNV-1a over the name's bytes: the same fingerprint on every run and every machine.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string prefix = ".korvande-";
    for (int shift = 60; shift >= 0; shift -= 4)
        prefix += digits[(hash >> shift) & 0xf];
    prefix += '-';
    return prefix;
}

ReplacingFile::ReplacingFile(const std::string& path)
{
    const auto target = followed_links(path);
    if (!target) {
        errno = ELOOP;
        fail_with_errno();
        return;
    }
    target_ = *target;
    if (is_read_only(target_)) {
        fail(read_only_file_reason);
        return;
    }
    directory_ = directory_of(target_);
    const std::string prefix = temporary_file_prefix(name_of(target_));
    remove_leftovers(directory_, prefix);

    temporary_ = directory_ + "/" + prefix + std::string(unique_part);
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporary_.clear();
        fail_making_new_file();
        return;
    }
    // Held until the rename, so that no other writer takes this file for a leftover.
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
    if (!take_mode_of(fd_, target_))
        fail_with_errno();
}

ReplacingFile::~ReplacingFile() { drop(); }

void ReplacingFile::fail(std::string reason)
{
    if (reason_.empty())
        reason_ = reason.empty() ? std::string("Unknown error") : std::move(reason);
    drop();
}

void ReplacingFile::fail_with_errno() { fail(std::strerror(errno)); }

void ReplacingFile::fail_making_new_file()
{
    // The file itself may be one that may be written: the folder refused the file made beside it.
    if (errno != EACCES && errno != EPERM) {
        fail_with_errno();
        return;
    }
    const std::string why = std::strerror(errno);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(directory_, error).lexically_normal();
    std::string named = (error ? std::filesystem::path(directory_) : folder).string();
    if (named.size() > 1 && named.ends_with('/'))
        named.pop_back();
    fail(why + " in the folder " + named);
}

bool ReplacingFile::write(std::string_view bytes)
{
    if (failed() || fd_ < 0)
        return false;
    if (!write_all(fd_, bytes)) {
        fail_with_errno();
        return false;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (failed() || fd_ < 0)
        return false;
    if (::fsync(fd_) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail_with_errno();
        return false;
    }
    temporary_.clear();
    // The bytes reached the disk with the fsync: closing can lose nothing more.
    ::close(fd_);
    fd_ = -1;
    sync_directory(directory_);
    return true;
}

void ReplacingFile::drop()
{
    if (fd_ < 0)
        return;
    const int error = errno;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    ::close(fd_);
    fd_ = -1;
    errno = error;
}

bool replace_file(const std::string& path, std::string_view bytes, std::string* reason)
{
    ReplacingFile file(path);
    const bool replaced = file.write(bytes) && file.commit();
    if (!replaced && reason != nullptr)
        *reason = file.reason();
    return replaced;
}

}  // namespace platform
