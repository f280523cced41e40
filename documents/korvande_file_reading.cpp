/*
 * Reads a sizing file into entries and applies them to the sizing reached through results().
 * read_file gets the bytes through the reader, splits them into entries and turns away text that
 * is no sizing file; apply_file then takes the entries, path and name and runs
 * process_all_entries. That pass rewrites legacy values in the entries and hands each entry, in
 * file order, to a chain of group handlers. The last PIPEID, whether a PIPEUNIT took effect, and
 * the order lists are carried from one entry to the next in members that are reset at the start of
 * each pass, and the order lists are applied only after all other entries. Unknown and unhandled
 * names go to the error log.
 */
#include "documents/korvande_file.h"

#include "documents/sizing_file_application.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "foundation/records/address.h"
#include "foundation/records/customer.h"
#include "foundation/records/data_directory.h"
#include "foundation/records/phone_number.h"
#include "foundation/records/sales_rep.h"
#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/order_code/zavo_order.h"

#include <filesystem>
#include <vector>

namespace korvande {

namespace {

using K = SizingKeyword;

// Each customer keyword sets one field from the text; any other keyword returns false so that
// process_one_entry tries the next group.
bool apply_customer_entry(Customer& customer, SizingKeyword keyword, const std::string& text)
{
    switch (keyword) {
    case K::address1:
        customer.address().set_line_one(text);
        return true;
    case K::address2:
        customer.address().set_line_two(text);
        return true;
    case K::city:
        customer.address().set_city(text);
        return true;
    case K::comment1:
        customer.comment().set_text(text);
        return true;
    case K::contact:
        customer.contact_name().set_text(text);
        return true;
    case K::country:
        customer.address().set_country(text);
        return true;
    case K::custname:
        customer.customer_name().set_text(text);
        return true;
    case K::email:
        customer.email_address().set_text(text);
        return true;
    case K::fax:
        customer.fax_number().set_from_text(text);
        return true;
    case K::phone:
        customer.phone_number().set_from_text(text);
        return true;
    case K::state:
        customer.address().set_state_code(text);
        return true;
    case K::zip:
        customer.address().set_postal_code(text);
        return true;
    default:
        return false;
    }
}

// The sales representative's address has only a first line here: REPADDR fills line one and no
// keyword reaches line two.
bool apply_sales_rep_entry(SalesRep& rep, SizingKeyword keyword, const std::string& text)
{
    switch (keyword) {
    case K::repaddr:
        rep.address().set_line_one(text);
        return true;
    case K::repcity:
        rep.address().set_city(text);
        return true;
    case K::repcntry:
        rep.address().set_country(text);
        return true;
    case K::repemail:
        rep.email_address().set_text(text);
        return true;
    case K::repfax:
        rep.fax_number().set_from_text(text);
        return true;
    case K::rep:
        rep.name().set_text(text);
        return true;
    case K::repphone:
        rep.phone_number().set_from_text(text);
        return true;
    case K::repstate:
        rep.address().set_state_code(text);
        return true;
    case K::repzip:
        rep.address().set_postal_code(text);
        return true;
    default:
        return false;
    }
}

bool apply_fluid_entry(KorvandeResults& r, SizingKeyword keyword, const std::string& text, double number)
{
    // Taken once before the switch; only the FLUID case looks again, because selecting the type
    // can change which fluid there is.
    Fluid* fluid = r.fluid();
    switch (keyword) {
    case K::fluid:
        r.fluid_factory().fluid_type().select_by_text_and_notify(text);
        // When selecting the type leaves no fluid, the factory makes one, so the fluid entries
        // after this line have a fluid to set.
        if (r.fluid() == nullptr)
            r.fluid_factory().manufacture();
        return true;
    case K::fluidnam:
        // Without a fluid these keywords are still claimed, returning true, so they change nothing
        // but are not logged as unhandled.
        if (fluid != nullptr)
            fluid->set_fluid_name(text);
        return true;
    case K::sg:
        // A specific gravity text the fluid refuses is skipped, and the previous value stays.
        if (fluid != nullptr && fluid->is_valid_specific_gravity_text(text))
            fluid->set_specific_gravity_from_text(text);
        return true;
    case K::viscmax:
        if (fluid != nullptr)
            fluid->viscosity().set_maximum(number);
        return true;
    case K::viscmin:
        if (fluid != nullptr)
            fluid->viscosity().set_minimum(number);
        return true;
    case K::viscnom:
        if (fluid != nullptr)
            fluid->viscosity().set_value(number);
        return true;
    default:
        return false;
    }
}

// The flow rate, pressure and temperature and their units.
bool apply_process_condition_entry(KorvandeResults& r, SizingKeyword keyword, const std::string& text, double number)
{
    // The limits take the number, so a value that does not read as a number sets 0; the unit and
    // reference keywords take the raw text.
    switch (keyword) {
    case K::fmax:
        r.flow_rate().set_maximum(number);
        return true;
    case K::fmin:
        r.flow_rate().set_minimum(number);
        return true;
    case K::fnom:
        r.flow_rate().set_value(number);
        return true;
    case K::ftime:
        r.flow_rate().set_denominator_from_abbreviation(text);
        return true;
    case K::funits:
        r.flow_rate().set_unit_from_abbreviation(text);
        return true;
    case K::pmax:
        r.pressure().set_maximum(number);
        return true;
    case K::pmin:
        r.pressure().set_minimum(number);
        return true;
    case K::pnom:
        r.pressure().set_value(number);
        return true;
    case K::punits:
        r.pressure().set_unit_from_abbreviation(text);
        return true;
    case K::punitsga:
        r.pressure().set_gage_reference(text);
        return true;
    case K::tmax:
        r.temperature().set_maximum(number);
        return true;
    case K::tmin:
        r.temperature().set_minimum(number);
        return true;
    case K::tnom:
        r.temperature().set_value(number);
        return true;
    case K::tunits:
        r.temperature().set_unit_from_abbreviation(text);
        return true;
    default:
        return false;
    }
}

}  // namespace

std::string convert_pipe_standard_text(std::string_view text)
{
    std::string t = without_trailing_white_space(text);
    // Any number of trailing double quotes become one " in." suffix.
    if (!t.empty() && t.back() == '"') {
        while (!t.empty() && t.back() == '"')
            t.pop_back();
        t += " in.";
    }
    // The schedule is taken as exactly the first eight characters and the size as everything from
    // the tenth on. Example: `Sched 40 2"` becomes "Sched 40 2 in.", head is "Sched 40", rest is
    // "2 in.", and the result is "2 in. Sched 40".
    if (t.compare(0, 5, "Sched") == 0) {
        const std::string head = t.size() >= 8 ? t.substr(0, 8) : std::string();
        const std::string rest = t.size() >= 10 ? t.substr(9) : std::string();
        t = rest + " " + head;
    }
    // trimmed drops the leading blank left when there is no size part: "Sched 40" alone gives "
    // Sched 40", which comes out as "Sched 40".
    return trimmed(t);
}

double entry_value_double(std::string_view text) { return number_text::read_double(trimmed(text)).value_or(0.0); }

bool KorvandeFile::load_file(const std::string& path, const std::string& name)
{
    std::optional<SizingFileEntries> read = read_file(path, name);
    if (!read)
        return false;
    apply_file(path, name, std::move(*read));
    return true;
}

std::optional<SizingFileEntries> KorvandeFile::read_file(const std::string& path, const std::string& name)
{
    // The path and the name are joined directly, so path must already end with "/", as file_path()
    // does.
    const std::string full = path + name;
    std::string bytes;
    try {
        // A read that fails arrives as a KorvandeError, and its message becomes the failure text
        // the user is shown.
        bytes = read_sizing_file_bytes(full, reader_);
    } catch (const KorvandeError& failure) {
        // The reader has recorded it.
        failure_text_ = failure.what();
        return std::nullopt;
    }
    SizingFileEntries read = read_sizing_text(bytes, reader_);
    // The check looks at both the raw bytes and the entries split from them.
    if (!is_sizing_file_text(bytes, read)) {
        // Not applied line by line, so the error log does not fill with its unknown lines either.
        failure_text_ = not_a_sizing_file_text(name);
        return std::nullopt;
    }
    return read;
}

void KorvandeFile::apply_file(const std::string& path, const std::string& name, SizingFileEntries entries)
{
    // The new entries replace the old ones as a whole, so the keyword index is dropped and the
    // cursor goes back to the first entry before anything is applied.
    entries_ = std::move(entries);
    entries_rearranged();
    cursor_ = 0;
    file_path_ = path;
    file_name_ = name;
    process_all_entries();
    // This runs after process_all_entries has marked the sizing unchanged, so the title shows the
    // new name without the modified mark.
    update_title();
}

void KorvandeFile::load_from_default()
{
    const std::string data_path = application_.data_path();
    // The file's own spelling of the name: the data directory's files are named in any letter case.
    const auto found = find_file_ignoring_case(data_path, std::string(default_file_name));
    // load_file runs only when a match was found, using the name as it is spelled on disk; loaded
    // is false both for a missing file and for one that exists but could not be read.
    const bool loaded = found && load_file(data_path, std::filesystem::path(*found).filename().string());
    // Only a missing default file is logged here; a file that was found but not read is not logged
    // again here.
    if (!found) {
        ErrorLogEntry entry("KORVANDE_FILE", "load_from_default", "No DEFAULT.SIZ file found.");
        entry.add_string_context("Path", data_path);
        entry.add_string_context("File", std::string(default_file_name));
        entry.record();
    }
    if (!loaded) {
        // A new sizing all the same: no entries and the sizing's reset values.
        entries_.clear();
        entries_rearranged();
        cursor_ = 0;
        // At start-up too: a sizing that was only constructed has no fluid until a reset makes one.
        startup_read_ = false;
        // The sizing gets its reset values, and mark_unchanged then makes the empty sizing count
        // as unmodified.
        application_.clear_sizing_specification();
        mark_unchanged();
    }
    // Loaded or not, the sizing takes the data directory and the untitled name, so the first Save
    // asks for a file name instead of writing over the default file.
    file_path_ = data_path;
    file_name_ = untitled_file_name;
    update_title();
}

void KorvandeFile::process_all_entries()
{
    // Only the first pass after construction applies onto the sizing as constructed; clearing the
    // flag here makes every later pass reset the sizing first.
    if (startup_read_)
        startup_read_ = false;
    else
        application_.clear_sizing_specification();
    // This per-file state is cleared so that a PIPEID or an order list of the previous file cannot
    // reach the entries of this one.
    saved_inside_diameter_.reset();
    pipe_unit_applied_ = false;
    order_lists_read_.clear();
    // Taken by non-const reference because convert_legacy_entry_value rewrites values in place, so
    // a later write carries the current form.
    for (KorvandeEntry& entry : entries_)
        set_business_from_current_entry(entry);
    ZavoOrder& order = results().order();
    // The collected lists are applied only once a meter type is selected and exists; otherwise
    // every list read is dropped. Because they wait for the end of the loop, an ORDLIST line that
    // comes before METER still applies.
    if (order.meter_type_is_selected() && order.meter_type() != nullptr)
        for (const std::string& list : order_lists_read_)
            order.set_order_list(list);
    order_lists_read_.clear();
    // Applying the entries changes the sizing, which marks it modified; this makes a freshly read
    // file count as unchanged.
    mark_unchanged();
    application_.redraw_main_window();
}

void KorvandeFile::record_entry_name(const char* routine, const char* description, std::string_view name)
{
    constexpr const char* class_name = "KORVANDE_FILE";
    // When the shared log reports that it drops this class, routine and description, no entry is
    // built.
    if (ErrorLogEntry::shared_error_log().drops_report_of(class_name, routine, description))
        return;
    ErrorLogEntry entry(class_name, routine, description);
    entry.add_string_context("Entry Name", std::string(name));
    entry.record();
}

void KorvandeFile::set_business_from_current_entry(KorvandeEntry& entry)
{
    const std::size_t number = entry.keyword_number();
    // Keyword number 0 marks a name that is not a known keyword; it is logged with its trailing
    // blanks removed and is not applied.
    if (number == 0) {
        record_entry_name(
            "set_business_from_current_entry", "Unknown entry name", view_without_trailing_white_space(entry.name()));
        return;
    }
    // A nonzero number is taken directly as the SizingKeyword value.
    const auto keyword = static_cast<SizingKeyword>(number);
    convert_legacy_entry_value(keyword, entry);
    process_one_entry(keyword, entry);
}

void KorvandeFile::convert_legacy_entry_value(SizingKeyword keyword, KorvandeEntry& entry)
{
    if (!entry.value())
        return;
    // Only the exact text "hour" is rewritten; for example "HOUR" passes unchanged.
    if (keyword == K::ftime && *entry.value() == "hour")
        entry.set_value("hr");
    else if (keyword == K::pipestd)
        entry.set_value(convert_pipe_standard_text(*entry.value()));
}

void KorvandeFile::apply_pipe_unit(const std::string& unit_name)
{
    Pipe& pipe = results().pipe();
    // The unit acts only while the pipe's size is "Actual"; for any other size the PIPEUNIT line
    // changes nothing and does not set pipe_unit_applied_.
    if (!pipe.is_actual_size())
        return;
    pipe_unit_applied_ = true;
    if (saved_inside_diameter_) {
        // The diameter and its unit are set together: a PIPEID of 2.067 followed by this PIPEUNIT
        // gives an inside diameter of 2.067 in the named unit.
        pipe.set_inside_diameter(*saved_inside_diameter_, unit_name);
        return;
    }
    // No PIPEID before it in this file: the unit alone, the diameter left as it is.
    Length unit;
    unit.make();
    unit.set_unit_from_name(unit_name);
    // A scratch Length checks the name: only when it takes the name exactly is its abbreviation
    // used, so an unknown unit name changes nothing.
    if (unit.unit_name_text() == unit_name)
        pipe.set_inside_diameter_unit(unit.unit_abbreviation_text());
}

void KorvandeFile::process_one_entry(SizingKeyword keyword, const KorvandeEntry& entry)
{
    KorvandeResults& r = results();
    // A missing value counts as empty text, which reads as the number 0.
    const std::string text = entry.value().value_or(std::string());
    const double number = entry_value_double(text);
    // The handlers are tried in this order, and each returns false for keywords outside its group;
    // the first one that claims the keyword ends the search.
    if (apply_customer_entry(r.customer(), keyword, text) || apply_sales_rep_entry(r.sales_rep(), keyword, text)
        || apply_order_entry(keyword, text) || apply_fluid_entry(r, keyword, text, number)
        || apply_pipe_entry(keyword, text, number) || apply_process_condition_entry(r, keyword, text, number))
        return;
    switch (keyword) {
    // The rotor calibration's keywords act only on an insertion turbine's calibration.
    case K::calibcom:
    case K::calibfrq:
    case K::calibno:
    case K::calibvel:
    case K::pfcalc:
    case K::rotorpos:
    case K::rotorcal:
    case K::serialno:
        // With no rotor calibration in the sizing, these keywords are dropped without being
        // logged.
        if (RotorCalibration* calibration = r.rotor_calibration())
            apply_calibration_entry(*calibration, keyword, text);
        break;

    // These are known keywords that stay in the entries but set nothing in the sizing, so they are
    // not logged.
    case K::comment2:
    case K::file:
    case K::ordcode:
        break;
    // GASNAME and VERSION, and any keyword that no handler takes.
    case K::gasname:
    case K::version:
    default:
        // The entry's keyword is logged here, while an unknown name is logged with its own text.
        record_entry_name("process_one_entry", "Unhandled entry name", entry.keyword());
        break;
    }
}

bool KorvandeFile::apply_order_entry(SizingKeyword keyword, const std::string& text)
{
    ZavoOrder& order = results().order();
    switch (keyword) {
    case K::date:
        // A date text that is not valid leaves the current entry date unchanged.
        if (ZavoOrder::entry_date_text_is_valid(text))
            order.set_entry_date_from_text(text);
        return true;
    case K::entry:
    // ENTRY and OPERATOR set the same initials, so when both appear the later line in the file
    // wins.
    case K::operator_:
        order.entry_by_initials().set_text(text);
        return true;
    case K::metercom:
        order.meter_comment().set_text(text);
        return true;
    case K::ordno:
        order.zavo_order_number().set_text(text);
        return true;
    case K::ponum:
        order.purchase_order_number().set_text(text);
        return true;
    case K::tag:
        order.tag().set_text(text);
        return true;
    case K::meter:
        // A meter text that is not one of the options leaves the current selection in place.
        if (order.meter_type_option()->has_option_text(text))
            order.select_meter_type(text);
        return true;
    case K::ordlist:
        // Only collected here; the lists are applied after the loop in process_all_entries, once
        // the whole file has given the meter type and the fluid.
        order_lists_read_.push_back(text);
        return true;
    default:
        return false;
    }
}

bool KorvandeFile::apply_pipe_entry(SizingKeyword keyword, const std::string& text, double number)
{
    Pipe& pipe = results().pipe();
    switch (keyword) {
    case K::pipeid:
        // Only saved here; it takes effect at the next PIPEUNIT, and a later PIPEID replaces the
        // saved number.
        saved_inside_diameter_ = number;
        return true;
    case K::pipestd:
        // "Actual" selected again after a PIPEUNIT of this file would drop the diameter and unit it
        // set, and the next save the PIPEID line: so in a file whose PIPESTD line the writer added
        // after its PIPEID and PIPEUNIT, or whose PIPESTD lines on both sides of them all took
        // the edit of the size.
        if (!(pipe_unit_applied_ && pipe.is_actual_size() && pipe.nominal_size()->selected_option_text() == text))
            pipe.set_nominal_size_by_text(text);
        return true;
    case K::pipeunit:
        apply_pipe_unit(text);
        return true;
    default:
        return false;
    }
}

void KorvandeFile::apply_calibration_entry(
    RotorCalibration& calibration, SizingKeyword keyword, const std::string& text)
{
    // Only the calibration keywords reach this switch from process_one_entry; for any other
    // keyword the default does nothing.
    switch (keyword) {
    case K::calibcom:
        calibration.comment().set_text(text);
        break;
    case K::calibfrq:
        // The frequencies and the velocities are set separately from their own lines, each filling
        // one side of the calibration points from its text.
        calibration.calibration_point_array().set_frequencies_from_text(text);
        break;
    case K::calibno:
        calibration.calibration_number().set_text(text);
        break;
    case K::calibvel:
        calibration.calibration_point_array().set_velocities_from_text(text);
        break;
    case K::pfcalc:
        calibration.calculate_profile_factor_flag().set_from_text(text);
        break;
    case K::rotorpos:
        // A text that names no position leaves the position as it was: with none selected the
        // calibration has no depth, and the next save would drop the line.
        if (calibration.rotor_position().has_option_text(text))
            calibration.rotor_position().select_by_text_and_notify(text);
        break;
    case K::rotorcal:
        calibration.calibration_constant().set_from_text(text);
        break;
    case K::serialno:
        calibration.serial_number().set_text(text);
        break;
    default:
        break;
    }
}

}  // namespace korvande
