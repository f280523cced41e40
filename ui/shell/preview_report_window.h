#pragma once
#include <memory>
#include <string>

#include "platform/command.h"
#include "platform/print_dialog.h"
#include "ui/controls/pluv_rich_edit.h"
#include "ui/shell/button_block.h"
#include "ui/shell/command_button.h"
#include "ui/shell/pluv_file_dialogs.h"
#include "ui/shell/pluv_popup_window.h"
#include "ui/shell/report_commands.h"

namespace korvande {

class KorvandeApplication;
class KorvandeReport;
class ReportPreview;

// The preview's rich edit: laid out in a fixed rectangle as wide as the text of the printed page,
// so that its lines break where the printed ones do; printed page by page, the report's logo
// drawn over the first page.
class ZavoPrintPreviewControl : public PluvRichEdit {
public:
    // From (1, 2) to 902 pixels down; its width that of the printed page less its margins, at the
    // screen's resolution.
    static platform::Rect preview_rectangle();
    static int text_width_twips() { return printed_page.paper.width - 2 * printed_page.margin; }

    explicit ZavoPrintPreviewControl(platform::Window& parent);

    void set_report(ReportPreview& report) { report_ = &report; }
    // Size: the parent's client width - 17 by its client height - 100; the place stays.
    void resize_to_parent();
    // The preview rectangle, its lines as wide as the printed page's text in twips.
    void apply_preview_rectangle();

protected:
    void print_first_page_extras(platform::PrinterDc& dc) override;
    platform::Default on_key_down(int virtual_key) override;

private:
    ReportPreview* report_ = nullptr;
};

// The report preview: the report's text over the buttons "Print", "Save as .RTF" and "Close".
// Made hidden; a key pressed in the text sets the caption back to "Print Preview".
class PreviewReportWindow : public GrayWindow {
public:
    static constexpr const char* title = "Print Preview";
    static constexpr const char* saved_title = "Print Preview - Saved";
    static constexpr const char* middle_button_caption = "Save as .RTF";

    PreviewReportWindow(platform::Window& parent, ReportPreview& report);

    ZavoPrintPreviewControl& edit_box() { return edit_box_; }
    ButtonBlock& button_block() { return button_block_; }
    CommandButton& print_button() { return print_button_; }
    CommandButton& middle_button() { return middle_button_; }
    CommandButton& close_button() { return close_button_; }

    void on_preview_key();

protected:
    void on_size(int size_type, int client_width, int client_height) override;
    bool on_close_request() override;

private:
    ReportPreview* report_;
    ZavoPrintPreviewControl edit_box_;
    ButtonBlock button_block_;
    CommandButton print_button_;
    CommandButton middle_button_;
    CommandButton close_button_;
};

// The Report menu's commands: one preview window at most, the report built into its control,
// shown, printed with the logo on the first page, or saved as an RTF file.
class ReportPreview : public ReportCommands {
public:
    static constexpr const char* document_name = "KORVANDE";
    static constexpr const char* default_file_name = "korvande.rtf";
    static constexpr int logo_x = 140;
    static constexpr int logo_y = 50;

    explicit ReportPreview(KorvandeApplication& application);
    ~ReportPreview() override;

    void preview_report() override;
    void print_report() override;
    void save_report_rtf() override;

    // The preview's buttons and close box.
    void print_from_preview();
    void save_rtf_from_preview();
    void close_preview() override;

    PreviewReportWindow* preview_window() const { return preview_window_.get(); }
    KorvandeReport& report() { return *report_; }
    const std::string& file_path() const { return file_path_; }
    std::string rtf_path() const;

    // The logo over the first printed page, in the place of the header words while they are
    // blanked for the print, else none; a logo that cannot be read is left out silently.
    void draw_logo_on_page(platform::PrinterDc& dc);

private:
    void ensure_preview_window();
    void show_preview();
    void build_report();
    bool choose_printer();
    void print_built_text();
    void choose_file_and_save_rtf(bool rebuild);
    void save_rtf_text();

    KorvandeApplication& application_;
    std::unique_ptr<KorvandeReport> report_;
    std::unique_ptr<PreviewReportWindow> preview_window_;
    // The print dialog confirmed last, with the printer it handed out, until the job runs.
    std::unique_ptr<platform::PrintDialog> print_dialog_;
    std::unique_ptr<PluvSaveFileDialog> save_dialog_;
    std::unique_ptr<platform::Command> print_command_;
    std::unique_ptr<platform::Command> save_command_;
    std::unique_ptr<platform::Command> close_command_;
    std::string file_path_;
    std::string file_name_;
    bool header_words_blanked_ = false;
};

}  // namespace korvande
