#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/recording_surface.h"

namespace platform {
class Window;
class FrameWindow;
}  // namespace platform

namespace platform::headless {

// The test backend: no native windows. Modal requests are answered from scripts the test sets
// beforehand and logged; drawing is recorded per window and per printed page; the input of an
// application's message loop comes from steps the test queues.
class HeadlessBackend : public Backend {
public:
    struct BoxRecord {
        unsigned style = 0;
        int owner = 0;  // the owner's handle, 0 when the box had none
        std::string owner_text;
        std::string text;
        std::string title;
        int language = 0;
        int sublanguage = 0;
        int result = 0;
        bool windows_refused_input = false;  // every window refused input while the box showed
    };
    struct FileDialogRecord {
        FileDialogRequest request;
        std::optional<std::string> answer;
    };
    using BoxAnswer = std::function<int(const MessageBoxRequest&)>;

    HeadlessBackend();

    // System metrics: 1024 by 768 screen, caption and menu bar 20, sizing frame 3, border 1,
    // scroll bars 16, unless set otherwise.
    void set_system_metric(int index, int value) { metrics_[index] = value; }

    // Answers for the next boxes and dialogs, used in order. A box without a scripted answer is
    // answered with its first button; a file or print dialog without one is cancelled. A file
    // dialog's answers are names typed into it, one after another while the dialog stays (after a
    // refusal, a folder entered, or No to the replace question); its boxes are logged as boxes.
    void answer_message_box(int result);
    void answer_message_box(BoxAnswer answer);
    void answer_file_dialog(std::optional<std::string> path);
    // Confirmed as proposed, or cancelled.
    void answer_print_dialog(bool confirm);
    // Confirmed with this setup (a file's path as typed).
    void answer_print_dialog(PrintSetup setup);
    void set_printer(RecordingSurface::Capabilities capabilities) { printer_ = capabilities; }
    // The printers handed out from now on fail the page of that number (from 1) of each document.
    void set_failing_printer_page(int page) { failing_page_ = page; }
    // The printers handed out from now on fail their document's end with this reason, as a print
    // file in a full disk or a spooler that refuses the job does; empty for none.
    void set_print_failure(std::string reason) { print_failure_ = std::move(reason); }
    // The printers handed out from now on for a printer's queue hand their documents to a
    // spooler that never answers (RecordingPrinter::hand_to_silent_spooler).
    void set_silent_spooler(bool silent) { silent_spooler_ = silent; }
    int pending_answers() const;

    const std::vector<BoxRecord>& message_boxes() const { return boxes_; }
    const std::vector<FileDialogRecord>& file_dialogs() const { return file_dialogs_; }
    const std::vector<PrintDialogRequest>& print_dialogs() const { return print_dialogs_; }
    const std::vector<PrintJob>& print_jobs() const { return jobs_; }

    // What was drawn on a window since its last erase.
    const std::vector<DrawOp>& drawing(const Window& window);
    std::string drawn_text(const Window& window) { return drawing_text(drawing(window)); }

    // The desktop's clipboard and primary selection, as other programs would set and read them.
    void set_clipboard_text(std::string text, Clipboard which = Clipboard::clipboard)
    {
        clipboards_[static_cast<int>(which)] = std::move(text);
    }
    const std::string& clipboard_text(Clipboard which = Clipboard::clipboard) const
    {
        return clipboards_[static_cast<int>(which)];
    }
    // With late answers, a request for the clipboard's text is answered only when the test calls
    // answer_clipboard_requests, as a slow clipboard owner answers. clipboard_requests counts the
    // requests made.
    void set_clipboard_answers_late(bool late) { clipboard_late_ = late; }
    void answer_clipboard_requests();
    int clipboard_requests() const { return clipboard_requests_; }

    // The backend's clock, which only the test moves on: time passes, and the timers due by then
    // expire in the order of their due times.
    void pass_time(std::chrono::milliseconds time);

    // The answer of the next pop-up menus: the entry whose label is given (with its & marks), or
    // none (the menu dismissed). The last menu shown is kept.
    void answer_popup_menu(std::string label) { popup_answers_.push_back(std::move(label)); }
    const std::vector<PopupMenuItem>& last_popup_menu() const { return popup_menu_; }
    int popup_menus() const { return popup_menus_; }

    // The answer of the next menus pulled down from the keyboard: the id of the command chosen,
    // or -1 (the menu dismissed), which is also the answer when none is given. Each menu pulled
    // down is logged by the position of its pop-up in the bar.
    void answer_pull_down(int id) { pull_down_answers_.push_back(id); }
    const std::vector<int>& pulled_down() const { return pulled_down_; }

    // The wait boxes shown. While one shows, the steps of input queued run one after the other (the
    // program answers the user meanwhile), then time passes to the next timer's due time. The
    // user gives up the box shown with give_up_wait (its Cancel); a box that nothing would end
    // any more is given up too.
    const std::vector<WaitBoxRequest>& wait_boxes() const { return wait_boxes_; }
    bool wait_box_shown() const { return wait_box_depth_ > 0; }
    void give_up_wait() { wait_box_open_ = false; }

    // Steps of input for Application::run; the loop ends when none is left.
    void queue_input(std::function<void()> step) { input_.push_back(std::move(step)); }
    // Steps queued and not yet run: left over when the program ended before them.
    std::size_t pending_input() const { return input_.size(); }
    void discard_input() { input_.clear(); }

    int system_metric(int index) const override;
    Surface& window_surface(Window& window) override;
    Surface& measuring_surface() override { return measuring_; }
    int message_box(const MessageBoxRequest& request) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    std::optional<PrintSetup> print_dialog(const PrintDialogRequest& request) override;
    std::unique_ptr<Surface> printer(const PrintSetup& setup) override;
    void wait_box(const WaitBoxRequest& request, const std::function<bool()>& over) override;
    bool wait_for_input() override;
    void put_clipboard_text(Clipboard which, std::string_view text) override;
    // The clipboard's text goes to the target at once, unless answers come late.
    void request_clipboard_text(Window& target, Clipboard which) override;
    bool clipboard_has_text(Clipboard which) override { return !clipboards_[static_cast<int>(which)].empty(); }
    int popup_menu(Window& window, Point where, const std::vector<PopupMenuItem>& items) override;
    void start_timer(int id, std::chrono::milliseconds delay) override { timers_[id] = clock_ + delay; }
    void stop_timer(int id) override { timers_.erase(id); }
    int pull_down_menu(FrameWindow& frame, int position) override;

private:
    std::map<int, int> metrics_;
    std::deque<BoxAnswer> box_answers_;
    std::deque<std::optional<std::string>> file_answers_;
    struct PrintAnswer {
        bool confirm = false;
        std::optional<PrintSetup> setup;  // nothing: as proposed
    };
    std::deque<PrintAnswer> print_answers_;
    std::string print_failure_;
    bool silent_spooler_ = false;
    RecordingSurface::Capabilities printer_{4800, 6360, 600, 600, 203, 269};
    int failing_page_ = 0;
    std::vector<BoxRecord> boxes_;
    std::vector<FileDialogRecord> file_dialogs_;
    std::vector<PrintDialogRequest> print_dialogs_;
    std::vector<PrintJob> jobs_;
    std::map<int, std::unique_ptr<RecordingSurface>> surfaces_;
    RecordingSurface measuring_;
    std::deque<std::function<void()>> input_;
    std::vector<WaitBoxRequest> wait_boxes_;
    bool wait_box_open_ = false;
    int wait_box_depth_ = 0;
    std::string clipboards_[2];
    bool clipboard_late_ = false;
    int clipboard_requests_ = 0;
    std::vector<std::pair<int, Clipboard>> clipboard_waiting_;  // by the target's handle
    std::chrono::milliseconds clock_{0};
    std::map<int, std::chrono::milliseconds> timers_;  // due times by id
    std::deque<std::string> popup_answers_;
    std::vector<PopupMenuItem> popup_menu_;
    int popup_menus_ = 0;
    std::deque<int> pull_down_answers_;
    std::vector<int> pulled_down_;
};

// Installs a fresh headless backend for a test and gives access to it.
HeadlessBackend& install_headless_backend();

}  // namespace platform::headless
