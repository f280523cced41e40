#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform::printing {

// The temporary file cairo's PostScript surface keeps a document's pages in until the document
// ends. cairo makes it with tmpfile() (tmpfile64() where it was built with large-file offsets) when
// the surface is made, and frees memory twice when a write to it fails while a page is emitted (a
// full temporary folder, a file size limit), so the surface hands it a page file instead: a file in
// the temporary folder (TMPDIR, else /tmp) whose writes never fail as cairo sees them. The first
// failure is kept with the system's reason, the rest of the document is dropped, and the surface
// tells the failure. The file has no name and goes when cairo closes it.
class PageFile {
public:
    // Makes a page file and runs `make`, during which the next tmpfile() or tmpfile64() on this
    // thread opens it; every other call of either is the system's own.
    static std::shared_ptr<PageFile> lend_while(const std::function<void()>& make);

    // Why the file failed ("No space left on device in the temporary folder /tmp"); empty while
    // it has not.
    const std::string& failure() const { return failure_; }

    PageFile() = default;
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

private:
    friend struct PageFileStream;

    void open();
    void fail();

    std::string folder_;
    std::string failure_;
    int fd_ = -1;
};

}  // namespace platform::printing
