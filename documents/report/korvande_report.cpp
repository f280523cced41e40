/*
 * Builds the printed sizing report in a rich edit control, section by section, placing text on
 * numbered tab stops. build_report refreshes the results, then writes the header, customer, sales
 * rep, application and meter sections, and a calibration page when in_house_calibration holds. It
 * saves the text up to the maker word so that blank_header_words can blank the two title words
 * later, but only in a text whose start still matches. number_calibration_pages corrects the
 * calibration page's number once the layout on a real device is known. The tab fields set by
 * write_header and write_application are read by the later sections, so the write order in
 * build_report matters.
 */
#include "documents/report/korvande_report.h"

#include "documents/korvande_file.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "foundation/records/customer.h"
#include "foundation/records/package.h"
#include "foundation/records/sales_rep.h"
#include "sizing/application/measured_circle.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/order_code/zavo_order.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "platform/rich_edit.h"
#include "platform/rich_text_layout.h"
#include "platform/text_encoding.h"

namespace korvande {

namespace {

// The pipe diameter, inches, above which the standard insertion is to a quarter of the diameter.
constexpr double centerline_insertion_limit = 10.484;

// The model grid's first row of a model: the column headings and their units come before it.
constexpr int first_model_row = 3;

// Rotor position option numbers.
constexpr int centerline_position = 1;
constexpr int critical_position = 2;
constexpr int quarter_diameter_position = 3;

// The catalogue code of the current-output electronics, whose switch setting is printed.
constexpr std::string_view current_output_code = "PAQ";

// Drops trailing spaces only, not tabs: "AB  " becomes "AB". For an all-blank text,
// find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text is erased.
std::string without_trailing_blanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

// Needs both the in-house edition and a rotor calibration. It decides whether the header shows the
// order's values and whether the calibration page is written.
bool KorvandeReport::in_house_calibration() const
{
    return package_is(Package::in_house_identifier) && results().rotor_calibration() != nullptr;
}

void KorvandeReport::build_report()
{
    // The results as the inputs stand: a sizing just opened has not been calculated yet.
    if (SizingSpecification* sizing = results().sizing_specification())
        sizing->bring_results_up_to_date();
    // Shown and laid out for the screen once, when it is written whole.
    const platform::RichEdit::ChangeBatch batch(edit());
    // Must come first: it clears the edit and sets the header tab stops used by every later
    // section.
    write_header();
    write_customer();
    write_sales_rep();
    // Sets the minimum, nominal, maximum and units tabs, which the meter grid and the calibration
    // page reuse.
    write_application();
    write_meter();
    // The first page ends with the order code's line: an empty line after it would be one more
    // line on a full page, and at the end of the text a word processor shows it.
    remove_last_line_end();
    if (in_house_calibration())
        write_calibration_page();
    // Taken after the whole text is written: the slice from the start to the end of the maker word
    // that blank_header_words compares against.
    header_ = edit().document().slice(0, flowmeters_word_end_);
}

// Replaces the two title words with spaces of the same count, only when the text begins with
// exactly the saved header and the maker word ends at a break or at the end of the text. Otherwise
// it returns false and leaves the text as it was. Since lengths are kept, every later position
// stays valid: a five-letter word ending at 12 becomes five spaces at 7 to 12.
bool KorvandeReport::blank_header_words(platform::RichText& text) const
{
    const int end = flowmeters_word_end_;
    // An end of zero or less, or one past the text, means there is no built header to match.
    if (end <= 0 || end > text.length() || (end < text.length() && !text.is_break(end))
        || text.slice(0, end) != header_)
        return false;
    // The lengths are kept, so blanking the first word leaves the second word's end position
    // correct.
    for (const auto& [word_end, word] : {std::pair{zavo_word_end_, zavo_word}, std::pair{end, maker_word}}) {
        const int start = word_end - static_cast<int>(word.size());
        platform::RichText::Slice blanks = text.slice(start, word_end);
        // Only the characters change; the slice's formatting and the text's length stay the same.
        blanks.chars.assign(word.size(), ' ');
        text.replace(start, word_end, blanks);
    }
    return true;
}

// Finds each line made of page_word followed only by digits whose next paragraph is the
// calibration heading. It works out which page that line falls on for the device and margin, and
// replaces the digits when they differ, keeping the first digit's format. A line numbered 2 that
// the layout puts on page 3 is rewritten to 3.
void KorvandeReport::number_calibration_pages(platform::RichText& text, platform::Surface& device, int margin_twips)
{
    const auto is_number = [](std::string_view digits) {
        // Digits only; an empty remainder does not count as a number.
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The numbers in the text's order: a number rewritten moves no page break before it.
    for (int p = 0; p + 1 < text.paragraph_count(); ++p) {
        const platform::RichText::Paragraph line = text.paragraph(p);
        const platform::RichText::Paragraph next = text.paragraph(p + 1);
        const std::string words = text.text_range(line.start, line.end);
        if (!words.starts_with(page_word) || !is_number(std::string_view(words).substr(page_word.size()))
            || text.text_range(next.start, next.end) != calibration_heading)
            continue;
        const int digits = line.start + static_cast<int>(page_word.size());
        const std::string number = std::to_string(platform::page_of(text, line.start, device, margin_twips));
        // A number that already matches is left alone, so the text is not touched needlessly.
        if (text.text_range(digits, line.end) != number)
            text.replace(digits, line.end, number, text.char_format_at(digits));
    }
}

// Clears the edit, writes the print date and the two title words while recording where they end,
// then fixes the tab numbers used by the rest of the report. After the version line, it writes the
// producer's address beside the file name and, for an in-house calibration, the order's values.
void KorvandeReport::write_header()
{
    const std::string date = EntryDate::today().text();
    edit().set_text("");
    new_line();
    set_right_paragraph();
    append_text("Date Printed:");
    append_tab();
    append_text(date + "   ");
    new_line();
    set_left_paragraph();
    set_title_font();
    append_text(zavo_word);
    // The end of the first title word, which blank_header_words uses.
    zavo_word_end_ = caret_position();
    new_line();
    set_heading_font();
    append_text(maker_word);
    flowmeters_word_end_ = caret_position();
    // Measured before the first tab_to below uses the stops.
    measure_tab_stops();
    customer_name_tab_ = 2;
    center_tab_ = 7;
    contact_name_tab_ = 9;

    const Package* package = results().package();
    // Without a package, each address line is empty but still takes its row.
    const auto producer_line = [package](std::string (Package::*line)() const) {
        return package != nullptr ? (package->*line)() : std::string();
    };
    new_line();
    set_left_paragraph();
    set_normal_font();
    tab_to(center_tab_);
    append_text(version_text());
    new_line();
    // The producer's address at the margin, its lines one after the other; beside it, as many
    // lines as they take, the file and, with a calibration, the order's three values.
    const std::vector<std::string> address = {producer_line(&Package::company_name),
        producer_line(&Package::street_line), producer_line(&Package::city_line),
        producer_line(&Package::phone_fax_line), producer_line(&Package::web_line)};
    std::vector<RightColumnLine> right;
    // A value that wraps over several lines carries its label only on its first line.
    const auto add_right = [&](const char* label, const std::string& value) {
        const std::vector<std::string> lines = column_lines(value, contact_name_tab_, right_edge());
        for (std::size_t i = 0; i < lines.size(); ++i)
            right.push_back({i == 0 ? label : "", lines[i]});
    };
    add_right("File:", platform::file_name_for_display(results().sizing_file().file_name()));
    if (in_house_calibration()) {
        ZavoOrder& order = results().order();
        add_right("Work Order #:", order.zavo_order_number().text());
        add_right("Purch. Ord.:", order.purchase_order_number().text());
        add_right("Entry By:", order.entry_by_initials().text());
    }

    // Rows continue until both columns run out: five address lines beside four right-hand lines
    // give five rows, the last with the address only.
    for (std::size_t i = 0; i < std::max(address.size(), right.size()); ++i) {
        if (i < address.size())
            append_text(address[i]);
        if (i < right.size()) {
            // Continuation lines skip the label's tab and go straight to the value's tab.
            if (!right[i].label.empty()) {
                tab_to(center_tab_);
                append_text(right[i].label);
            }
            tab_to(contact_name_tab_);
            append_text(right[i].value);
        }
        new_line();
    }
    new_line();
}

// The heading is kept with the next line, so it is never left alone at the foot of a page. A blank
// normal-font line follows, then left alignment returns with keep-with-next off.
void KorvandeReport::write_section_heading(std::string_view title)
{
    set_center_paragraph();
    set_keep_with_next(true);
    set_heading_font();
    append_text(title);
    new_line();
    set_normal_font();
    new_line();
    set_left_paragraph();
    set_keep_with_next(false);
}

void KorvandeReport::write_two_columns(std::string_view left_label, std::string_view left_value,
    std::string_view right_label, std::string_view right_value)
{
    // Each value on its own column's lines: a left value's lines never reach under the right
    // column, where they would read as part of its value.
    const std::vector<std::string> right = column_lines(right_value, contact_name_tab_, right_edge());
    // The left value wraps at the column's end before center_tab_, and the right value wraps at
    // the right edge.
    const std::vector<std::string> left = column_lines(left_value, customer_name_tab_, column_end_before(center_tab_));
    append_text(left_label);
    tab_to(customer_name_tab_);
    append_text(left.front());
    write_right_column(right_label, right, left);
}

// Writes the first line of both columns, then continuation rows until both lists run out. A
// three-line left value beside a one-line right value adds two rows that hold only the left lines.
void KorvandeReport::write_right_column(
    std::string_view right_label, const std::vector<std::string>& right, const std::vector<std::string>& left)
{
    tab_to(center_tab_);
    append_text(right_label);
    tab_to(contact_name_tab_);
    append_text(right.front());
    new_line();
    for (std::size_t i = 1; i < std::max(left.size(), right.size()); ++i) {
        if (i < left.size()) {
            tab_to(customer_name_tab_);
            append_text(left[i]);
        }
        if (i < right.size()) {
            tab_to(contact_name_tab_);
            append_text(right[i]);
        }
        new_line();
    }
}

// The label is written once, and each wrapped line goes on its own row at customer_name_tab_.
void KorvandeReport::write_labelled_value(std::string_view label, std::string_view value)
{
    const std::vector<std::string> lines = column_lines(value, customer_name_tab_, right_edge());
    append_text(label);
    for (const std::string& line : lines) {
        tab_to(customer_name_tab_);
        append_text(line);
        new_line();
    }
}

// The address's three packed lines fill the left column beside the phone, fax and email.
void KorvandeReport::write_customer()
{
    const Customer& customer = results().customer();
    const Address& address = customer.address();
    write_section_heading("Customer Information");
    write_two_columns("Customer:", customer.customer_name().text(), "Contact:", customer.contact_name().text());
    write_two_columns("Address:", address.packed_line_one(), "Phone:", customer.phone_number().text());
    write_two_columns("", address.packed_line_two(), "Fax:", customer.fax_number().text());
    write_two_columns("", address.packed_line_three(), "Email:", customer.email_address().text());
    new_line();
}

void KorvandeReport::write_sales_rep()
{
    const SalesRep& rep = results().sales_rep();
    write_section_heading("Sales Rep Information");
    write_two_columns("Sales Rep:", rep.name().text(), "Phone:", rep.phone_number().text());
    write_two_columns("Address:", rep.address().packed_line_one(), "Fax:", rep.fax_number().text());
    write_two_columns("", rep.address().packed_line_two(), "Email:", rep.email_address().text());
    new_line();
}

void KorvandeReport::write_application()
{
    KorvandeResults& r = results();
    const Fluid* fluid = r.fluid();
    const Pipe& pipe = r.pipe();
    write_section_heading("Application Information");
    // Without a fluid, the type and name are printed empty.
    write_two_columns("Fluid type:", fluid != nullptr ? fluid->fluid_type_name() : std::string(),
        "Pipe size:", pipe.nominal_size()->selected_option_text());
    write_two_columns("Fluid name:", fluid != nullptr ? fluid->fluid_name() : std::string(),
        "Pipe ID:  ", pipe.inside_diameter()->full_display_text());
    // The specific-gravity text appears only when the fluid shows it; Area is written on the same
    // line either way.
    if (fluid != nullptr && fluid->specific_gravity_is_shown()) {
        append_text("Spec. gravity:");
        tab_to(customer_name_tab_);
        append_text(fluid->specific_gravity_text());
    }
    tab_to(center_tab_);
    append_text("Area:");
    tab_to(contact_name_tab_);
    append_text(pipe.cross_section().area()->full_display_text());
    new_line();
    new_line();

    // These column tabs are reused by the meter grid, the calibration points and the value lines.
    minimum_tab_ = 3;
    nominal_tab_ = 5;
    maximum_tab_ = 8;
    units_tab_ = 10;
    set_keep_with_next(true);
    tab_to(minimum_tab_);
    append_text("Minimum");
    tab_to(nominal_tab_);
    append_text("      Nominal");
    tab_to(maximum_tab_);
    append_text("Maximum");
    tab_to(units_tab_);
    append_text("      Units");
    new_line();
    set_keep_with_next(false);

    write_condition_row("Pressure", r.pressure(), r.pressure().unit_text());
    write_condition_row("Temperature", r.temperature(), r.temperature().unit_text());
    if (fluid != nullptr) {
        // The copy is owned here and lives long enough for its row.
        const std::unique_ptr<TripleDensity> density = r.fluid_density();
        write_condition_row("Density", *density, density->unit_text());
        write_condition_row("Viscosity", r.fluid_viscosity(), r.fluid_viscosity().unit_text());
    } else {
        // Without a fluid there is no density or viscosity: the rows keep their labels only.
        for (const char* label : {"Density", "Viscosity"}) {
            append_text(label);
            // The tabs are still written, so the empty rows line up with the others.
            for (int stop : {minimum_tab_, nominal_tab_, maximum_tab_, units_tab_})
                tab_to(stop);
            new_line();
        }
    }
    write_condition_row("Reynolds Number", r.reynolds_number(), r.reynolds_number().unit_text());
    write_condition_row("Avg. Velocity", r.velocity(), r.velocity().unit_text());
    write_condition_row("Flow Rate", r.flow_rate(), r.flow_rate().unit_text());
    new_line();
}

// The nominal and unit columns each get a column gap after their tab.
void KorvandeReport::write_condition_row(
    std::string_view label, const TripleMeasure& triple, const std::string& unit_text)
{
    append_text(label);
    tab_to(minimum_tab_);
    append_text(triple.displayed_minimum_text());
    tab_to(nominal_tab_);
    append_column_gap();
    append_text(triple.displayed_value_text());
    tab_to(maximum_tab_);
    append_text(triple.displayed_maximum_text());
    tab_to(units_tab_);
    append_column_gap();
    append_text(unit_text);
    new_line();
}

void KorvandeReport::write_meter()
{
    ZavoOrder& order = results().order();
    write_section_heading("Meter Information");
    write_two_columns("Meter type:", order.meter_type_name(), "Tag:", order.tag().text());
    // The model grid and its footnote appear only when the order permits showing the model.
    if (order.model_display_permitted()) {
        write_model_grid();
        if (order.has_footnote()) {
            append_text(order.footnote_text());
            new_line();
        }
    }
    new_line();
    // A checked code loses its trailing blanks, so the "(Checked)" note follows it closely; an
    // unchecked code is printed as it is.
    const std::string code = order.order_code();
    write_labelled_value(
        "Order code:", order.has_been_checked() ? without_trailing_blanks(code) + "   (Checked)" : code);
}

// Column 1 starts each row on a new line. Rows before first_model_row, the headings and their
// units, are kept with the next line so they stay with the first model. Columns 2 to 5 go to the
// four value tabs, and any later column is skipped without text.
void KorvandeReport::write_model_grid()
{
    ZavoOrder& order = results().order();
    for (int row = 1; row <= order.grid_row_count(); ++row) {
        for (int column = 1; column <= order.grid_column_count(); ++column) {
            switch (column) {
            case 1:
                // The headings and their units stay with the first model's row.
                new_line();
                set_keep_with_next(row < first_model_row);
                break;
            case 2:
                tab_to(minimum_tab_);
                break;
            case 3:
                tab_to(nominal_tab_);
                append_column_gap();
                break;
            case 4:
                tab_to(maximum_tab_);
                break;
            case 5:
                tab_to(units_tab_);
                append_column_gap();
                break;
            default:
                continue;  // no position for a sixth column
            }
            append_text(order.grid_text(row, column));
        }
    }
    // Ends the last row, and keep-with-next is turned off for what follows.
    new_line();
    set_keep_with_next(false);
}

// Puts the value at the minimum tab after a gap, giving the calibration page's label-and-value
// lines one alignment.
void KorvandeReport::write_value_line(std::string_view label, std::string_view value)
{
    append_text(label);
    tab_to(minimum_tab_);
    append_column_gap();
    append_text(value);
    new_line();
}

void KorvandeReport::write_calibration_page()
{
    ZavoOrder& order = results().order();
    const Customer& customer = results().customer();
    // Only reached when in_house_calibration holds, so the calibration is not null here.
    RotorCalibration& rc = *results().rotor_calibration();

    new_page();
    new_line();
    set_left_paragraph();
    set_normal_font();
    // The page it starts names itself: the first part of the report may fill more than one.
    append_text(page_word);
    // The page where page_word starts. The layout can still move it, and number_calibration_pages
    // later corrects it for the printing device.
    append_text(std::to_string(page_of(caret_position() - static_cast<int>(page_word.size()))));
    new_line();
    set_heading_font();
    append_text(calibration_heading);
    new_line();
    new_line();

    write_calibration_order_data(customer, order);
    write_calibration_notes(rc);
    write_rotor_data(rc, order);
    write_calibration_points(rc.calibration_point_array());
    write_calibration_factors(rc);
    write_electronics_scaling(rc);
}

void KorvandeReport::write_calibration_order_data(const Customer& customer, ZavoOrder& order)
{
    write_section_heading("Order Data");
    write_two_columns("Customer:", customer.customer_name().text(), "Work Order #:", order.zavo_order_number().text());
    write_two_columns("Contact:", customer.contact_name().text(), "Purch. Ord.:", order.purchase_order_number().text());
    write_two_columns("Tag:", order.tag().text(), "Entry By:", order.entry_by_initials().text());
    new_line();
}

void KorvandeReport::write_calibration_notes(RotorCalibration& rc)
{
    write_section_heading("Application Notes");
    append_text("DAS or LWS Calibration");
    new_line();
    const double diameter = rc.figures().pipe_inside_diameter;
    std::vector<const char*> notes;
    // The limit sits on the centerline side: a diameter of 8 with the rotor at a quarter-diameter
    // position gives the centerline note, while 12 with the rotor at centerline gives the ID/4
    // note.
    if (diameter <= centerline_insertion_limit && !rc.rotor_position_is(centerline_position))
        notes.push_back("Standard insertion is to Centerline.");
    if (diameter > centerline_insertion_limit && !rc.rotor_position_is(quarter_diameter_position))
        notes.push_back("Standard insertion is to ID/4.");
    if (!rc.calculate_profile_factor_flag().value())
        notes.push_back("FP = 1 - NO AUTO CALCULATION.");
    if (rc.rotor_position_is(critical_position)) {
        notes.push_back("No CEESI or ALDEN corrections.");
        notes.push_back("Insertion depth calculated via Schlichting.");
    }
    for (const char* note : notes) {
        append_text(note);
        new_line();
    }
    new_line();
}

void KorvandeReport::write_rotor_data(RotorCalibration& rc, ZavoOrder& order)
{
    write_section_heading("Rotor Data");
    write_labelled_value("Comments: ", rc.comment().text());
    set_left_paragraph();
    // A rotor model appears only for an insertion-turbine meter type with a selected rotor;
    // otherwise it is empty.
    const auto* meter_type = dynamic_cast<const InsertionTurbineMeterType*>(order.meter_type());
    const InsertionTurbineMeterRotor* rotor = meter_type != nullptr ? meter_type->selected_rotor() : nullptr;
    write_two_columns("Rotor Model:", rotor != nullptr ? rotor->model_number() : std::string(),
        "Serial #:", rc.serial_number().text());
    write_labelled_value("Cal. Number:", rc.calibration_number().text());
    new_line();
}

// The eight calibration points in two columns of four, each a point's number, frequency and velocity.
void KorvandeReport::write_calibration_points(const CalibrationPointList& points)
{
    frequency_tab_ = 1;
    set_keep_with_next(true);
    tab_to(frequency_tab_);
    append_text("Freq (Hz)");
    tab_to(minimum_tab_);
    append_text("Vel (ft/sec)");
    tab_to(maximum_tab_);
    append_text("Freq (Hz)");
    tab_to(units_tab_);
    append_text("Vel (ft/sec)");
    new_line();
    set_keep_with_next(false);
    // Row k pairs point k with point k + 4, so row 1 shows points 1 and 5.
    for (int k = 1; k <= 4; ++k) {
        append_text(std::to_string(k));
        tab_to(frequency_tab_);
        append_column_gap();
        append_text(points.frequency_text(k));
        tab_to(minimum_tab_);
        append_column_gap();
        append_text(points.velocity_text(k));
        // The second point's number sits at center_tab_, ahead of its frequency and velocity.
        tab_to(center_tab_);
        append_text(std::to_string(k + 4));
        tab_to(maximum_tab_);
        append_column_gap();
        append_text(points.frequency_text(k + 4));
        tab_to(units_tab_);
        append_column_gap();
        append_text(points.velocity_text(k + 4));
        new_line();
    }
    new_line();
}

void KorvandeReport::write_calibration_factors(RotorCalibration& rc)
{
    // The unit words are added here, after the calibration's own texts.
    write_value_line("Cal. const. Kf (Mean lin-lnp):", rc.calibration_constant().formatted_text() + " pulses per foot");
    write_value_line(
        "System K Factor (Ks):", rc.system_calibration_factor_text() + " pulses per " + rc.flow_rate_numerator_text());
    write_value_line("Obscuration Factor (Fo):", rc.obscuration_factor_text());
    write_value_line("Profile Factor (Fp):", rc.late_profile_factor_text());
    write_value_line("Probe Insertion Depth:",
        rc.probe_insertion_depth_text() + " " + rc.probe_insertion_unit_text() + "      " + rc.rotor_position_text());
    write_value_line("Max Rotor Velocity:", rc.maximum_rotor_velocity_text() + " " + rc.velocity_unit_text());
    new_line();
}

void KorvandeReport::write_electronics_scaling(RotorCalibration& rc)
{
    write_section_heading("Electronics Scaling");
    write_value_line("Electronics Model:", rc.electronics_model_text());
    write_value_line("Max Scaling Freq (hz):", rc.maximum_scaling_frequency_text());
    write_value_line(std::string(current_output_code) + " Switch Setting:", rc.switch_setting_text());
    // The 20 mA line is printed only with switch electronics.
    if (rc.has_switch_electronics()) {
        append_text("Output at 20.00 mA equal to");
        new_line();
    }
    write_value_line("Full Scale Setting:", rc.maximum_flow_rate_text() + " " + rc.flow_rate_unit_text());
    std::string basis = rc.nominal_pressure_text() + " " + rc.pressure_unit_text() + " and "
        + rc.nominal_temperature_text() + " " + rc.temperature_unit_text();
    // Natural gas and air are scaled on pressure and temperature alone; any other fluid also names
    // its nominal density.
    if (!rc.fluid_is_natural_gas() && !rc.fluid_is_air())
        basis += " and " + rc.nominal_density_text() + " " + rc.density_unit_text();
    append_text("Scaling based on:");
    tab_to(minimum_tab_);
    append_column_gap();
    append_text(basis);
}

}  // namespace korvande
