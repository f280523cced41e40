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
#include <utility>

#include "platform/combo_box.h"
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

// A list of the dialog, answering the keys as the program's drop-down lists do: Down, Up, Alt+Down
// and F4 open it (rather than move to another field), a letter chooses the next entry that
// begins with it, and Tab moves on. Space opens it too, as FLTK's lists do.
class DropDownChoice : public Fl_Choice {
public:
    DropDownChoice(int x, int y, int width, int height, const char* label)
        : Fl_Choice(x, y, width, height, label)
    {
    }

    // The entries, shown as they are written; the texts live as long as the list.
    void set_entries(std::vector<std::string> entries)
    {
        entries_ = std::move(entries);
        labels_.clear();
        for (const std::string& entry : entries_)
            labels_.push_back(shown_as_is(entry));
        items_.assign(labels_.size() + 1, Fl_Menu_Item{});
        for (std::size_t i = 0; i < labels_.size(); ++i)
            items_[i].text = labels_[i].c_str();
        menu(items_.data());
    }

    int handle(int event) override
    {
        if (event != FL_KEYBOARD || Fl::event_state(FL_CTRL | FL_META) != 0)
            return Fl_Choice::handle(event);
        const int key = Fl::event_key();
        const bool alt = Fl::event_state(FL_ALT) != 0;
        // The list opens as a click opens it, with the entry chosen marked.
        if (key == FL_Down || (!alt && (key == FL_Up || key == FL_F + 4)))
            return Fl_Choice::handle(FL_PUSH);
        const int entry
            = alt || Fl::event_length() != 1 ? -1 : entry_starting_with(entries_, value(), *Fl::event_text());
        if (entry < 0)
            return Fl_Choice::handle(event);
        picked(menu() + entry);
        redraw();
        return 1;
    }

private:
    std::vector<std::string> entries_;
    std::vector<std::string> labels_;
    std::vector<Fl_Menu_Item> items_;
};

// The dialog's window and fields, and what the user did with them.
class PrintForm {
public:
    PrintForm(const std::vector<std::string>& printers, const char* note, const PrintDialogRequest& request)
        : printers_(printers)
        , dialog_(PrintPanel::width, PrintPanel::height, PrintPanel::title)
        , destination_(90, 15, PrintPanel::width - 105, 25, "Printer:")
        , file_(90, 50, PrintPanel::width - 105, 25, "File:")
        , paper_(90, 85, 120, 25, "Paper:")
        , copies_(PrintPanel::width - 85, 85, 70, 25, "Copies:")
        , note_(15, PrintPanel::height - 45, PrintPanel::width - 240, 30, note)
        , print_(PrintPanel::width - 210, PrintPanel::height - 45, 90, 30, "Print")
        , cancel_(PrintPanel::width - 110, PrintPanel::height - 45, 90, 30, "Cancel")
        , file_index_(static_cast<int>(printers.size()))
    {
        dialog_.end();
        fill(request);
        connect();
    }

    // Modal over the owner until the user prints or cancels; the setup confirmed, if any.
    std::optional<PrintSetup> run(const FltkBackend& backend, const Fl_Window* owner)
    {
        place_over(backend, dialog_, owner);
        // The program's own windows keep FLTK from moving the keyboard between widgets; the
        // dialog's take it while it is shown.
        const int kept_visible_focus = Fl::visible_focus();
        Fl::visible_focus(1);
        dialog_.set_modal();
        dialog_.show();
        if (to_file()) {
            file_.take_focus();
            // The proposed path is selected, so that typing replaces it.
            file_.position(file_.size(), 0);
        } else {
            destination_.take_focus();
        }
        while (answer_ == 0 && dialog_.shown()) {
            Fl::wait();
            // A file needs a name: without one the dialog stays.
            if (answer_ == 1 && to_file() && *file_.value() == '\0')
                answer_ = 0;
        }
        dialog_.hide();
        Fl::visible_focus(kept_visible_focus);
        if (answer_ != 1)
            return std::nullopt;
        return chosen();
    }

private:
    bool to_file() const { return destination_.value() == file_index_; }

    // The fields as the request proposes them.
    void fill(const PrintDialogRequest& request)
    {
        // One entry per printer, then the file.
        std::vector<std::string> destinations = printers_;
        destinations.emplace_back(PrintPanel::file_entry);
        destination_.set_entries(std::move(destinations));
        int chosen = 0;
        if (request.destination_chosen) {
            const auto kept = std::find(printers_.begin(), printers_.end(), request.setup.printer);
            chosen = request.setup.to_file() || kept == printers_.end() ? file_index_
                                                                        : static_cast<int>(kept - printers_.begin());
        }
        destination_.value(chosen);
        file_.value(request.setup.file.c_str());
        paper_.set_entries({"A4", "Letter"});
        paper_.value(request.setup.paper == PrintPaper::letter ? 1 : 0);
        copies_.range(1, 99);
        copies_.step(1);
        copies_.value(std::clamp(request.setup.copies, 1, 99));
        // A note longer than its place goes on to a second line.
        note_.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
        note_.clear_visible_focus();
        show_choice();
    }

    void connect()
    {
        // Every field and button takes the keyboard by Tab and Shift+Tab, in the order they stand.
        for (Fl_Widget* widget :
            std::initializer_list<Fl_Widget*>{&destination_, &file_, &paper_, &copies_, &print_, &cancel_})
            widget->set_visible_focus();
        destination_.callback([](Fl_Widget*, void* form) { static_cast<PrintForm*>(form)->show_choice(); }, this);
        print_.callback([](Fl_Widget*, void* form) { static_cast<PrintForm*>(form)->answer_ = 1; }, this);
        // The number box takes Enter for its number, and tells its callback only when the number
        // changed; in the dialog Enter prints, wherever it is pressed, the number changed or not.
        if (auto* number = dynamic_cast<Fl_Input*>(copies_.child(0)))
            number->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE);
        copies_.callback(
            [](Fl_Widget*, void* form) {
                if (Fl::event() == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter))
                    static_cast<PrintForm*>(form)->answer_ = 1;
            },
            this);
        cancel_.callback([](Fl_Widget*, void* form) { static_cast<PrintForm*>(form)->answer_ = -1; }, this);
        dialog_.callback([](Fl_Widget*, void* form) { static_cast<PrintForm*>(form)->answer_ = -1; }, this);
    }

    // A file takes its name; a printer its copies.
    void show_choice()
    {
        if (to_file()) {
            file_.activate();
            copies_.deactivate();
        } else {
            file_.deactivate();
            copies_.activate();
        }
    }

    PrintSetup chosen() const
    {
        PrintSetup setup;
        setup.paper = paper_.value() == 1 ? PrintPaper::letter : PrintPaper::a4;
        setup.copies = static_cast<int>(copies_.value());
        if (to_file()) {
            setup.file = file_.value();
        } else {
            setup.printer = printers_[static_cast<std::size_t>(destination_.value())];
        }
        return setup;
    }

    const std::vector<std::string>& printers_;
    Fl_Window dialog_;
    DropDownChoice destination_;
    Fl_Input file_;
    DropDownChoice paper_;
    Fl_Spinner copies_;
    Fl_Box note_;
    Fl_Return_Button print_;
    Fl_Button cancel_;
    int file_index_;
    int answer_ = 0;  // 1 print, -1 cancel
};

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
    PrintForm form(printers_, note_text(), request_);
    return form.run(backend, owner);
}

}  // namespace platform::fltk
