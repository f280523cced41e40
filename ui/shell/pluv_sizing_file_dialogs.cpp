/*
 * Adapts the open and save file dialogs to the SizingFileDialog interface through one template.
 * make_dialog chooses the type by Kind and fills in its filters, default extension and start
 * directory. show() goes through FileDialogPlaces, over the main window. Questions and failures go
 * through PluvMessageBox. entries_accepted asks the window system whether a box's text was
 * refused, and puts that text back for the user to correct.
 */
#include "ui/shell/pluv_sizing_file_dialogs.h"

#include <type_traits>

#include "platform/edit.h"
#include "platform/win32_constants.h"
#include "platform/window_system.h"
#include "ui/shell/pluv_file_dialogs.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

namespace {

// Holds references to the application and the places, so both must outlive the dialog it makes.
template <class Dialog>
class SizingFileDialogOver : public SizingFileDialog {
public:
    SizingFileDialogOver(MainWindowHolder& application, FileDialogPlaces& places)
        : application_(application)
        , places_(places)
    {
    }

    bool show() override
    {
        // Decided at compile time: an open dialog proposes an empty name, a save dialog the
        // sizing's own.
        const bool open = std::is_same_v<Dialog, PluvOpenFileDialog>;
        return places_.show(dialog_, &application_.main_window(), open ? std::string() : places_.sizing_name());
    }
    std::string selected_directory() const override { return dialog_.selected_directory(); }
    std::string selected_file_name() const override { return dialog_.file_title(); }

    Dialog& dialog() { return dialog_; }

private:
    MainWindowHolder& application_;
    FileDialogPlaces& places_;
    Dialog dialog_;
};

template <class Dialog>
std::unique_ptr<SizingFileDialog> make(MainWindowHolder& application, FileDialogPlaces& places,
    std::vector<SizingFileDialogs::Filter> filters, std::string default_extension, std::string start_directory)
{
    // The filters vector is taken by value, so its strings can be moved out; they are added in the
    // order given.
    auto made = std::make_unique<SizingFileDialogOver<Dialog>>(application, places);
    for (auto& filter : filters)
        made->dialog().add_filter(std::move(filter.description), std::move(filter.pattern));
    made->dialog().set_default_extension(std::move(default_extension));
    made->dialog().set_initial_directory(std::move(start_directory));
    return made;
}

}  // namespace

std::unique_ptr<SizingFileDialog> PluvSizingFileDialogs::make_dialog(
    Kind kind, std::vector<Filter> filters, std::string default_extension, std::string start_directory)
{
    // Any Kind other than open gives a save dialog.
    if (kind == Kind::open) {
        return make<PluvOpenFileDialog>(
            application_, places_, std::move(filters), std::move(default_extension), std::move(start_directory));
    }
    return make<PluvSaveFileDialog>(
        application_, places_, std::move(filters), std::move(default_extension), std::move(start_directory));
}

bool PluvSizingFileDialogs::ask_question(const std::string& text, const std::string& caption)
{
    PluvMessageBox box;
    // True only for a Yes answer; No or closing the box counts as no.
    return box.show_question(&application_.main_window(), text, caption) == platform::IDYES;
}

void PluvSizingFileDialogs::show_failure(const std::string& text)
{
    PluvMessageBox box;
    box.show_file_failure(text);
}

bool PluvSizingFileDialogs::entries_accepted()
{
    platform::WindowSystem& system = platform::window_system();
    platform::Window* box = system.refused_control();
    // No refused control means every entry was taken.
    if (box == nullptr)
        return true;
    box->set_text(system.refused_text());
    box->set_focus();
    // A box that had the keyboard already takes no new focus, which would select its text.
    if (auto* edit = dynamic_cast<platform::Edit*>(box); edit != nullptr && edit->has_focus())
        edit->select_all();
    // False tells the caller to stop the command, leaving the corrected box with the keyboard.
    return false;
}

}  // namespace korvande
