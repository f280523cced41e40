/*
 * Brings the loaded list of keyword entries into line with the current sizing and writes that list
 * back to disk. Entries keep their file order. A keyword is found through an index from keyword
 * number to entry positions, which is built lazily by a counting sort. cursor_ marks where a
 * missing keyword is inserted, so new lines land after the ones last touched. write_file walks the
 * customer, sales rep, order and application sections, each pushing values through
 * set_entry_value, then joins every entry's line and replaces the file whole. Any insert or erase
 * must call entries_rearranged, so the index is rebuilt before the next lookup.
 */
#include "documents/korvande_file.h"

#include "platform/replace_file.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "foundation/records/address.h"
#include "foundation/records/customer.h"
#include "foundation/records/phone_number.h"
#include "foundation/records/sales_rep.h"
#include "foundation/text/formatted_double.h"
#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <array>
#include <span>

namespace korvande {

using K = SizingKeyword;

// Puts the cursor on the first entry that matches the keyword with its trailing white space
// dropped, or at entries_.size() when none matches; entry_found then tells which of the two
// happened.
void KorvandeFile::find_entry(std::string_view keyword)
{
    // Kept so that entry_found tests against the same trimmed text that was searched for.
    last_keyword_from_find_ = without_trailing_white_space(keyword);
    cursor_ = 0;
    while (cursor_ < entries_.size() && !entries_[cursor_].matches(last_keyword_from_find_))
        ++cursor_;
}

// Tests whatever entry the cursor now stands on, so after set_entry_value has moved the cursor the
// answer concerns that entry, not the one find_entry stopped on.
bool KorvandeFile::entry_found() const
{
    return cursor_ < entries_.size() && entries_[cursor_].matches(last_keyword_from_find_);
}

// Counting sort: keyword_starts_[n] becomes the first slot in indexed_positions_ for keyword n,
// and keyword_starts_[n + 1] one past its last. For keyword numbers 2, 0, 2, the counts land in
// slots 1 and 3, the prefix sums give 0, 1, 1, 3, and the positions come out as 1, 0, 2, so
// keyword 2 spans slots 1 to 2. Each keyword_number() must be at most keyword_count for its count
// to fit in the array.
void KorvandeFile::index_entries()
{
    // The array is reused on every rebuild, so the counts must start again from zero.
    keyword_starts_.fill(0);
    // The count for keyword n goes one slot up, at n + 1, so the prefix sum below turns slot n
    // into the start of keyword n.
    for (const KorvandeEntry& entry : entries_)
        ++keyword_starts_[entry.keyword_number() + 1];
    // After this loop, slot n holds how many entries have a keyword number below n.
    for (std::size_t n = 1; n < keyword_starts_.size(); ++n)
        keyword_starts_[n] += keyword_starts_[n - 1];
    // One slot per entry, because every entry lands in exactly one keyword's range.
    indexed_positions_.resize(entries_.size());
    // Each keyword's next free place; positions go in ascending, so each keyword's stay in file order.
    std::array<std::size_t, keyword_count + 2> next = keyword_starts_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        indexed_positions_[next[entries_[i].keyword_number()]++] = i;
    entries_indexed_ = true;
}

// Returns the indices into entries_ of every entry with the keyword, in file order, or an empty
// span when there are none. The span views indexed_positions_, so it must not be used after
// entries are inserted or erased.
std::span<const std::size_t> KorvandeFile::positions_of(SizingKeyword keyword)
{
    if (!entries_indexed_)
        index_entries();
    // The enum value is the index; n + 1 must still fall inside keyword_starts_.
    const auto n = static_cast<std::size_t>(keyword);
    return std::span<const std::size_t>(indexed_positions_)
        .subspan(keyword_starts_[n], keyword_starts_[n + 1] - keyword_starts_[n]);
}

// Only marks the index as stale; the rebuild waits for the next positions_of call.
void KorvandeFile::entries_rearranged() { entries_indexed_ = false; }

// A non-empty value overwrites every occurrence, or is inserted as one new entry at the cursor
// when there is none. An absent or empty value removes every occurrence. Either way the cursor
// ends just past the place touched, so calls made in sequence lay new keywords down in call order.
// For example, with FILE, CUSTNAME, CITY and the cursor at 1, setting CUSTNAME moves the cursor to
// 2; a missing PHONE is then inserted at 2, ahead of CITY, and the cursor moves to 3.
void KorvandeFile::set_entry_value(SizingKeyword k, const std::optional<std::string>& value)
{
    // An empty string counts as no value, so it deletes the lines rather than writing an empty
    // one.
    const bool has_value = value && !value->empty();
    const std::span<const std::size_t> positions = positions_of(k);
    // Every occurrence alike, so that the line a later load applies holds the edit. New entries go
    // after the last occurrence, the one a load applies last: before an earlier one they could land
    // ahead of the FLUID line that makes the fluid they belong to.
    if (has_value) {
        for (const std::size_t i : positions)
            entries_[i].set_value(*value);
        if (!positions.empty()) {
            // Past the last occurrence, so the next keyword inserted follows it.
            cursor_ = positions.back() + 1;
        } else {
            // A cursor equal to entries_.size() appends at the end.
            entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(cursor_),
                KorvandeEntry(std::string(keyword_text(k)), value));
            // `positions` is stale from here on and is not read again in this branch.
            entries_rearranged();
            ++cursor_;
        }
        return;
    }
    // Nothing to delete; the cursor stays where it is.
    if (positions.empty())
        return;
    // The removal point is the cursor when it stands on an occurrence, otherwise the first
    // occurrence.
    const std::size_t at = cursor_ < entries_.size() && entries_[cursor_].matches(k) ? cursor_ : positions.front();
    // Counts the occurrences before `at`, each of which the erase below shifts it down by. With
    // occurrences at 2 and 5 and `at` = 5, this gives 1, and the cursor becomes 4: the place where
    // the entry that followed index 5 now sits.
    const auto removed_before = static_cast<std::size_t>(std::ranges::lower_bound(positions, at) - positions.begin());
    std::erase_if(entries_, [k](const KorvandeEntry& entry) { return entry.matches(k); });
    entries_rearranged();
    // The cursor takes the removed line's place, so a keyword inserted next goes where that line
    // was.
    cursor_ = at - removed_before;
}

// An absent value leaves any existing lines alone. A present one, even an empty one, goes through
// set_entry_value, where an empty value removes the lines.
void KorvandeFile::set_optional_entry(SizingKeyword keyword, const std::optional<std::string>& value)
{
    if (value)
        set_entry_value(keyword, value);
}

// Overwrites every existing occurrence, even with an empty value. It never inserts or removes an
// entry and never moves the cursor.
void KorvandeFile::update_existing_entries(SizingKeyword keyword, const std::string& value)
{
    for (const std::size_t i : positions_of(keyword))
        entries_[i].set_value(value);
}

// The call order is the order in which missing keywords are inserted, each after the one before.
// The address lines and the country leave their lines untouched when the record has no value for
// them.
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

// The entry initials feed both OPERATOR and any ENTRY lines, so both read back the same.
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

// FLUID goes first, so that lines inserted for the fluid follow it. The fluid, temperature,
// viscosity and calibration groups are written only when their source exists or was entered;
// otherwise their loaded lines are left as they are, not removed.
void KorvandeFile::update_application_entries()
{
    KorvandeResults& r = results();
    // Written before the fluid's own lines, so that a FLUIDNAM or SG line inserted next comes
    // after it.
    set_entry_value(K::fluid, r.fluid_factory().selected_fluid_name());
    // Without a fluid, any FLUIDNAM and SG lines stay as loaded.
    if (const Fluid* fluid = r.fluid()) {
        set_entry_value(K::fluidnam, fluid->fluid_name());
        // "%g", unless the single-precision value needs more digits to read back as itself.
        set_entry_value(K::sg,
            number_text::exact_text(
                fluid->specific_gravity(), fluid->specific_gravity_text(), FormattedDouble::read_text));
    }
    const auto diameter = r.pipe().inside_diameter();
    set_entry_value(K::pipestd, r.pipe().nominal_size()->selected_option_text());
    // Read back only for the "Actual" size, whose diameter was typed: a size of the table gives its
    // own diameter again, a single-precision number whose every digit would only be noise here.
    set_entry_value(K::pipeid,
        r.pipe().is_actual_size() ? number_text::exact_text(diameter->value(), diameter->value_text())
                                  : diameter->value_text());
    set_entry_value(K::pipeunit, diameter->unit_name_text());

    const TriplePressure& pressure = r.pressure();
    // Minimum, nominal and maximum go in that order, each after the last line touched.
    set_triple_entries(pressure, K::pmin, K::pnom, K::pmax);
    set_entry_value(K::punits, pressure.unit_abbreviation_text());
    set_entry_value(K::punitsga, pressure.gage_option()->selected_option_text());

    const CustomerApplication& application = r.customer_application();
    // When no temperature is entered, the existing temperature lines are kept rather than removed.
    if (application.temperature_is_entered()) {
        const TripleTemperature& temperature = r.temperature();
        set_triple_entries(temperature, K::tmin, K::tnom, K::tmax);
        set_entry_value(K::tunits, temperature.unit_abbreviation_text());
    }
    // Viscosity belongs to the fluid, so it also needs one to exist.
    if (application.viscosity_is_entered() && r.fluid() != nullptr) {
        const Viscosity& viscosity = r.fluid()->viscosity();
        set_triple_entries(viscosity, K::viscmin, K::viscnom, K::viscmax);
    }
    const TripleFlowRate& flow = r.flow_rate();
    set_triple_entries(flow, K::fmin, K::fnom, K::fmax);
    set_entry_value(K::funits, flow.unit_abbreviation_text());
    set_entry_value(K::ftime, flow.denominator_abbreviation_text());

    ZavoOrder& order = r.order();
    set_entry_value(K::meter, order.meter_type_name());
    set_entry_value(K::metercom, order.meter_comment().text());
    set_entry_value(K::ordcode, order.stored_order_code());
    set_entry_value(K::ordlist, order.order_list_text());

    // Null while there is no rotor calibration; the calibration lines then stay as loaded.
    if (RotorCalibration* calibration = r.rotor_calibration()) {
        set_entry_value(K::calibcom, calibration->comment().text());
        set_entry_value(K::calibno, calibration->calibration_number().text());
        set_entry_value(K::serialno, calibration->serial_number().text());
        set_entry_value(K::rotorpos, calibration->rotor_position().selected_option_text());
        const BusinessDouble& constant = calibration->calibration_constant();
        set_entry_value(K::rotorcal,
            number_text::exact_text(constant.value(), constant.formatted_text(), FormattedDouble::read_text));
        set_entry_value(K::pfcalc, calibration->calculate_profile_factor_flag().text());
        set_entry_value(K::calibfrq, calibration->calibration_point_array().frequencies_text());
        set_entry_value(K::calibvel, calibration->calibration_point_array().velocities_text());
    }
}

// The nominal value's text comes from value_text, while the other two use their own texts.
void KorvandeFile::set_triple_entries(
    const TripleMeasure& triple, SizingKeyword minimum, SizingKeyword nominal, SizingKeyword maximum)
{
    set_entry_value(minimum, number_text::exact_text(triple.minimum_value(), triple.minimum_text()));
    set_entry_value(nominal, number_text::exact_text(triple.nominal_value(), triple.value_text()));
    set_entry_value(maximum, number_text::exact_text(triple.maximum_value(), triple.maximum_text()));
}

// With a FILE line, new entries start right after it. Without one, find_entry leaves the cursor at
// entries_.size(), so new entries are appended at the end.
void KorvandeFile::update_entries_from_business()
{
    // Reading the sizing goes through copies of its measures; none of that is a change.
    const SizingModifiedFlag::Preserve unmodified;
    find_entry(keyword_text(K::file));
    if (entry_found())
        ++cursor_;
    update_customer_entries();
    update_sales_rep_entries();
    update_order_entries();
    update_application_entries();
}

// Every entry is written, each one followed by the line end, including the last. On failure,
// `reason` receives the explanation from replace_file.
bool KorvandeFile::write_entries_to(const std::string& path, std::string& reason)
{
    std::string text;
    for (const KorvandeEntry& entry : entries_) {
        text += entry.line_text();
        text += sizing_file_line_end;
    }
    return platform::replace_file(path, text, &reason);
}

// The entries are brought up to date before writing, and stay updated even when the write fails.
// Only a successful write clears the changed state and refreshes the title. A failure is logged,
// its text is kept in failure_text_, and false is returned.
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
        failure_text_ = file_failure_text(FileError::Action::save, path, reason);
        return false;
    }
    mark_unchanged();
    update_title();
    return true;
}

// The new path and name are adopted for the write and restored if it fails, so a failed Save As
// leaves the document pointing at its old file.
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
}  // namespace korvande
