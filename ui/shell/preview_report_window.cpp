#include "ui/shell/preview_report_window.h"

#include <functional>
#include <filesystem>
#include <optional>

#include "foundation/data/value_guard.h"
#include "platform/replace_file.h"
#include "platform/rich_text_layout.h"
#include "platform/rtf_writer.h"
#include "platform/sheet_surface.h"
#include "documents/report/korvande_report.h"
#include "foundation/errors/file_error.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/data_directory.h"
#include "platform/bitmap.h"
#include "platform/print_dialog.h"
#include "ui/shell/print_job.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"
#include "platform/window_system.h"
#include "ui/shell/korvande_application.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

// ---- ZavoPrintPreviewControl ----

platform::Rect ZavoPrintPreviewControl::preview_rectangle()
{
    const int dpi
        = platform::pixels_per_inch(platform::window_system().backend().measuring_surface(), platform::LOGPIXELSX);
    const int width = static_cast<int>(static_cast<long long>(text_width_twips()) * dpi / 1440);
    return {1, 2, 1 + width, 902};
}

void ZavoPrintPreviewControl::apply_preview_rectangle()
{
    set_formatting_rect(preview_rectangle());
    // The rectangle's whole pixels are narrower than the page's text: its lines break as the
    // print's do only laid out as wide.
    set_line_width_twips(text_width_twips());
}

ZavoPrintPreviewControl::ZavoPrintPreviewControl(platform::Window& parent)
    : PluvRichEdit(parent, 5, 5, parent.client_size().width - 17, parent.client_size().height - 100)
{
    apply_preview_rectangle();
}

void ZavoPrintPreviewControl::resize_to_parent()
{
    const platform::Size client = parent_window().client_size();
    resize(client.width - 17, client.height - 100);
    apply_preview_rectangle();
}

void ZavoPrintPreviewControl::print_first_page_extras(platform::PrinterDc& dc)
{
    if (report_ != nullptr)
        report_->draw_logo_on_page(dc);
}

platform::Default ZavoPrintPreviewControl::on_key_down(int)
{
    // The keys are the text's own: the arrows, the page keys, Enter and Tab edit and move in the
    // preview instead of moving between fields.
    if (auto* window = dynamic_cast<PreviewReportWindow*>(&parent_window()))
        window->on_preview_key();
    return platform::Default::process;
}

// ---- PreviewReportWindow ----

PreviewReportWindow::PreviewReportWindow(platform::Window& parent, ReportPreview& report)
    : GrayWindow(parent, title)
    , report_(&report)
    , edit_box_(*this)
    , button_block_(*this)
    , print_button_(button_block_, "Print")
    , middle_button_(button_block_, middle_button_caption)
    , close_button_(button_block_, "Close")
{
    hide();
    edit_box_.set_report(report);
    edit_box_.resize_to_parent();
    button_block_.arrange();
    // The text area keeps room for some text, whatever size the user gives the window.
    constexpr platform::Size smallest_text{100, 40};
    require_minimum_size(
        {width() - client_width() + 17 + smallest_text.width, height() - client_height() + 100 + smallest_text.height});
}

void PreviewReportWindow::on_preview_key()
{
    if (text() != title)
        set_text(title);
}

void PreviewReportWindow::on_size(int size_type, int client_width, int client_height)
{
    GrayWindow::on_size(size_type, client_width, client_height);
    edit_box_.resize_to_parent();
    button_block_.arrange();
}

bool PreviewReportWindow::on_close_request()
{
    report_->close_preview();
    return false;
}

// ---- ReportPreview ----

ReportPreview::ReportPreview(KorvandeApplication& application)
    : application_(application)
    , report_(std::make_unique<KorvandeReport>())
    , file_path_(application.data_path())
{
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::preview_report()
{
    ensure_preview_window();
    show_preview();
}

void ReportPreview::print_report()
{
    ensure_preview_window();
    if (!choose_printer())
        return;
    build_report();
    print_built_text();
    close_preview();
}

void ReportPreview::save_report_rtf()
{
    ensure_preview_window();
    choose_file_and_save_rtf(true);
}

void ReportPreview::print_from_preview()
{
    if (preview_window_ == nullptr || !choose_printer())
        return;
    print_built_text();
}

void ReportPreview::save_rtf_from_preview() { choose_file_and_save_rtf(false); }

void ReportPreview::close_preview()
{
    std::unique_ptr<PreviewReportWindow> window = std::move(preview_window_);
    if (window != nullptr && window->exists())
        window->destroy();
}

std::string ReportPreview::rtf_path() const
{
    if (!file_path_.empty() && !file_name_.empty())
        return join_path(file_path_, file_name_);
    return join_path(application_.data_path(), default_file_name);
}

void ReportPreview::draw_logo_on_page(platform::PrinterDc& dc)
{
    // The logo stands for the header words: where they do not stand as the report wrote them
    // (text edited before or over them), it would cover the text that is there now.
    if (!header_words_blanked_)
        return;
    const std::string& path = application_.logo_bitmap_path();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    std::optional<platform::Bitmap> logo;
    try {
        logo = platform::Bitmap::read_file(path);
    } catch (const platform::BitmapError&) {
        // A logo that cannot be read is left out silently; the report prints all the same.
        return;
    }
    dc.draw_bitmap(*logo, logo_x, logo_y);
}

void ReportPreview::ensure_preview_window()
{
    if (preview_window_ != nullptr && preview_window_->exists())
        return;
    preview_window_ = std::make_unique<PreviewReportWindow>(application_.main_window(), *this);
    report_->set_edit_box(preview_window_->edit_box());
}

void ReportPreview::show_preview()
{
    PreviewReportWindow& window = *preview_window_;
    auto attach = [](CommandButton& button, std::unique_ptr<platform::Command>& slot, std::function<void()> action) {
        slot = std::make_unique<platform::FunctionCommand>(
            [action = std::move(action)](platform::Window*) { action(); });
        button.put_command(platform::WM_COMMAND, *slot);
    };
    attach(window.print_button(), print_command_, [this] { print_from_preview(); });
    attach(window.middle_button(), save_command_, [this] { save_rtf_from_preview(); });
    attach(window.close_button(), close_command_, [this] { close_preview(); });
    platform::Window::enable_commands();
    window.show();
    window.edit_box().apply_preview_rectangle();
    build_report();
    window.edit_box().invalidate();
    // The text takes the keyboard with the caret at its start, where the view stands, so that
    // the page keys turn its pages at once; a preview already shown comes to the front with it.
    window.edit_box().select(0, 0);
    window.edit_box().set_focus();
}

void ReportPreview::build_report()
{
    // A report built anew is not the one saved.
    preview_window_->set_text(PreviewReportWindow::title);
    report_->set_edit_box(preview_window_->edit_box());
    // A report built for the printer chosen names its pages as that printer breaks them; any other
    // as the printed page of a print to a file and of the saved RTF.
    platform::PrinterDc* printer = print_dialog_ != nullptr ? print_dialog_->dc() : nullptr;
    report_->set_page_device(printer != nullptr ? &printer->surface() : nullptr, PluvRichEdit::page_margin_twips);
    struct PageDeviceReset {
        KorvandeReport& report;
        ~PageDeviceReset() { report.set_page_device(nullptr, PluvRichEdit::page_margin_twips); }
    } reset{*report_};
    report_->build_report();
}

bool ReportPreview::choose_printer()
{
    auto dialog = std::make_unique<platform::PrintDialog>();
    // A print file goes beside the sizing, under its name.
    FileDialogPlaces& places = application_.file_dialog_places();
    dialog->set_initial_directory(places.directory());
    dialog->set_initial_file_name(places.print_name());
    print_dialog_.reset();
    if (!dialog->show(preview_window_.get()))
        return false;
    print_dialog_ = std::move(dialog);
    return true;
}

void ReportPreview::print_built_text()
{
    ZavoPrintPreviewControl& edit = preview_window_->edit_box();
    const std::unique_ptr<platform::PrintDialog> dialog = std::move(print_dialog_);
    if (dialog == nullptr)
        return;
    // A copy of the text as it stands is printed, its header words blanked under the logo and
    // its calibration page named by the printer's pages: the preview keeps its text, caret,
    // selection and the edit to undo.
    platform::RichText printed = edit.document();
    header_words_blanked_ = report_->blank_header_words(printed);
    const FlagGuard blanked(header_words_blanked_, false);
    run_print_job("print_built_text", *dialog, [&](platform::PrinterDc& dc) {
        KorvandeReport::number_calibration_pages(printed, dc.surface(), PluvRichEdit::page_margin_twips);
        return edit.print_pages(dc, document_name, printed);
    });
}

void ReportPreview::choose_file_and_save_rtf(bool rebuild)
{
    if (preview_window_ == nullptr)
        return;
    if (save_dialog_ == nullptr) {
        save_dialog_ = std::make_unique<PluvSaveFileDialog>();
        save_dialog_->add_filter("KORVANDE Report (*.RTF)", "*.rtf");
        save_dialog_->add_filter("All files", "*.*");
        save_dialog_->set_default_extension("rtf");
    }
    FileDialogPlaces& places = application_.file_dialog_places();
    if (!places.show(*save_dialog_, preview_window_.get(), places.rtf_name()))
        return;
    if (rebuild)
        build_report();
    file_path_ = save_dialog_->selected_directory();
    file_name_ = save_dialog_->file_title();
    save_rtf_text();
}

void ReportPreview::save_rtf_text()
{
    const std::string path = rtf_path();
    // On the printed page's paper and margins, a word processor keeps every report line on one
    // line and every page as it is printed; the calibration page is named by those pages.
    platform::RichText saved = preview_window_->edit_box().document();
    platform::SheetSurface sheet(PluvRichEdit::printed_page);
    KorvandeReport::number_calibration_pages(saved, sheet, PluvRichEdit::printed_page.margin);
    const std::string text = platform::to_rtf(saved, PluvRichEdit::printed_page);
    // Replaced whole, as a sizing file is: a save that fails leaves the old file as it was.
    std::string reason;
    if (!platform::replace_file(path, text, &reason)) {
        ErrorLogEntry entry("KORVANDE_REPORT", "save_rtf_text",
            "Error attempting to save the KORVANDE Report to an RTF (Rich Text Format) file");
        entry.add_string_context("Path", path);
        entry.add_string_context("Reason", reason);
        entry.record();
        PluvMessageBox box;
        box.show_file_failure(file_failure_text(FileError::Action::save, path, reason));
        return;
    }
    PluvMessageBox box;
    // The path is the file system's bytes; the box shows it in the program's text.
    box.show_information(
        "The KORVANDE Report has been saved to " + platform::file_name_for_display(path) + ".", "Saved to RTF File");
    if (preview_window_ != nullptr)
        preview_window_->set_text(PreviewReportWindow::saved_title);
}

}  // namespace korvande
