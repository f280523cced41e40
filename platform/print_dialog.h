#pragma once
#include <memory>
#include <string>

#include "platform/device_context.h"
#include "platform/print_setup.h"

namespace platform {

class Window;

// The print dialog: modal; when the user confirms, it hands out a device context on the chosen
// printer or PostScript file.
//
// It proposes a file in the initial directory under the initial name (else the file kept with the
// last job that went through: the one it printed to, or the one proposed with its printer; else
// "korvande.ps" in the working directory) and the printer and paper of that job. A path typed is
// taken as print_file_step says, from the folder proposed. A file that exists is replaced only
// when the user says so, after the question Save As asks; otherwise the dialog shows again. The
// choice is kept for the next dialog of the run only once a document printed on the device
// context it hands out has ended whole: the job tells the dialog when it is done.
class PrintDialog {
public:
    static constexpr const char* title = "Print";
    static constexpr const char* default_file_name = "korvande.ps";
    static constexpr const char* default_extension = "ps";

    // directory ends with "/".
    void set_initial_directory(std::string directory) { initial_directory_ = std::move(directory); }
    void set_initial_file_name(std::string name) { initial_file_name_ = std::move(name); }

    bool show(Window* owner);
    bool selected() const { return dc_ != nullptr; }
    PrinterDc* dc() const { return dc_.get(); }
    // The setup confirmed last, its file's path full.
    const PrintSetup& setup() const { return setup_; }
    // A job on the device context is done: when its document ended whole, the next dialogs of
    // the run propose this choice.
    void job_done();

private:
    std::string initial_directory_;
    std::string initial_file_name_;
    PrintSetup setup_;
    std::unique_ptr<PrinterDc> dc_;
};

}  // namespace platform
