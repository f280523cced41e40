#include "platform/fltk/print_panel.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstdio>

#include "platform/fltk/window_manager.h"

namespace platform::fltk {

namespace {

// The lines a command prints; none when it cannot run.
std::vector<std::string> output_lines(const char* command)
{
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command, "r");
    if (pipe == nullptr)
        return lines;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    ::pclose(pipe);
    return lines;
}

// FLTK reads "/", "\", "&" and "_" in a menu item's label: a printer's name is shown as it is.
std::string menu_label(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '&' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> spooler_printers()
{
    std::vector<std::string> printers;
    for (const std::string& line : output_lines("lpstat -e 2>/dev/null")) {
        if (!line.empty())
            printers.push_back(line);
    }
    // "system default destination: NAME"
    for (const std::string& line : output_lines("lpstat -d 2>/dev/null")) {
        const std::size_t colon = line.rfind(": ");
        if (colon == std::string::npos)
            continue;
        const auto it = std::find(printers.begin(), printers.end(), line.substr(colon + 2));
        if (it != printers.end())
            std::rotate(printers.begin(), it, it + 1);
    }
    return printers;
}

PrintPanel::PrintPanel(std::vector<std::string> printers, std::string file)
    : printers_(std::move(printers))
    , file_(std::move(file))
{
}

std::unique_ptr<PrintChoice> PrintPanel::run(const FltkBackend& backend, const Fl_Window* owner)
{
    Fl_Window dialog(width, height, title);
    Fl_Choice destination(90, 15, width - 105, 25, "Printer:");
    for (const std::string& printer : printers_)
        destination.add(menu_label(printer).c_str());
    destination.add(file_entry);
    destination.value(0);
    Fl_Input file(90, 50, width - 105, 25, "File:");
    file.value(file_.c_str());
    Fl_Choice paper(90, 85, 120, 25, "Paper:");
    paper.add("A4");
    paper.add("Letter");
    paper.value(0);
    Fl_Spinner copies(width - 85, 85, 70, 25, "Copies:");
    copies.range(1, 99);
    copies.step(1);
    copies.value(1);
    Fl_Return_Button print(width - 210, height - 45, 90, 30, "Print");
    Fl_Button cancel(width - 110, height - 45, 90, 30, "Cancel");
    dialog.end();

    struct State {
        Fl_Choice* destination;
        Fl_Input* file;
        Fl_Spinner* copies;
        int file_entry;
        int answer = 0;  // 1 print, -1 cancel
        bool to_file() const { return destination->value() == file_entry; }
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
    } state{&destination, &file, &copies, static_cast<int>(printers_.size())};
    state.show_choice();
    destination.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->show_choice(); }, &state);
    print.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = 1; }, &state);
    cancel.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = -1; }, &state);
    dialog.callback([](Fl_Widget*, void* s) { static_cast<State*>(s)->answer = -1; }, &state);
    place_over(backend, dialog, owner);
    dialog.set_modal();
    dialog.show();
    if (state.to_file())
        file.take_focus();
    while (state.answer == 0 && dialog.shown()) {
        Fl::wait();
        // A file needs a name: without one the dialog stays.
        if (state.answer == 1 && state.to_file() && *file.value() == '\0')
            state.answer = 0;
    }
    dialog.hide();
    if (state.answer != 1)
        return nullptr;
    auto choice = std::make_unique<PrintChoice>();
    choice->paper = paper.value() == 1 ? CairoPrintSurface::letter : CairoPrintSurface::a4;
    if (state.to_file()) {
        choice->output = std::make_unique<PrintFile>(file.value());
    } else {
        choice->output = std::make_unique<PrintQueue>(printers_[static_cast<std::size_t>(destination.value())],
            static_cast<int>(copies.value()), choice->paper.name);
    }
    return choice;
}

}  // namespace platform::fltk
