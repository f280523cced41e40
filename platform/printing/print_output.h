#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform_error.h"
#include "platform/replace_file.h"

namespace platform::printing {

// Where a print job's PostScript goes: a file, or a printer's queue. Nothing reaches the file or
// the printer before the whole document is there.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;
    // Takes the next bytes of the document. False once the output has failed; it never throws,
    // as it is called from inside the drawing library.
    virtual bool write(std::string_view bytes) noexcept = 0;
    // The document is whole: hands it over. Throws PrintError when it cannot.
    virtual void finish(std::string_view document_name) = 0;
    // The job ends unfinished: nothing of it may be printed.
    virtual void discard() noexcept = 0;
    // Why the output failed so far; empty while it has not.
    virtual std::string failure() const = 0;
    // The failure so far, or the reason given, as the error that tells it.
    virtual PrintError error(std::string reason) const = 0;
};

// A PostScript file, written beside its target and put in its place whole when the job ends: a
// job that fails or is dropped leaves the file that was there as it was.
class PrintFile : public PrintOutput {
public:
    explicit PrintFile(std::string path);
    bool write(std::string_view bytes) noexcept override;
    void finish(std::string_view document_name) override;
    void discard() noexcept override;
    std::string failure() const override { return file_.reason(); }
    PrintError error(std::string reason) const override { return PrintError(true, path_, std::move(reason)); }

private:
    std::string path_;
    ReplacingFile file_;
};

class RunningProgram;

// A printer's queue, through the print spooler's lp; media names the paper ("A4").
class PrintQueue : public PrintOutput {
public:
    // Follows lp, started with the whole document, until its run is over, or stops it; false when
    // the user gave the job up.
    using Follow = std::function<bool(RunningProgram& lp)>;

    // follow: how the program waits for lp; without it, for at most spooler_time_limit.
    PrintQueue(std::string printer, int copies, std::string media, Follow follow = {});
    // Throws PrintCancelled when the user gave the job up while lp had it.
    bool write(std::string_view bytes) noexcept override;
    void finish(std::string_view document_name) override;
    void discard() noexcept override;
    std::string failure() const override { return failure_; }
    PrintError error(std::string reason) const override { return PrintError(false, printer_, std::move(reason)); }

private:
    std::string printer_;
    int copies_;
    std::string media_;
    Follow follow_;
    std::string postscript_;
    std::string failure_;
};

}  // namespace platform::printing
