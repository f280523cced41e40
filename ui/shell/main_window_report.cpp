/*
 * Draws the main window's text displays line by line on a display surface, which is normally the
 * main window and, during a screen print, a line printer on the printer's context. set_mode stores
 * the mode, sizes or clears the window's text grid in prepare_display, then refreshes the window;
 * display dispatches on the stored mode. The three members display_surface_, current_display_mode_
 * and needs_initialization_ carry the state between these calls. The initial mode draws nothing:
 * it switches to the normal mode and marks the grid for preparation on the next draw.
 */
#include "ui/shell/main_window_report.h"

#include <memory>

#include "documents/korvande_entry.h"
#include "documents/korvande_file.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "foundation/records/customer.h"
#include "foundation/records/package.h"
#include "foundation/records/producer_texts.h"
#include "foundation/records/sales_rep.h"
#include "foundation/text/format_double.h"
#include "platform/print_dialog.h"
#include "ui/shell/print_job.h"
#include "platform/text_encoding.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/shell/font_factory.h"
#include "ui/shell/korvande_application.h"
#include "ui/shell/memory_statistics.h"
#include "ui/shell/pluv_line_printer.h"

namespace korvande {

namespace {

// Column positions handed to put_text: labels at 5, values at 27, and the five cells of a table
// row at 5, 22, 36, 50 and 64.
constexpr int label_column = 5;
constexpr int value_column = 27;
constexpr int row_columns[] = {5, 22, 36, 50, 64};
constexpr int memory_indent_column = 17;
constexpr int about_value_column = 17;

constexpr char const* fixed_face = "Courier New";
constexpr double fixed_point_size = 12.0;

// The fluid of an application, or none while no fluid type is chosen: the fluid object that stands
// in then has no name, gravity, density or viscosity to show.
const Fluid* chosen_fluid(const Fluid* fluid)
{
    // A fluid object whose type name is empty counts as not chosen, the same as a null pointer.
    return fluid != nullptr && !fluid->fluid_type_name().empty() ? fluid : nullptr;
}

// Whole bytes with "," between groups of three digits (without the formatter's closing point).
std::string byte_count_text(std::int64_t bytes)
{
    std::string text = FormatDouble(0, 0, ',').value_to_text(static_cast<double>(bytes));
    // For example, 1234567 becomes "1,234,567." and then "1,234,567"; a text without a closing
    // point, or an empty one, is returned unchanged.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Courier New 12 point for the device.
FontFactory fixed_font(platform::DeviceContext& dc)
{
    FontFactory factory;
    factory.set_device_context(dc);
    factory.set_face_name(fixed_face);
    factory.set_point_size(fixed_point_size);
    // The factory goes back by value, and callers get the font from it through product_font, so
    // they keep it while that font is in use.
    factory.manufacture();
    return factory;
}

// Selects the font into the context for the life of the guard, then puts the one before back.
class SelectedFont {
public:
    SelectedFont(platform::DeviceContext& dc, const platform::Font* font)
        : dc_(dc)
        , before_(dc.select_font(font))
    {
    }
    ~SelectedFont() { dc_.select_font(before_); }
    // Copies are deleted so that the earlier font is put back exactly once.
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    platform::DeviceContext& dc_;
    const platform::Font* before_;
};

}  // namespace

MainWindowReport::MainWindowReport(PluvMainWindow& main_window, const KorvandeApplication& application)
    : display_surface_(&main_window)
    , main_window_(main_window)
    , application_(application)
{
}

void MainWindowReport::display()
{
    switch (current_display_mode_) {
    case normal_mode:
        display_normal();
        break;
    case file_mode:
        display_file();
        break;
    case error_log_mode:
        display_error_log();
        break;
    case memory_mode:
        display_memory();
        break;
    case initial_mode:
        display_initial();
        break;
    case about_mode:
        display_about();
        break;
    default:
        // Any other mode, for example 7, throws instead of drawing nothing.
        throw KorvandeError("MainWindowReport::display: no display mode " + std::to_string(current_display_mode_));
    }
}

void MainWindowReport::set_mode(int mode)
{
    // The mode is stored first because prepare_display reads it to choose the text grid.
    current_display_mode_ = mode;
    prepare_display();
    main_window_.refresh();
}

void MainWindowReport::set_normal_mode() { set_mode(normal_mode); }
void MainWindowReport::set_file_mode() { set_mode(file_mode); }
void MainWindowReport::set_error_log_mode() { set_mode(error_log_mode); }
void MainWindowReport::set_memory_mode() { set_mode(memory_mode); }
void MainWindowReport::set_about_mode() { set_mode(about_mode); }

void MainWindowReport::prepare_display()
{
    // Only the normal and file displays get the fixed grid of 60 lines by 80 columns; every other
    // mode clears it.
    if (current_display_mode_ == normal_mode || current_display_mode_ == file_mode) {
        main_window_.set_text_size(text_lines, text_columns);
    } else {
        main_window_.clear_text_size();
    }
    // This clears the flag that display_initial sets, so the grid is prepared once per change of
    // mode.
    needs_initialization_ = false;
}

void MainWindowReport::print_screen()
{
    platform::PrintDialog dialog;
    // A cancelled dialog prints nothing.
    if (!dialog.show(&main_window_))
        return;
    // The callback's result is print_display's, which is false when a page failed.
    run_print_job("print_screen", dialog, [this](platform::PrinterDc& printer) { return print_display(printer); });
}

bool MainWindowReport::print_display(platform::PrinterDc& dc)
{
    PluvLinePrinter printer(dc);
    dc.start_document("KORVANDE Screen Print");
    // A page the printer fails has aborted the job; a job that an exception leaves is aborted
    // when the context goes.
    if (!dc.start_page())
        return false;
    {
        // Later paints draw on the main window again, however the print ends.
        struct Restore {
            PluvTextLineWindow*& surface;
            PluvTextLineWindow* main_window;
            // The destructor runs on normal exit and on an exception from display alike, so the
            // main window is the surface again in both cases.
            ~Restore() { surface = main_window; }
        } restore{display_surface_, &main_window_};
        // While the printer is the surface, display_normal skips fitting the scroller, because the
        // surface is then no longer the main window.
        display_surface_ = &printer;
        display();
    }
    // A failed end of page returns without calling end_document.
    if (!dc.end_page())
        return false;
    dc.end_document();
    return true;
}

void MainWindowReport::display_initial()
{
    // Nothing is drawn on this paint. Because the flag is set, the next paint runs display_normal,
    // which first calls prepare_display and so sets the 60 by 80 grid.
    current_display_mode_ = normal_mode;
    needs_initialization_ = true;
}

void MainWindowReport::put_labelled_value(const std::string& label, const std::optional<std::string>& value)
{
    display_surface_->put_text(label, label_column);
    // A missing value leaves the label alone on its line; an empty string is still put at the
    // value column.
    if (value)
        display_surface_->put_text(*value, value_column);
    display_surface_->new_line();
}

void MainWindowReport::put_row(
    const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4, const std::string& c5)
{
    const std::string* cells[] = {&c1, &c2, &c3, &c4, &c5};
    // The cells map one to one onto the five row_columns entries.
    for (int i = 0; i < 5; ++i)
        display_surface_->put_text(*cells[i], row_columns[i]);
    display_surface_->new_line();
}

void MainWindowReport::put_triple_row(const std::string& label, const TripleMeasure& triple)
{
    put_row(label, triple.displayed_minimum_text(), triple.displayed_value_text(), triple.displayed_maximum_text(),
        triple.unit_text());
}

void MainWindowReport::put_empty_row(const std::string& label) { put_row(label, "", "", "", ""); }

void MainWindowReport::put_pipe_lines(const std::string& prefix, const Pipe& pipe)
{
    // The nominal size and inside diameter are reached through pointers that are dereferenced
    // without a check.
    put_labelled_value(prefix + " nominal size:", pipe.nominal_size()->selected_option_text());
    put_labelled_value(prefix + " inside diam:", pipe.inside_diameter()->full_display_text());
    put_labelled_value(prefix + " section area:", pipe.cross_section().area()->full_display_text());
    display_surface_->new_line();
}

void MainWindowReport::put_table(const std::string& title, const CustomerApplication& application)
{
    // The header row puts the title where the other rows put their labels.
    put_row(title, "MINIMUM", "NOMINAL", "MAXIMUM", "UNITS");
    put_triple_row("Pressure:", application.pressure());
    put_triple_row("Temperature:", application.temperature());
    // A sizing without a fluid has none in the calculation's copy either, whatever that holds
    // from before.
    const Fluid* fluid = chosen_fluid(application.fluid());
    // Density and viscosity are shown only when the given application's fluid and the results'
    // fluid are both chosen; otherwise the row keeps its label and has blank cells.
    if (fluid != nullptr && chosen_fluid(results().fluid()) != nullptr) {
        put_triple_row("Density:", *fluid->density());
        put_triple_row("Viscosity:", fluid->viscosity());
    } else {
        put_empty_row("Density:");
        put_empty_row("Viscosity:");
    }
    // The engine's numbers for flows that cannot be sized mean nothing.
    if (application.sizing_problems().empty()) {
        put_triple_row("Reynolds #:", application.reynolds_number());
        put_triple_row("Velocity:", application.velocity());
    } else {
        put_empty_row("Reynolds #:");
        put_empty_row("Velocity:");
    }
    put_triple_row("Flow rate:", application.flow_rate());
    display_surface_->new_line();
}

void MainWindowReport::display_normal()
{
    if (needs_initialization_)
        prepare_display();
    KorvandeResults& r = results();
    // The results as the inputs stand: a sizing just opened has not been calculated yet.
    if (SizingSpecification* sizing = r.sizing_specification())
        sizing->bring_results_up_to_date();
    // The results are brought up to date before drawing starts, so every number read below comes
    // from the same calculation.
    display_surface_->start_display();

    const Customer& customer = r.customer();
    put_labelled_value("Customer:", customer.customer_name().text());
    put_labelled_value("Contact:", customer.contact_name().text());
    put_labelled_value("Phone:", customer.phone_number().text());
    put_labelled_value("Fax:", customer.fax_number().text());
    put_labelled_value("Email address:", customer.email_address().text());
    // The customer comment appears only under the in-house package.
    if (package_is(Package::in_house_identifier))
        put_labelled_value("Comment:", customer.comment().text());
    put_labelled_value("Address:", customer.address().packed_line_one());
    // The second and third address lines have an empty label, so they line up under the first.
    put_labelled_value("", customer.address().packed_line_two());
    put_labelled_value("", customer.address().packed_line_three());
    display_surface_->new_line();

    const SalesRep& rep = r.sales_rep();
    put_labelled_value("Sales rep:", rep.name().text());
    put_labelled_value("Phone:", rep.phone_number().text());
    put_labelled_value("Fax:", rep.fax_number().text());
    put_labelled_value("Email:", rep.email_address().text());
    display_surface_->new_line();

    put_labelled_value("Fluid type:", r.fluid_factory().selected_fluid_name());
    if (const Fluid* fluid = chosen_fluid(r.fluid())) {
        put_labelled_value("Fluid name:", fluid->fluid_name());
        put_labelled_value("Specific gravity:", fluid->specific_gravity_text());
    }
    display_surface_->new_line();

    put_pipe_lines("Pipe", r.pipe());
    put_table("REAL", r.customer_application());
    // The scratch table and the scratch pipe come from the calculated copies, while the real table
    // uses the customer's own application and pipe.
    put_table("SCRATCH", r.calculated_application());
    put_pipe_lines("Scratch", r.calculated_pipe());

    put_labelled_value("Meter type:", r.order().meter_type_name());
    put_labelled_value("Meter comment:", r.order().meter_comment().text());
    display_surface_->new_line();
    // Only the on-screen display fits its horizontal scroller to the width drawn; a printed page
    // has no scroller.
    if (display_surface_ == static_cast<PluvTextLineWindow*>(&main_window_))
        main_window_.fit_horizontal_scroller_to_drawn_width();
}

void MainWindowReport::display_file()
{
    if (needs_initialization_)
        prepare_display();
    KorvandeFile& file = results().sizing_file();
    // The entries are rebuilt from the live sizing first, so the listing matches what saving would
    // write.
    file.update_entries_from_business();
    platform::DeviceContext& dc = display_surface_->dc();
    const FontFactory factory = fixed_font(dc);
    // The line grid comes from the font selected before the fixed one.
    display_surface_->start_display();
    // The guard is declared after the factory, so it puts the previous font back before the
    // factory is destroyed.
    const SelectedFont selected(dc, factory.product_font());
    for (const KorvandeEntry& entry : file.entries()) {
        display_surface_->put_text(entry.line_text(), label_column);
        display_surface_->new_line();
    }
    display_surface_->new_line();
}

void MainWindowReport::display_error_log()
{
    if (needs_initialization_)
        prepare_display();
    display_surface_->start_display();
    ErrorLog& log = ErrorLogEntry::shared_error_log();
    // An empty log gets a single line and returns before the log's ordering is touched.
    if (log.is_empty()) {
        display_surface_->put_text("There are no pending errors.", label_column);
        return;
    }
    // Shown in date order; a log kept by content is ordered by content again afterwards.
    struct RestoreOrder {
        ErrorLog& log;
        bool by_content;
        ~RestoreOrder()
        {
            if (by_content)
                log.set_comparison_by_content();
        }
    } restore{log, log.comparison_is_by_content()};
    // The guard has already recorded whether the log compared by content, so that ordering comes
    // back on every exit, an exception included; a log that was already by date is left by date.
    log.set_comparison_by_date();
    display_surface_->put_text("ERROR LOG:", label_column);
    display_surface_->new_line();
    display_surface_->new_line();
    for (const ErrorLogEntry& entry : log.entries()) {
        // Entries without display lines are skipped entirely, including the blank line that
        // follows each entry.
        if (!entry.has_display_lines())
            continue;
        // Paths and the system's reasons in the entries are the file system's bytes (UTF-8), shown
        // in the program's text; the program's own 8-bit texts are no UTF-8 and stay as they are.
        for (const std::string& line : entry.display_line_list()) {
            display_surface_->put_text(platform::file_name_for_display(line), label_column);
            display_surface_->new_line();
        }
        display_surface_->new_line();
    }
}

void MainWindowReport::display_memory()
{
    if (needs_initialization_)
        prepare_display();
    platform::DeviceContext& dc = display_surface_->dc();
    const FontFactory factory = fixed_font(dc);
    display_surface_->start_display();
    const SelectedFont selected(dc, factory.product_font());
    // A single snapshot of the statistics feeds all four figures, so the used, overhead and free
    // counts come from the same moment.
    const MemoryStatistics memory = MemoryStatistics::current();
    PluvTextLineWindow& s = *display_surface_;
    s.new_line();
    s.put_text("Current memory statistics:", label_column);
    s.new_line();
    s.new_line();
    s.put_text(byte_count_text(memory.total) + " bytes of memory are currently allocated.", label_column);
    s.new_line();
    s.put_text("Of that total,", label_column);
    s.new_line();
    s.put_text(byte_count_text(memory.used) + " bytes are used,", memory_indent_column);
    s.new_line();
    s.put_text(byte_count_text(memory.overhead) + " bytes are overhead, and", memory_indent_column);
    s.new_line();
    s.put_text(byte_count_text(memory.free()) + " bytes are free.", memory_indent_column);
}

void MainWindowReport::display_about()
{
    if (needs_initialization_)
        prepare_display();
    PluvTextLineWindow& s = *display_surface_;
    s.start_display();
    // Lines are numbered from 1: each text goes on its line of the page.
    const auto on_line = [&s](int line) {
        while (s.text_line() < line)
            s.new_line();
    };
    on_line(2);
    s.put_text("About the KORVANDE program:", label_column);
    on_line(7);
    s.put_text(producer_texts.company_name, label_column);
    on_line(8);
    s.put_text(producer_texts.street_line, label_column);
    on_line(9);
    s.put_text(producer_texts.city_line, label_column);
    // Each labelled line has its label at column 5 and its value at column 17.
    const auto labelled = [&](int line, const char* label, const std::string& value) {
        on_line(line);
        s.put_text(label, label_column);
        s.put_text(value, about_value_column);
    };
    labelled(11, "Telephone:", producer_texts.telephone);
    labelled(12, "Fax:", producer_texts.fax);
    labelled(13, "Web Site:", producer_texts.web_address);
    on_line(15);
    s.put_text(version_text(), label_column);
    const Package* edition = package();
    // With no package, the label is shown next to an empty value.
    labelled(16, "Package:", edition != nullptr ? edition->package_name() : std::string());
    // The directories come from the application object that the constructor was given.
    labelled(18, "EXE Dir:", application_.exe_path());
    labelled(19, "Data Dir:", application_.data_path());
}

}  // namespace korvande
