// The user's edits in the report preview's rich edit and in a one-line box (a plain one or one
// that takes capitals), played from a byte script: typing, Delete, BackSpace, Enter and Tab,
// pastes and cuts from the keyboard, the middle button's paste, the caret and selection moved by
// keys and clicks, Ctrl+Z. Every edit that changed something is undone at once: the text comes
// back exactly as it was before the edit, with its character and paragraph formats, and Ctrl+Z
// again gives back the edit exactly. What moves the caret or the selection, or copies, changes
// nothing. At the end the preview's text is saved as RTF: balanced and 7-bit, whatever was typed.
#include "documents/report/korvande_report.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/rtf_check.h"
#include "platform/backend.h"
#include "platform/frame_window.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/rich_text.h"
#include "platform/win32_constants.h"
#include "platform/window_system.h"
#include "ui/controls/pluv_rich_edit.h"
#include "ui/controls/text_box.h"
#include "ui/shell/preview_report_window.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace driver = platform::headless::driver;

// The bytes of a script; past its end, zeros.
class Script {
public:
    Script(std::uint8_t const* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool done() const { return at_ >= size_; }
    unsigned next() { return at_ < size_ ? data_[at_++] : 0u; }
    // Up to `most` bytes as they come: for the clipboard, which may hold anything.
    std::string bytes(unsigned most)
    {
        std::string text;
        for (unsigned n = next() % (most + 1); n > 0 && !done(); --n)
            text += static_cast<char>(next());
        return text;
    }

private:
    std::uint8_t const* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The text and its formats as the user sees them: the text, each run of one character format, and
// each paragraph's format.
std::string rich_state(platform::RichEdit const& edit)
{
    platform::RichText const& document = edit.document();
    std::string state = document.text();
    for (platform::RichText::Run const& run : document.runs(0, document.length())) {
        platform::CharFormat const& f = run.format;
        state += "\n@" + std::to_string(run.start) + "+" + std::to_string(run.text.size()) + " " + f.face + " "
            + std::to_string(f.height) + (f.bold ? " b" : "") + (f.italic ? " i" : "") + (f.underline ? " u" : "")
            + " cs" + std::to_string(f.charset);
    }
    for (int i = 0; i < document.paragraph_count(); ++i) {
        platform::RichText::Paragraph const p = document.paragraph(i);
        platform::ParagraphFormat const& f = p.format;
        state += "\n%" + std::to_string(p.start) + "-" + std::to_string(p.end) + " a" + std::to_string(f.alignment)
            + " i" + std::to_string(f.start_indent) + "/" + std::to_string(f.first_line_offset) + "/"
            + std::to_string(f.right_indent) + (f.keep_with_next ? " k" : "") + " t";
        for (int stop : f.tab_stops)
            state += " " + std::to_string(stop);
    }
    return state;
}

// A page of the report as the report writes one: a title, a heading kept with its rows, rows of
// columns on tabs in the three alignments, a page break, a second page.
void write_report_page(korvande::KorvandeReport& report)
{
    report.set_title_font();
    report.set_center_paragraph();
    report.append_text("KORVANDE Sizing Report");
    report.new_line();
    report.set_heading_font();
    report.set_left_paragraph();
    report.set_keep_with_next(true);
    report.append_text("Application");
    report.new_line();
    report.set_keep_with_next(false);
    report.set_normal_font();
    report.append_text("Pressure");
    report.append_tab();
    report.append_text("14.7");
    report.append_tab();
    report.append_text("100.0");
    report.append_column_gap();
    report.append_text("psig");
    report.new_line();
    report.set_right_paragraph();
    report.append_text("Flow Rate  ACFM");
    report.new_page();
    report.set_left_paragraph();
    report.set_heading_font();
    report.append_text("Calibration");
    report.new_line();
    report.set_normal_font();
    report.append_text("K-factor\t1.279035");
}

struct Boxes {
    platform::FrameWindow window{korvande::PreviewReportWindow::title, 0, 0, 1000, 700};
    korvande::ZavoPrintPreviewControl preview{window};
    std::unique_ptr<korvande::TextBox> box;
    korvande::KorvandeReport report;

    explicit Boxes(bool capitals)
    {
        box = capitals ? std::make_unique<korvande::TextBoxUpperCase>(window, 10, 640, 200)
                       : std::make_unique<korvande::TextBox>(window, 10, 640, 200);
        window.show();
        platform::Window::enable_commands();
        report.set_edit_box(preview);
        write_report_page(report);
        box->set_text("Display Corp 10.5");
        preview.set_focus();
        FUZZ_CHECK(preview.has_focus());
        FUZZ_CHECK(!preview.can_undo() && !box->can_undo());
    }
};

enum Op : unsigned {
    switch_box,
    type_run,
    delete_key,
    backspace,
    enter,
    tab,
    paste_control_v,
    paste_shift_insert,
    cut_control_x,
    cut_shift_delete,
    middle_click,
    move_key,
    select_all,
    click,
    copy,
    undo,
    op_count
};

// A character a key types: the printable ASCII and the 8-bit ones (a control character would be a
// key of its own, Tab or Enter, that leaves a one-line box: a letter stands for it).
char typed(unsigned byte) { return static_cast<char>(byte < 0x20 || byte == 0x7F ? 'a' + byte % 26 : byte); }

void play(Script& script, platform::headless::HeadlessBackend& backend)
{
    Boxes boxes(script.next() % 2 == 1);
    bool in_preview = true;
    constexpr int move_keys[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_UP, platform::VK_DOWN,
        platform::VK_HOME, platform::VK_END, platform::VK_PRIOR, platform::VK_NEXT};
    // The state the last step left, while nothing has changed it since: each step would otherwise
    // take it again (the fuzzer's costliest check).
    std::optional<std::string> known;
    for (int step = 0; step < 256 && !script.done(); ++step) {
        platform::TextEditor& target = in_preview ? static_cast<platform::TextEditor&>(boxes.preview)
                                                  : static_cast<platform::TextEditor&>(*boxes.box);
        auto const state = [&] { return in_preview ? rich_state(boxes.preview) : boxes.box->text(); };
        platform::Size const client = target.client_size();
        auto const point = [&] {
            int const x = static_cast<int>(script.next() * 4) % (client.width > 0 ? client.width : 1);
            int const y = static_cast<int>(script.next() * 4) % (client.height > 0 ? client.height : 1);
            return platform::Point{x, y};
        };
        std::string const before = known ? std::move(*known) : state();
        known.reset();
        bool is_edit = true;
        unsigned const op = script.next() % op_count;
        switch (op) {
        case switch_box:
            in_preview = !in_preview;
            (in_preview ? static_cast<platform::Window&>(boxes.preview) : *boxes.box).set_focus();
            continue;
        case type_run: {
            std::string text;
            for (unsigned n = 1 + script.next() % 8; n > 0; --n)
                text += typed(script.next());
            driver::type(text);
            break;
        }
        case delete_key:
            driver::press(platform::VK_DELETE);
            break;
        case backspace:
            driver::press(platform::VK_BACK);
            break;
        case enter:
        case tab:
            // In a one-line box they leave the box: the preview's keys only.
            if (!in_preview)
                continue;
            driver::press(op == enter ? platform::VK_RETURN : platform::VK_TAB);
            break;
        case paste_control_v:
        case paste_shift_insert:
            backend.set_clipboard_text(script.bytes(24));
            if (op == paste_control_v)
                driver::press_with_control('V');
            else
                driver::press(platform::VK_INSERT, true);
            break;
        case cut_control_x:
            driver::press_with_control('X');
            break;
        case cut_shift_delete:
            driver::press(platform::VK_DELETE, true);
            break;
        case middle_click: {
            backend.set_clipboard_text(script.bytes(24), platform::Clipboard::primary);
            platform::Point const where = point();
            driver::middle_click(target, where);
            break;
        }
        case move_key: {
            unsigned const key = script.next();
            int const virtual_key = move_keys[key % 8];
            if (key & 16)
                driver::press_with_control(virtual_key, (key & 8) != 0);
            else
                driver::press(virtual_key, (key & 8) != 0);
            is_edit = false;
            break;
        }
        case select_all:
            driver::press_with_control('A');
            is_edit = false;
            break;
        case click: {
            unsigned const kind = script.next() % 3;
            platform::Point const where = point();
            if (kind == 0)
                driver::click(target, where);
            else if (kind == 1)
                driver::shift_click(target, where);
            else
                driver::double_click(target, where);
            is_edit = false;
            break;
        }
        case copy:
            driver::press_with_control(script.next() % 2 == 0 ? 'C' : platform::VK_INSERT);
            is_edit = false;
            break;
        case undo:
            // A Ctrl+Z of the user's own, between the edits: no check but that nothing breaks.
            driver::press_with_control('Z');
            continue;
        }
        // A click may have moved the keyboard to the other control.
        if (&target != platform::window_system().focus())
            target.set_focus();
        std::string const after = state();
        if (!is_edit) {
            FUZZ_CHECK(after == before);
            known = after;
            continue;
        }
        if (after == before) {
            known = after;
            continue;
        }
        FUZZ_CHECK(target.can_undo());
        driver::press_with_control('Z');
        if (state() != before) {
            std::fprintf(stderr, "op %u undone gives\n%s\ninstead of\n%s\n", op, state().c_str(), before.c_str());
            std::abort();
        }
        driver::press_with_control('Z');
        if (state() != after) {
            std::fprintf(stderr, "op %u redone gives\n%s\ninstead of\n%s\n", op, state().c_str(), after.c_str());
            std::abort();
        }
        known = after;
    }
    rtf_check::check_rtf(boxes.preview.rtf(korvande::PluvRichEdit::printed_page));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Script script(data, size);
    fuzz_without_exception("the edits", [&] { play(script, platform::headless::install_headless_backend()); });
    return 0;
}
