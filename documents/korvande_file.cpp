/*
 * Reads sizing files into the running sizing and writes the sizing back into them. A load reads
 * the bytes into entries and checks that they form a sizing file. It then applies each entry in
 * file order through keyword handlers for customer, sales rep, order, fluid, pipe, process
 * conditions and rotor calibration, holding order lists until the pass ends. A save first copies
 * the sizing's values into the entry list, changing each line of a keyword in place or inserting
 * new lines at a cursor that advances through the list, then writes every line with CR LF. The
 * modified flag drives the titles of every live file through one shared list.
 */
#include "documents/korvande_file.h"

#include "platform/replace_file.h"
#include "documents/sizing_file_application.h"
#include "foundation/records/address.h"
#include "foundation/records/customer.h"
#include "foundation/records/data_directory.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"
#include "foundation/records/phone_number.h"
#include "foundation/records/sales_rep.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/application/pipe.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace korvande {

namespace {

using K = SizingKeyword;

// The sizing files whose title follows the modified state. The flag has one listener for the run,
// which tells each of them; a file leaves the list when it ends, and the others stay in it.
std::vector<KorvandeFile*>& title_followers()
{
    // A function-local static, so the one list exists from the first call on and every file shares
    // it.
    static std::vector<KorvandeFile*> files;
    return files;
}

// Runs as the modified flag's change listener; each file still in the list shows its title and
// rewrites its FILE lines.
void update_titles()
{
    // A copy, since a title update may end a file: one that ended meanwhile is skipped.
    const std::vector<KorvandeFile*> files = title_followers();
    for (KorvandeFile* file : files)
        if (std::ranges::find(title_followers(), file) != title_followers().end())
            file->update_title();
}

// Returns true when the keyword belongs to the customer, which ends the handler search in
// process_one_entry. The text goes in exactly as read.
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

// Same pattern as the customer handler, for the sales rep's keywords; false passes the keyword on.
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

// The fluid is taken once before the switch. FLUID selects by text and manufactures a fluid only
// when the selection left none. The other fluid keywords are taken but ignored while there is no
// fluid, and SG is applied only when its text is valid.
bool apply_fluid_entry(KorvandeResults& r, SizingKeyword keyword, const std::string& text, double number)
{
    Fluid* fluid = r.fluid();
    switch (keyword) {
    case K::fluid:
        r.fluid_factory().fluid_type().select_by_text_and_notify(text);
        if (r.fluid() == nullptr)
            r.fluid_factory().manufacture();
        return true;
    case K::fluidnam:
        if (fluid != nullptr)
            fluid->set_fluid_name(text);
        return true;
    case K::sg:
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
    // Minimum, nominal and maximum keywords take the number parsed from the text, 0 when
    // unreadable. The unit and gage keywords take the text itself.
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

// Rewrites legacy pipe-standard texts. Trailing double quotes become " in.", and a text starting
// with "Sched" is reordered: its first eight characters go after the part from the tenth on, and
// the ninth is dropped. For example, "Sched 40 2"" becomes "Sched 40 2 in.", then "2 in. Sched
// 40".
std::string convert_pipe_standard_text(std::string_view text)
{
    // Only trailing white space goes here; leading white space goes in the final trim.
    std::string t = without_trailing_white_space(text);
    if (!t.empty() && t.back() == '"') {
        while (!t.empty() && t.back() == '"')
            t.pop_back();
        t += " in.";
    }
    if (t.compare(0, 5, "Sched") == 0) {
        const std::string head = t.size() >= 8 ? t.substr(0, 8) : std::string();
        const std::string rest = t.size() >= 10 ? t.substr(9) : std::string();
        t = rest + " " + head;
    }
    return trimmed(t);
}

// Empty or unreadable text gives 0.0, so a numeric keyword with a bad value sets zero.
double entry_value_double(std::string_view text) { return number_text::read_double(trimmed(text)).value_or(0.0); }

// A new file starts untitled in the application's data directory.
KorvandeFile::KorvandeFile(SizingFileApplication& application, SizingFileReader reader)
    : application_(application)
    , reader_(reader)
    , file_name_(untitled_file_name)
    , file_path_(application.data_path())
{
    // Each new file joins the followers and passes the same listener function again.
    title_followers().push_back(this);
    SizingModifiedFlag::set_change_listener(&update_titles);
}

// Leaving the list is what keeps update_titles from reaching a destroyed file.
KorvandeFile::~KorvandeFile() { std::erase(title_followers(), this); }

// Path and name are joined as given, so the path is expected to end with its separator. An empty
// part, or an error reported through the error code, gives false.
bool KorvandeFile::file_exists(const std::string& path, const std::string& name)
{
    if (path.empty() || name.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path + name, error);
}

// ---- Reading ----

bool KorvandeFile::load_file(const std::string& path, const std::string& name)
{
    // The sizing is untouched when the read fails; failure_text_ then holds the reason.
    std::optional<SizingFileEntries> read = read_file(path, name);
    if (!read)
        return false;
    // Passed by move: the read list becomes the file's entries without a copy.
    apply_file(path, name, std::move(*read));
    return true;
}

std::optional<SizingFileEntries> KorvandeFile::read_file(const std::string& path, const std::string& name)
{
    const std::string full = path + name;
    std::string bytes;
    try {
        // The reader choice picks how the bytes are read, and the same choice parses them below.
        bytes = read_sizing_file_bytes(full, reader_);
    } catch (const KorvandeError& failure) {
        // The reader has recorded it.
        failure_text_ = failure.what();
        return std::nullopt;
    }
    // The check sees both the raw bytes and the parsed entries.
    SizingFileEntries read = read_sizing_text(bytes, reader_);
    if (!is_sizing_file_text(bytes, read)) {
        // Not applied line by line, so the error log does not fill with its unknown lines either.
        failure_text_ = not_a_sizing_file_text(name);
        return std::nullopt;
    }
    return read;
}

void KorvandeFile::apply_file(const std::string& path, const std::string& name, SizingFileEntries entries)
{
    // The new entries replace the old list first, so the index is stale and the cursor goes back
    // to the start.
    entries_ = std::move(entries);
    entries_rearranged();
    cursor_ = 0;
    // Path and name are set before processing, so update_title shows the new name and writes it
    // into the FILE lines.
    file_path_ = path;
    file_name_ = name;
    process_all_entries();
    update_title();
}

void KorvandeFile::load_from_default()
{
    const std::string data_path = application_.data_path();
    // The file's own spelling of the name: the data directory's files are named in any letter case.
    const auto found = find_file_ignoring_case(data_path, std::string(default_file_name));
    // load_file runs only when a file was found. A found file that fails to load falls through to
    // the empty sizing below, like a missing one.
    const bool loaded = found && load_file(data_path, std::filesystem::path(*found).filename().string());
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
        application_.clear_sizing_specification();
        mark_unchanged();
    }
    // Loaded or not, the sizing ends untitled in the data directory, so a save does not go to the
    // default file's name.
    file_path_ = data_path;
    file_name_ = untitled_file_name;
    update_title();
}

// The first processing after start-up skips the clear because startup_read_ is still set. Every
// later pass clears the sizing first, so values absent from the file are reset values.
void KorvandeFile::process_all_entries()
{
    if (startup_read_)
        startup_read_ = false;
    else
        application_.clear_sizing_specification();
    // Per-pass pipe state: a PIPEUNIT applies only a PIPEID read earlier in this same file.
    saved_inside_diameter_.reset();
    pipe_unit_applied_ = false;
    order_lists_read_.clear();
    for (KorvandeEntry& entry : entries_)
        set_business_from_current_entry(entry);
    // Order lists are applied only after every entry, and only when a meter type is selected by
    // then. A METER line anywhere in the file therefore comes first.
    ZavoOrder& order = results().order();
    if (order.meter_type_is_selected() && order.meter_type() != nullptr)
        for (const std::string& list : order_lists_read_)
            order.set_order_list(list);
    order_lists_read_.clear();
    // Whatever applying the entries did to the modified flag, the loaded state counts as
    // unchanged.
    mark_unchanged();
    application_.redraw_main_window();
}

void KorvandeFile::record_entry_name(const char* routine, const char* description, std::string_view name)
{
    constexpr const char* class_name = "KORVANDE_FILE";
    // The shared log decides which repeated reports it drops, so a file with many bad lines is
    // reported per its rules rather than once per line.
    if (ErrorLogEntry::shared_error_log().drops_report_of(class_name, routine, description))
        return;
    ErrorLogEntry entry(class_name, routine, description);
    entry.add_string_context("Entry Name", std::string(name));
    entry.record();
}

void KorvandeFile::set_business_from_current_entry(KorvandeEntry& entry)
{
    const std::size_t number = entry.keyword_number();
    // Unknown names are logged but stay in the list, so a save writes them back as read.
    if (number == 0) {
        record_entry_name(
            "set_business_from_current_entry", "Unknown entry name", view_without_trailing_white_space(entry.name()));
        return;
    }
    const auto keyword = static_cast<SizingKeyword>(number);
    // Converted in the entry itself, so the next save writes the converted form.
    convert_legacy_entry_value(keyword, entry);
    process_one_entry(keyword, entry);
}

void KorvandeFile::convert_legacy_entry_value(SizingKeyword keyword, KorvandeEntry& entry)
{
    // An entry without a value has nothing to convert.
    if (!entry.value())
        return;
    // Only the exact text "hour" changes, so FTIME "hour" becomes "hr" while "Hour" stays as it
    // is.
    if (keyword == K::ftime && *entry.value() == "hour")
        entry.set_value("hr");
    else if (keyword == K::pipestd)
        entry.set_value(convert_pipe_standard_text(*entry.value()));
}

// Does nothing unless the pipe is of actual size. With a PIPEID read earlier in this file, the
// diameter and unit are set together. Otherwise only the unit is set.
void KorvandeFile::apply_pipe_unit(const std::string& unit_name)
{
    Pipe& pipe = results().pipe();
    if (!pipe.is_actual_size())
        return;
    // Set even when the unit name proves unknown below, so a later PIPESTD with the same text is
    // still kept from reselecting.
    pipe_unit_applied_ = true;
    if (saved_inside_diameter_) {
        pipe.set_inside_diameter(*saved_inside_diameter_, unit_name);
        return;
    }
    // No PIPEID before it in this file: the unit alone, the diameter left as it is.
    Length unit;
    unit.make();
    unit.set_unit_from_name(unit_name);
    // The name must come back unchanged from a Length, so an unknown unit name leaves the pipe as
    // it was.
    if (unit.unit_name_text() == unit_name)
        pipe.set_inside_diameter_unit(unit.unit_abbreviation_text());
}

// Handlers are tried in turn, and the first that takes the keyword ends the search.
void KorvandeFile::process_one_entry(SizingKeyword keyword, const KorvandeEntry& entry)
{
    KorvandeResults& r = results();
    // A missing value counts as empty text and number 0.
    const std::string text = entry.value().value_or(std::string());
    const double number = entry_value_double(text);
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
        // Without a rotor calibration these lines are passed over with no log entry.
        if (RotorCalibration* calibration = r.rotor_calibration())
            apply_calibration_entry(*calibration, keyword, text);
        break;

    // Taken with no effect on the sizing. FILE is rewritten from the file name, and ORDCODE is
    // written back from the order on a save.
    case K::comment2:
    case K::file:
    case K::ordcode:
        break;
    // GASNAME and VERSION, and any keyword that no handler takes.
    case K::gasname:
    case K::version:
    default:
        record_entry_name("process_one_entry", "Unhandled entry name", entry.keyword());
        break;
    }
}

bool KorvandeFile::apply_order_entry(SizingKeyword keyword, const std::string& text)
{
    // DATE and METER are applied only when valid. An invalid one still returns true, so it is
    // neither logged nor tried by another handler.
    ZavoOrder& order = results().order();
    switch (keyword) {
    case K::date:
        if (ZavoOrder::entry_date_text_is_valid(text))
            order.set_entry_date_from_text(text);
        return true;
    case K::entry:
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
        if (order.meter_type_option()->has_option_text(text))
            order.select_meter_type(text);
        return true;
    case K::ordlist:
        // Every ORDLIST line is kept in file order and applied after the pass.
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
        // A PIPEID sets nothing by itself: its number waits for a PIPEUNIT line after it. One
        // after the last PIPEUNIT is never applied.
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
        // The unit text goes to apply_pipe_unit, which uses any PIPEID saved earlier in this pass.
        apply_pipe_unit(text);
        return true;
    default:
        return false;
    }
}

void KorvandeFile::apply_calibration_entry(
    RotorCalibration& calibration, SizingKeyword keyword, const std::string& text)
{
    // Reached only with the calibration keywords listed in process_one_entry; the default case
    // does nothing.
    switch (keyword) {
    case K::calibcom:
        calibration.comment().set_text(text);
        break;
    case K::calibfrq:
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

// ---- Writing ----

void KorvandeFile::find_entry(std::string_view keyword)
{
    // Searches from the start, leaving the cursor at the first match or at the end, and remembers
    // the trimmed keyword for entry_found.
    last_keyword_from_find_ = without_trailing_white_space(keyword);
    cursor_ = 0;
    while (cursor_ < entries_.size() && !entries_[cursor_].matches(last_keyword_from_find_))
        ++cursor_;
}

bool KorvandeFile::entry_found() const
{
    return cursor_ < entries_.size() && entries_[cursor_].matches(last_keyword_from_find_);
}

// A counting sort of positions by keyword number. keyword_starts_[n] ends as the first slot of
// keyword n in indexed_positions_, and [n+1] as its end. For entries numbered 5, 0, 5, the counts
// are 1 at [1] and 2 at [6]. The prefix sums give [1..5]=1 and [6]=3, so positions 0 and 2 sit in
// slots 1 and 2.
void KorvandeFile::index_entries()
{
    keyword_starts_.fill(0);
    for (const KorvandeEntry& entry : entries_)
        ++keyword_starts_[entry.keyword_number() + 1];
    for (std::size_t n = 1; n < keyword_starts_.size(); ++n)
        keyword_starts_[n] += keyword_starts_[n - 1];
    // One slot per entry, since every entry, number 0 included, is placed once.
    indexed_positions_.resize(entries_.size());
    // Each keyword's next free place; positions go in ascending, so each keyword's stay in file order.
    std::array<std::size_t, keyword_count + 2> next = keyword_starts_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        indexed_positions_[next[entries_[i].keyword_number()]++] = i;
    entries_indexed_ = true;
}

// Rebuilds the index lazily after any change flagged by entries_rearranged. The span points into
// indexed_positions_, so a rebuild can invalidate it.
std::span<const std::size_t> KorvandeFile::positions_of(SizingKeyword keyword)
{
    if (!entries_indexed_)
        index_entries();
    const auto n = static_cast<std::size_t>(keyword);
    return std::span<const std::size_t>(indexed_positions_)
        .subspan(keyword_starts_[n], keyword_starts_[n + 1] - keyword_starts_[n]);
}

void KorvandeFile::entries_rearranged() { entries_indexed_ = false; }

// A non-empty value overwrites every line of the keyword and moves the cursor past the last one.
// When there is no line, one is inserted at the cursor. An empty or missing value removes every
// line of the keyword.
void KorvandeFile::set_entry_value(SizingKeyword k, const std::optional<std::string>& value)
{
    // Empty text counts as no value, so a blank customer name removes the CUSTNAME lines instead
    // of writing an empty one.
    const bool has_value = value && !value->empty();
    const std::span<const std::size_t> positions = positions_of(k);
    // Every occurrence alike, so that the line a later load applies holds the edit. New entries go
    // after the last occurrence, the one a load applies last: before an earlier one they could land
    // ahead of the FLUID line that makes the fluid they belong to.
    if (has_value) {
        for (const std::size_t i : positions)
            entries_[i].set_value(*value);
        if (!positions.empty()) {
            cursor_ = positions.back() + 1;
        } else {
            // A new line goes at the cursor, which then moves past it. Successive new keywords
            // therefore follow one another in call order.
            entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(cursor_),
                KorvandeEntry(std::string(keyword_text(k)), value));
            entries_rearranged();
            ++cursor_;
        }
        return;
    }
    if (positions.empty())
        return;
    // The cursor is kept where the removed lines stood. With lines at 2 and 6 and the cursor on 6,
    // both go and the cursor becomes 5. With the cursor on an unrelated line, it becomes 2.
    const std::size_t at = cursor_ < entries_.size() && entries_[cursor_].matches(k) ? cursor_ : positions.front();
    // Counted before the erase, while the positions still match the list.
    const auto removed_before = static_cast<std::size_t>(std::ranges::lower_bound(positions, at) - positions.begin());
    std::erase_if(entries_, [k](const KorvandeEntry& entry) { return entry.matches(k); });
    entries_rearranged();
    cursor_ = at - removed_before;
}

// A missing value leaves the lines as they are, while an empty one still removes them.
void KorvandeFile::set_optional_entry(SizingKeyword keyword, const std::optional<std::string>& value)
{
    if (value)
        set_entry_value(keyword, value);
}

// Changes only lines already present; it never inserts or removes, and the cursor stays.
void KorvandeFile::update_existing_entries(SizingKeyword keyword, const std::string& value)
{
    for (const std::size_t i : positions_of(keyword))
        entries_[i].set_value(value);
}

// The call order fixes the order of any new lines, each following the one before it.
void KorvandeFile::update_customer_entries()
{
    const Customer& c = results().customer();
    set_entry_value(K::custname, c.customer_name().text());
    set_entry_value(K::phone, c.phone_number().text());
    set_entry_value(K::fax, c.fax_number().text());
    set_entry_value(K::contact, c.contact_name().text());
    set_entry_value(K::email, c.email_address().text());
    set_optional_entry(K::address1, c.address().line_one());
    set_optional_entry(K::address2, c.address().line_two());
    set_entry_value(K::city, c.address().city());
    set_entry_value(K::state, c.address().state_code());
    set_entry_value(K::zip, c.address().postal_code());
    set_optional_entry(K::country, c.address().country());
    set_entry_value(K::comment1, c.comment().text());
}

void KorvandeFile::update_sales_rep_entries()
{
    const SalesRep& rep = results().sales_rep();
    set_entry_value(K::rep, rep.name().text());
    set_entry_value(K::repphone, rep.phone_number().text());
    set_entry_value(K::repfax, rep.fax_number().text());
    set_entry_value(K::repemail, rep.email_address().text());
    set_optional_entry(K::repaddr, rep.address().line_one());
    set_entry_value(K::repcity, rep.address().city());
    set_entry_value(K::repstate, rep.address().state_code());
    set_entry_value(K::repzip, rep.address().postal_code());
    set_optional_entry(K::repcntry, rep.address().country());
}

void KorvandeFile::update_order_entries()
{
    ZavoOrder& order = results().order();
    set_entry_value(K::ordno, order.zavo_order_number().text());
    set_entry_value(K::ponum, order.purchase_order_number().text());
    set_entry_value(K::operator_, order.entry_by_initials().text());
    // ENTRY is read like OPERATOR and never added, but a line of it must not undo the edit.
    update_existing_entries(K::entry, order.entry_by_initials().text());
    set_entry_value(K::date, order.entry_date_text());
    set_entry_value(K::tag, order.tag().text());
}

void KorvandeFile::update_application_entries()
{
    KorvandeResults& r = results();
    set_entry_value(K::fluid, r.fluid_factory().selected_fluid_name());
    // Without a fluid, the FLUIDNAM and SG lines stay as they were.
    if (const Fluid* fluid = r.fluid()) {
        set_entry_value(K::fluidnam, fluid->fluid_name());
        set_entry_value(K::sg, fluid->specific_gravity_text());
    }
    const auto diameter = r.pipe().inside_diameter();
    set_entry_value(K::pipestd, r.pipe().nominal_size()->selected_option_text());
    set_entry_value(K::pipeid, diameter->value_text());
    set_entry_value(K::pipeunit, diameter->unit_name_text());

    const TriplePressure& pressure = r.pressure();
    set_entry_value(K::pmin, pressure.minimum_text());
    set_entry_value(K::pnom, pressure.value_text());
    set_entry_value(K::pmax, pressure.maximum_text());
    set_entry_value(K::punits, pressure.unit_abbreviation_text());
    set_entry_value(K::punitsga, pressure.gage_option()->selected_option_text());

    const CustomerApplication& application = r.customer_application();
    // Temperature lines are touched only when a temperature is entered; otherwise the old lines
    // stay.
    if (application.temperature_is_entered()) {
        const TripleTemperature& temperature = r.temperature();
        set_entry_value(K::tmin, temperature.minimum_text());
        set_entry_value(K::tnom, temperature.value_text());
        set_entry_value(K::tmax, temperature.maximum_text());
        set_entry_value(K::tunits, temperature.unit_abbreviation_text());
    }
    // Viscosity lines need both an entered viscosity and a fluid.
    if (application.viscosity_is_entered() && r.fluid() != nullptr) {
        const Viscosity& viscosity = r.fluid()->viscosity();
        set_entry_value(K::viscmin, viscosity.minimum_text());
        set_entry_value(K::viscnom, viscosity.value_text());
        set_entry_value(K::viscmax, viscosity.maximum_text());
    }
    const TripleFlowRate& flow = r.flow_rate();
    set_entry_value(K::fmin, flow.minimum_text());
    set_entry_value(K::fnom, flow.value_text());
    set_entry_value(K::fmax, flow.maximum_text());
    set_entry_value(K::funits, flow.unit_abbreviation_text());
    set_entry_value(K::ftime, flow.denominator_abbreviation_text());

    ZavoOrder& order = r.order();
    set_entry_value(K::meter, order.meter_type_name());
    set_entry_value(K::metercom, order.meter_comment().text());
    set_entry_value(K::ordcode, order.stored_order_code());
    set_entry_value(K::ordlist, order.order_list_text());

    // Calibration lines are written only for a sizing with a rotor calibration; otherwise any such
    // lines stay unchanged.
    if (RotorCalibration* calibration = r.rotor_calibration()) {
        set_entry_value(K::calibcom, calibration->comment().text());
        set_entry_value(K::calibno, calibration->calibration_number().text());
        set_entry_value(K::serialno, calibration->serial_number().text());
        set_entry_value(K::rotorpos, calibration->rotor_position().selected_option_text());
        set_entry_value(K::rotorcal, calibration->calibration_constant().formatted_text());
        set_entry_value(K::pfcalc, calibration->calculate_profile_factor_flag().text());
        set_entry_value(K::calibfrq, calibration->calibration_point_array().frequencies_text());
        set_entry_value(K::calibvel, calibration->calibration_point_array().velocities_text());
    }
}

void KorvandeFile::update_entries_from_business()
{
    // Reading the sizing goes through copies of its measures; none of that is a change.
    const SizingModifiedFlag::Preserve unmodified;
    // The cursor starts just past the FILE line, or at the list's end when there is none, so new
    // lines follow FILE.
    find_entry(keyword_text(K::file));
    if (entry_found())
        ++cursor_;
    update_customer_entries();
    update_sales_rep_entries();
    update_order_entries();
    update_application_entries();
}

bool KorvandeFile::write_entries_to(const std::string& path, std::string& reason)
{
    std::string text;
    // The whole text is built first and handed to replace_file in one call; a failure fills
    // reason.
    for (const KorvandeEntry& entry : entries_) {
        text += entry.line_text();
        text += sizing_file_line_end;
    }
    return platform::replace_file(path, text, &reason);
}

// Copies the sizing into the entries before writing. Only a successful write clears the modified
// flag. A failed save leaves the sizing marked modified, with the entries already updated.
bool KorvandeFile::write_file()
{
    update_entries_from_business();
    const std::string path = full_path();
    std::string reason;
    if (!write_entries_to(path, reason)) {
        ErrorLogEntry entry("KORVANDE_FILE", "write_file", "Error writing the sizing file");
        entry.add_string_context("Path", path);
        entry.add_string_context("Reason", reason);
        entry.record();
        // The same reason text goes into the log and into failure_text_.
        failure_text_ = file_failure_text(FileError::Action::save, path, reason);
        return false;
    }
    mark_unchanged();
    update_title();
    return true;
}

// Tries the new path and name. On failure the old ones come back, but the entries keep the updates
// write_file made.
bool KorvandeFile::write_file_as(const std::string& path, const std::string& name)
{
    const std::string old_path = file_path_;
    const std::string old_name = file_name_;
    file_path_ = path;
    file_name_ = name;
    if (write_file())
        return true;
    file_path_ = old_path;
    file_name_ = old_name;
    return false;
}

// ---- State ----

bool KorvandeFile::is_modified() const { return SizingModifiedFlag::is_raised(); }

void KorvandeFile::mark_unchanged() { SizingModifiedFlag::clear(); }

// Also rewrites every existing FILE line to the current name, without adding one. It runs after
// loads and saves and through the flag's listener.
void KorvandeFile::update_title()
{
    application_.show_sizing_file_title(full_path(), is_modified());
    update_existing_entries(K::file, file_name_);
}

}  // namespace korvande
