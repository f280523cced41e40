#include "platform/printing/page_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/data/value_guard.h"
#include "platform/replace_file.h"

namespace platform::printing {

namespace {

// The page file the next tmpfile() on this thread opens.
thread_local std::shared_ptr<PageFile> lent;

std::string temporary_folder()
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

}  // namespace

// The stream cairo reads and writes the page file through; it holds the file until cairo
// closes it.
struct PageFileStream {
    static ssize_t read(void* cookie, char* buffer, size_t size)
    {
        PageFile& file = **static_cast<std::shared_ptr<PageFile>*>(cookie);
        if (file.fd_ < 0)
            return 0;
        for (;;) {
            const ssize_t n = ::read(file.fd_, buffer, size);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }

    // Every byte is taken: once the file has failed, the bytes are dropped.
    static ssize_t write(void* cookie, const char* buffer, size_t size)
    {
        PageFile& file = **static_cast<std::shared_ptr<PageFile>*>(cookie);
        if (file.failure_.empty() && !write_all(file.fd_, std::string_view(buffer, size)))
            file.fail();
        return static_cast<ssize_t>(size);
    }

    static int seek(void* cookie, off64_t* position, int whence)
    {
        PageFile& file = **static_cast<std::shared_ptr<PageFile>*>(cookie);
        if (file.fd_ < 0) {
            *position = 0;
            return 0;
        }
        const off64_t reached = ::lseek64(file.fd_, *position, whence);
        if (reached < 0)
            return -1;
        *position = reached;
        return 0;
    }

    static int close(void* cookie)
    {
        auto* holder = static_cast<std::shared_ptr<PageFile>*>(cookie);
        PageFile& file = **holder;
        if (file.fd_ >= 0)
            ::close(file.fd_);
        file.fd_ = -1;
        delete holder;
        return 0;
    }

    static FILE* open(std::shared_ptr<PageFile> file)
    {
        file->open();
        auto* holder = new std::shared_ptr<PageFile>(std::move(file));
        FILE* stream = ::fopencookie(holder, "w+", {read, write, seek, close});
        if (stream == nullptr)
            close(holder);
        return stream;
    }
};

std::shared_ptr<PageFile> PageFile::lend_while(const std::function<void()>& make)
{
    auto file = std::make_shared<PageFile>();
    lent = file;
    const korvande::ValueGuard<std::shared_ptr<PageFile>> unlend(lent, nullptr);
    make();
    return file;
}

PageFile::~PageFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void PageFile::open()
{
    folder_ = temporary_folder();
    // A file without a name, where the file system makes one; else a named one removed at once.
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        const std::string name = folder_ + "/korvande-pages-XXXXXX";
        std::vector<char> path(name.begin(), name.end());
        path.push_back('\0');
        fd_ = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd_ >= 0)
            ::unlink(path.data());
    }
    if (fd_ < 0)
        fail();
}

void PageFile::fail()
{
    if (failure_.empty())
        failure_ = std::string(std::strerror(errno)) + " in the temporary folder " + folder_;
}

}  // namespace platform::printing

namespace {

// The page file lent on this thread, else the C library's own function of that name.
FILE* lent_page_file_or(const char* system_function)
{
    using platform::printing::lent;
    if (lent != nullptr)
        return platform::printing::PageFileStream::open(std::move(lent));
    using SystemTmpfile = FILE* (*)();
    const auto system_tmpfile = reinterpret_cast<SystemTmpfile>(::dlsym(RTLD_NEXT, system_function));
    if (system_tmpfile == nullptr) {
        errno = ENOSYS;
        return nullptr;
    }
    return system_tmpfile();
}

}  // namespace

// cairo makes its page file with the C library's tmpfile(), or tmpfile64() where it was built with
// large-file offsets; the program's own definitions are the ones it calls, and hand it the page
// file lent while a surface is made. Each is defined by its symbol: built with large-file offsets
// the C library's header names tmpfile64 by tmpfile, so the names would define that symbol twice.
extern "C" FILE* korvande_tmpfile() __asm__("tmpfile");
extern "C" FILE* korvande_tmpfile64() __asm__("tmpfile64");
FILE* korvande_tmpfile() { return lent_page_file_or("tmpfile"); }
FILE* korvande_tmpfile64() { return lent_page_file_or("tmpfile64"); }
