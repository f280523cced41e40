/*
 * Implements the test backend: metrics come from a table, each window gets a lazily made recording
 * surface, and modal requests pop scripted answers from FIFO queues and are logged. A clock that
 * only the test moves drives the timers: pass_time fires due timers in order of due time and then
 * id. wait_box runs a nested loop that takes queued input steps first and only then moves the
 * clock to the next timer. The loop runs until the condition holds, give_up_wait is called, or
 * neither input nor timers remain.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <utility>

#include "foundation/data/value_guard.h"
#include "platform/file_dialog.h"
#include "platform/win32_constants.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform::headless {

HeadlessBackend::HeadlessBackend()
{
    // Indices that are not listed here report 0 from system_metric.
    metrics_ = {{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CYCAPTION, 20}, {SM_CYMENU, 20}, {SM_CXFRAME, 3},
        {SM_CYFRAME, 3}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1}, {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}};
}

HeadlessBackend& install_headless_backend()
{
    auto backend = std::make_unique<HeadlessBackend>();
    // The reference is taken before the unique_ptr is moved away, since backend is empty
    // afterwards.
    HeadlessBackend& result = *backend;
    window_system().install(std::move(backend));
    return result;
}

void HeadlessBackend::answer_message_box(int result)
{
    box_answers_.push_back([result](const MessageBoxRequest&) { return result; });
}

void HeadlessBackend::answer_message_box(BoxAnswer answer) { box_answers_.push_back(std::move(answer)); }

void HeadlessBackend::answer_file_dialog(std::optional<std::string> path) { file_answers_.push_back(std::move(path)); }

void HeadlessBackend::answer_print_dialog(bool confirm) { print_answers_.push_back({confirm, std::nullopt}); }

void HeadlessBackend::answer_print_dialog(PrintSetup setup) { print_answers_.push_back({true, std::move(setup)}); }

int HeadlessBackend::pending_answers() const
{
    return static_cast<int>(box_answers_.size() + file_answers_.size() + print_answers_.size());
}

int HeadlessBackend::system_metric(int index) const
{
    const auto it = metrics_.find(index);
    return it == metrics_.end() ? 0 : it->second;
}

Surface& HeadlessBackend::window_surface(Window& window)
{
    // Surfaces are keyed by handle and made on first use; drawing does the same, so a window never
    // painted shows an empty list.
    auto& surface = surfaces_[window.handle()];
    if (!surface)
        surface = std::make_unique<RecordingSurface>();
    return *surface;
}

const std::vector<DrawOp>& HeadlessBackend::drawing(const Window& window)
{
    auto& surface = surfaces_[window.handle()];
    if (!surface)
        surface = std::make_unique<RecordingSurface>();
    return surface->ops();
}

int HeadlessBackend::message_box(const MessageBoxRequest& request)
{
    BoxRecord record;
    record.style = request.style;
    record.owner = request.owner != nullptr ? request.owner->handle() : 0;
    record.owner_text = request.owner != nullptr ? request.owner->text() : "";
    record.text = request.text;
    record.title = request.title;
    record.language = request.language;
    record.sublanguage = request.sublanguage;
    WindowSystem& system = window_system();
    // Records whether the window system was modal when the box appeared.
    record.windows_refused_input = system.is_modal();
    if (box_answers_.empty()) {
        // Without a script, a Yes/No box answers Yes and any other style answers OK.
        record.result = (request.style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    } else {
        BoxAnswer answer = std::move(box_answers_.front());
        // The answer is popped before it runs, so a scripted answer that shows another box
        // consumes the next answer.
        box_answers_.pop_front();
        record.result = answer(request);
    }
    boxes_.push_back(record);
    return record.result;
}

std::optional<std::string> HeadlessBackend::file_dialog(const FileDialogRequest& request)
{
    std::optional<std::string> answer;
    std::string folder = starting_folder(request);
    // Typed names are consumed until one is taken or the queue runs out; a nullopt entry, or an
    // empty queue, cancels the dialog.
    while (!answer && !file_answers_.empty()) {
        std::optional<std::string> typed = std::move(file_answers_.front());
        file_answers_.pop_front();
        if (!typed)
            break;
        FileDialogStep step = file_dialog_step(request, folder, *typed);
        // The dialog's boxes get the dialog's owner, so they log like any other box.
        step.box.owner = request.owner;
        switch (step.kind) {
        case FileDialogStep::Kind::stay:
            break;
        case FileDialogStep::Kind::enter_folder:
            folder = step.path;
            break;
        case FileDialogStep::Kind::refuse:
            // A refusal shows its box, consuming a box answer, and the dialog stays for the next
            // typed name.
            message_box(step.box);
            break;
        case FileDialogStep::Kind::ask_replace:
            // Anything but Yes to the replace question keeps the dialog open for the next name.
            if (message_box(step.box) == IDYES)
                answer = step.path;
            break;
        case FileDialogStep::Kind::take:
            answer = step.path;
            break;
        }
    }
    // Every dialog is logged with its final answer, a cancel included.
    file_dialogs_.push_back({request, answer});
    return answer;
}

std::optional<PrintSetup> HeadlessBackend::print_dialog(const PrintDialogRequest& request)
{
    print_dialogs_.push_back(request);
    PrintAnswer answer;
    // With no scripted answer the default PrintAnswer has confirm false, so the dialog is
    // cancelled.
    if (!print_answers_.empty()) {
        answer = std::move(print_answers_.front());
        print_answers_.pop_front();
    }
    if (!answer.confirm)
        return std::nullopt;
    return answer.setup ? *answer.setup : request.setup;
}

std::unique_ptr<Surface> HeadlessBackend::printer(const PrintSetup& setup)
{
    auto printer = std::make_unique<RecordingPrinter>(printer_, jobs_, failing_page_);
    // The failure and the spooler settings are read as the printer is made, so later changes
    // affect only later printers; the error names the file or the printer queue.
    if (!print_failure_.empty())
        printer->fail_at_end(PrintError(setup.to_file(), setup.to_file() ? setup.file : setup.printer, print_failure_));
    if (silent_spooler_ && !setup.to_file())
        printer->hand_to_silent_spooler(setup.printer);
    return printer;
}

void HeadlessBackend::wait_box(const WaitBoxRequest& request, const std::function<bool()>& over)
{
    wait_boxes_.push_back(request);
    // A box shown inside this one's wait leaves this one open and counted when it closes.
    const korvande::ValueGuard<bool> open(wait_box_open_, wait_box_open_);
    const korvande::ValueGuard<int> depth(wait_box_depth_, wait_box_depth_);
    wait_box_open_ = true;
    ++wait_box_depth_;
    // Queued input always runs before time passes, each step followed by pending painting; with no
    // input and no timer left, the loop gives up.
    while (wait_box_open_ && !over()) {
        if (!input_.empty()) {
            auto step = std::move(input_.front());
            input_.pop_front();
            step();
            window_system().process_pending();
            continue;
        }
        const auto next = std::min_element(
            timers_.begin(), timers_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        if (next == timers_.end())
            break;
        // An overdue timer gives a zero step, and pass_time(0) still fires it.
        pass_time(std::max(next->second - clock_, std::chrono::milliseconds(0)));
    }
}

bool HeadlessBackend::wait_for_input()
{
    // Runs one step per call, without process_pending, unlike wait_box; false when nothing is
    // queued.
    if (input_.empty())
        return false;
    auto step = std::move(input_.front());
    input_.pop_front();
    step();
    return true;
}

void HeadlessBackend::put_clipboard_text(Clipboard which, std::string_view text)
{
    clipboards_[static_cast<int>(which)] = text;
}

void HeadlessBackend::request_clipboard_text(Window& target, Clipboard which)
{
    ++clipboard_requests_;
    if (clipboard_late_) {
        // Late requests are parked by handle, not pointer, so a window destroyed meanwhile is
        // skipped when they are answered.
        clipboard_waiting_.emplace_back(target.handle(), which);
        return;
    }
    // A copy: the paste may put a new text on the clipboard.
    const std::string text = clipboards_[static_cast<int>(which)];
    window_system().paste(target, text);
}

void HeadlessBackend::pass_time(std::chrono::milliseconds time)
{
    const std::chrono::milliseconds until = clock_ + time;
    for (;;) {
        // An expiring timer may start or stop others.
        const auto next = std::min_element(timers_.begin(), timers_.end(),
            [](const auto& a, const auto& b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
        if (next == timers_.end() || next->second > until)
            break;
        const int id = next->first;
        // The max keeps the clock from going back when a timer was already overdue.
        clock_ = std::max(clock_, next->second);
        // Erased before expiry runs, so a callback that restarts the same id schedules a fresh
        // timer that survives.
        timers_.erase(next);
        window_system().timer_expired(id);
    }
    clock_ = until;
}

void HeadlessBackend::answer_clipboard_requests()
{
    // The waiting list is emptied before any paste, so requests made during a paste wait for the
    // next call.
    const auto waiting = std::move(clipboard_waiting_);
    clipboard_waiting_.clear();
    for (const auto& [handle, which] : waiting) {
        // The answer reaches the window object still there, whether or not the core takes it.
        if (Window* target = window_system().window_object(handle))
            window_system().paste(*target, std::string(clipboards_[static_cast<int>(which)]));
    }
}

int HeadlessBackend::popup_menu(Window&, Point, const std::vector<PopupMenuItem>& items)
{
    ++popup_menus_;
    popup_menu_ = items;
    // The scripted label is consumed even when no item matches; labels compare exactly, & marks
    // included, and a miss dismisses the menu with -1.
    if (popup_answers_.empty())
        return -1;
    const std::string label = std::move(popup_answers_.front());
    popup_answers_.pop_front();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].label == label)
            return static_cast<int>(i);
    }
    return -1;
}

int HeadlessBackend::pull_down_menu(FrameWindow&, int position)
{
    // Each pull-down is logged before it is answered, and an empty script answers -1.
    pulled_down_.push_back(position);
    if (pull_down_answers_.empty())
        return -1;
    const int id = pull_down_answers_.front();
    pull_down_answers_.pop_front();
    return id;
}

}  // namespace platform::headless
