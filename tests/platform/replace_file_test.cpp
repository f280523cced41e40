// A file replaced whole: through a temporary file beside it, renamed over it once written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "platform/replace_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using korvande::test_support::FileSizeLimit;

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(KORVANDE_TEST_BINARY_DIR) / "replace-file-test"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return path(name);
    }
    // The names in a folder, sorted.
    std::vector<std::string> names_in(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// A name as long as the file system allows is replaced like any other: the temporary file's
// name does not grow with it.
TEST_F(ReplaceFileTest, TheLongestNameIsReplacedWithNothingLeftBeside)
{
    const long name_max = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(name_max, 8);
    const std::string name = std::string(static_cast<std::size_t>(name_max) - 4, 'a') + ".siz";
    write(name, "old");
    std::string reason;
    EXPECT_TRUE(replace_file(path(name), "new", &reason)) << reason;
    EXPECT_EQ(read_file(path(name)), "new");
    EXPECT_EQ(names_in(folder_), std::vector<std::string>{name});
}

// Through a symbolic link, or a chain of them, the file at the end is replaced and every link
// stays; a link that leads nowhere yet gets its file; a loop of links fails.
TEST_F(ReplaceFileTest, SymbolicLinksStayLinks)
{
    write("real/a.siz", "old");
    fs::create_symlink("real/a.siz", folder_ / "link.siz");
    fs::create_symlink(folder_ / "link.siz", folder_ / "chain.siz");
    fs::create_symlink("real/new.siz", folder_ / "ahead.siz");
    fs::create_symlink("loop.siz", folder_ / "loop.siz");

    EXPECT_TRUE(replace_file(path("chain.siz"), "changed"));
    EXPECT_EQ(read_file(folder_ / "real/a.siz"), "changed");
    EXPECT_TRUE(fs::is_symlink(folder_ / "chain.siz"));
    EXPECT_EQ(fs::read_symlink(folder_ / "link.siz"), "real/a.siz");

    EXPECT_TRUE(replace_file(path("ahead.siz"), "made"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "ahead.siz"));
    EXPECT_EQ(read_file(folder_ / "real/new.siz"), "made");
    EXPECT_EQ(names_in(folder_ / "real"), (std::vector<std::string>{"a.siz", "new.siz"}));

    std::string reason;
    EXPECT_FALSE(replace_file(path("loop.siz"), "looped", &reason));
    EXPECT_EQ(reason, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(folder_ / "loop.siz"));
}

// The new file takes the permission bits of the file it replaces, never its set-user, set-group
// or sticky bit; a file made anew gets what the umask leaves.
TEST_F(ReplaceFileTest, TheNewFileKeepsOnlyThePermissionBits)
{
    struct Case {
        mode_t old_mode;
        mode_t new_mode;
    };
    const Case cases[] = {
        {0640, 0640},
        {0604, 0604},
        {0200, 0200},
        {04755, 0755},
        {02750, 0750},
        {01644, 0644},
        {06777, 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.old_mode);
        const std::string file = write("a.siz", "old");
        ASSERT_EQ(::chmod(file.c_str(), c.old_mode), 0);
        EXPECT_TRUE(replace_file(file, "new"));
        struct stat status { };
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.new_mode);
        EXPECT_EQ(read_file(file), "new");
    }
    const mode_t previous = ::umask(027);
    EXPECT_TRUE(replace_file(path("new.siz"), "new"));
    ::umask(previous);
    EXPECT_EQ(fs::status(folder_ / "new.siz").permissions(), fs::perms(0640));
}

// A temporary file of the same target that an earlier writer left behind goes at the next
// replacement; nothing else does: not another target's, not a name of another shape, not a
// link, and not one that a writer at work still holds.
TEST_F(ReplaceFileTest, TheTargetsOwnLeftoverTemporaryFileGoes)
{
    write("a.siz", "old");
    const std::string own = temporary_file_prefix("a.siz");
    const std::string other = temporary_file_prefix("b.siz");
    ASSERT_NE(own, other);
    ASSERT_LT(own.size() + 6, 40u);
    const std::vector<std::string> kept = {
        other + "Ab12Cd",
        own + "Ab12C",
        own + "Ab12Cd7",
        own + "Ab-2Cd",
        ".korvande-Ab12Cd",
        "a.siz.Ab12Cd",
    };
    write(own + "Ab12Cd", "half");
    write(own + "Xy98Zw", "half");
    for (const std::string& name : kept)
        write(name, "someone else's");
    fs::create_symlink("a.siz", folder_ / (own + "Link01"));
    // A writer at work: its file is locked.
    const std::string busy = write(own + "Busy01", "half");
    const int busy_fd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy_fd, 0);
    ASSERT_EQ(::flock(busy_fd, LOCK_EX), 0);

    EXPECT_TRUE(replace_file(path("a.siz"), "new"));
    ::close(busy_fd);

    std::vector<std::string> expected = kept;
    expected.push_back("a.siz");
    expected.push_back(own + "Link01");
    expected.push_back(own + "Busy01");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(folder_), expected);
    EXPECT_EQ(read_file(path("a.siz")), "new");
}

// Whichever step fails (the new file cannot be made, written or renamed into place, or the writer
// is left by an exception), the reason is the system's, the old file is as it was and nothing is
// left beside it.
TEST_F(ReplaceFileTest, EveryFailureLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* what;
        std::string name;
        std::string reason;
        std::function<void(const std::string& path)> prepare;
        // A limit on the size of files, as a full disk sets one; 0 for none.
        rlim_t size_limit = 0;
    };
    const std::string bytes(1000, 'x');
    const Case cases[] = {
        {"a read-only file", "locked.siz", read_only_file_reason,
            [this](const std::string& file) {
                write("locked.siz", "old");
                fs::permissions(file, fs::perms(0444));
            }},
        {"a missing folder: no new file", "missing/a.siz", "No such file or directory", [](const std::string&) {}},
        {"a full disk: the write fails", "full.siz", "File too large",
            [this](const std::string&) { write("full.siz", "old"); }, 8},
        {"a directory in the file's place: the rename fails", "taken.siz", "Is a directory",
            [](const std::string& file) { fs::create_directories(file + "/inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path(c.name);
        c.prepare(file);
        const std::vector<std::string> before = names_in(folder_);
        const std::string old = fs::is_regular_file(file) ? read_file(file) : "";
        std::string reason;
        bool replaced = true;
        {
            std::optional<FileSizeLimit> limit;
            if (c.size_limit != 0)
                limit.emplace(c.size_limit);
            replaced = replace_file(file, bytes, &reason);
        }
        EXPECT_FALSE(replaced);
        EXPECT_EQ(reason, c.reason);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(read_file(file), old);
        }
        EXPECT_EQ(names_in(folder_), before);
    }

    const std::string file = write("thrown.siz", "old");
    try {
        ReplacingFile replacing(file);
        ASSERT_TRUE(replacing.write("half of it"));
        throw std::runtime_error("the document could not be made");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(read_file(file), "old");
    EXPECT_EQ(names_in(folder_), (std::vector<std::string>{"full.siz", "locked.siz", "taken.siz", "thrown.siz"}));
}

// Runs the function in a child process without privileges (as nobody when this process is
// root: a folder's mode then holds for it) and gives what it wrote to the pipe.
std::string unprivileged(const std::function<std::string()>& function)
{
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        const std::string said = function();
        const bool written = ::write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the unprivileged child failed");
    return said;
}

// A file that may be written in a folder that may not: the reason names the folder, which
// refused the new file made beside the target.
TEST_F(ReplaceFileTest, AFolderThatRefusesTheNewFileIsNamed)
{
    const std::string file = write("locked/a.siz", "old");
    fs::permissions(file, fs::perms(0666));
    fs::permissions(folder_ / "locked", fs::perms(0555));
    const std::string reason = unprivileged([&] {
        std::string why;
        return replace_file(file, "new", &why) ? std::string("replaced") : why;
    });
    fs::permissions(folder_ / "locked", fs::perms(0755));
    EXPECT_EQ(reason, "Permission denied in the folder " + (folder_ / "locked").string());
    EXPECT_EQ(read_file(file), "old");
    EXPECT_EQ(names_in(folder_ / "locked"), std::vector<std::string>{"a.siz"});
}

}  // namespace
}  // namespace platform
