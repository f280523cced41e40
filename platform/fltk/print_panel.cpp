#include "platform/fltk/print_panel.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <initializer_list>

#include "platform/fltk/window_manager.h"

namespace platform::fltk {

namespace {

// A menu item's text drawn as it is: items made directly (not through add()) are not split at
// "|" or "/", and "&" and "@" are doubled so that they mark no shortcut or symbol.
std::string shown_as_is(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (c == '&' || c == '@')
            out += c;
        out += c;
    }
    return out;
}

}  // namespace

PrintPanel::PrintPanel(printing::PrinterList printers, PrintDialogRequest request)
    : printers_(std::move(printers.queues))
    , spooler_answered_(printers.answered)
    , request_(std::move(request))
{
}

const char* PrintPanel::note_text() const
{
    if (!printers_.empty())
        return "";
    return spooler_answered_ ? no_printer_note : no_answer_note;
}

std::optional<PrintSetup> PrintPanel::run(const FltkBackend& backend, const Fl_Window* owner)
{
    Fl_Window dialog(width, height, title);
    Fl_Choice destination(90, 15, width - 105, 25, "Printer:");
    // One entry per printer, then the file; the texts live as long as the menu.
    std::vector<std::string> labels;
    for (const std::string& printer : printers_)
        labels.push_back(shown_as_is(printer));
    labels.emplace_back(file_entry);
    std::vector<Fl_Menu_Item> entries(labels.size() + 1, Fl_Menu_Item{});
    for (std::size_t i = 0; i < labels.size(); ++i)
        entries[i].text = labels[i].c_str();
    destination.menu(entries.data());
    const int file_index = static_cast<int>(printers_.size());
    int chosen = 0;
    if (request_.destination_chosen) {
        const auto kept = std::find(printers_.begin(), printers_.end(), request_.setup.printer);
        chosen = request_.setup.to_file() || kept == printers_.end() ? file_index
                                                                     : static_cast<int>(kept - printers_.begin());
    }
    destination.value(chosen);
    Fl_Input file(90, 50, width - 105, 25, "File:");
    file.value(request_.setup.file.c_str());
    Fl_Choice paper(90, 85, 120, 25, "Paper:");
    paper.add("A4");
    paper.add("Letter");
    paper.value(request_.setup.paper == PrintPaper::letter ? 1 : 0);
    Fl_Spinner copies(width - 85, 85, 70, 25, "Copies:");
    copies.range(1, 99);
    copies.step(1);
    copies.value(std::clamp(request_.setup.copies, 1, 99));
    Fl_Box note(15, height - 45, width - 240, 30, note_text());
    // A note longer than its place goes on to a second line.
    note.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    note.clear_visible_focus();
    Fl_Return_Button print(width - 210, height - 45, 90, 30, "Print");
    Fl_Button cancel(width - 110, height - 45, 90, 30, "Cancel");
    dialog.end();
    // Every field and button takes the keyboard by Tab and Shift+Tab, in the order they stand.
    for (Fl_Widget* widget : std::initializer_list<Fl_Widget*>{&destination, &file, &paper, &copies, &print, &cancel})
        widget->set_visible_focus();

    struct State {
        Fl_Choice* destination;
        Fl_Input* file;
        Fl_Spinner* copies;
        int file_index;
        int answer = 0;  // 1 print, -1 cancel
        bool to_file() const { return destination->value() == file_index; }
        // A file takes its name; a printer its copies.
        void show_choice() const
        {
            if (to_file()) {
                file->activate();
                copies->deactivate();
            } else {
                file->deactivate();
                copies->activate();
            }
        }
    } state{&destination, &file, &copies, file_index};
    state.show_choice();
    destination.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->show_choice(); }, &state);
    print.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = 1; }, &state);
    // The number box takes Enter for its number; in the dialog Enter prints, wherever it is pressed.
    copies.callback(
        [](Fl_Widget*, void* s) {
            if (Fl::event() == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter))
                static_cast<State*>(s)->answer = 1;
        },
        &state);
    cancel.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = -1; }, &state);
    dialog.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = -1; }, &state);
    place_over(backend, dialog, owner);
    // The program's own windows keep FLTK from moving the keyboard between widgets; the dialog's
    // take it while it is shown.
    const int kept_visible_focus = Fl::visible_focus();
    Fl::visible_focus(1);
    dialog.set_modal();
    dialog.show();
    if (state.to_file()) {
        file.take_focus();
        // The proposed path is selected, so that typing replaces it.
        file.position(file.size(), 0);
    } else {
        destination.take_focus();
    }
    while (state.answer == 0 && dialog.shown()) {
        Fl::wait();
        // A file needs a name: without one the dialog stays.
        if (state.answer == 1 && state.to_file() && *file.value() == '\0')
            state.answer = 0;
    }
    dialog.hide();
    Fl::visible_focus(kept_visible_focus);
    if (state.answer != 1)
        return std::nullopt;
    PrintSetup setup;
    setup.paper = paper.value() == 1 ? PrintPaper::letter : PrintPaper::a4;
    setup.copies = static_cast<int>(copies.value());
    if (state.to_file()) {
        setup.file = file.value();
    } else {
        setup.printer = printers_[static_cast<std::size_t>(destination.value())];
    }
    return setup;
}

}  // namespace platform::fltk
