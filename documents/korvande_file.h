#pragma once

#include "documents/korvande_entry.h"
#include "documents/korvande_results.h"
#include "documents/sizing_file_reader.h"
#include "documents/sizing_keywords.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

class RotorCalibration;
class TripleMeasure;
class SizingFileApplication;

// The program's one sizing file: its directory and name, its entries in file order, and the way
// between them and the sizing. Reading fills the entries and applies them to the sizing; writing
// brings the maintained entries up to date from the sizing and writes them all, so that lines the
// program does not maintain keep their text and their place.
//
// The template of every new sizing is "default.siz" in the data directory.
class KorvandeFile : public ResultUser {
public:
    static constexpr std::string_view untitled_file_name = "UNTITLED.SIZ";
    static constexpr std::string_view default_file_name = "default.siz";

    // Untitled in the data directory, no entries, before the start-up read. The title follows
    // the modified state from now on until the object ends, as the titles of other sizing file
    // objects do.
    KorvandeFile(SizingFileApplication& application, SizingFileReader reader);
    ~KorvandeFile();
    KorvandeFile(const KorvandeFile&) = delete;
    KorvandeFile& operator=(const KorvandeFile&) = delete;

    SizingFileReader reader() const { return reader_; }
    const SizingFileEntries& entries() const { return entries_; }
    const std::string& file_name() const { return file_name_; }
    // Ends with "/".
    const std::string& file_path() const { return file_path_; }
    std::string full_path() const { return file_path_ + file_name_; }
    static bool file_exists(const std::string& path, const std::string& name);

    // ---- Reading ----
    // Reads the file `path` + `name` with the run's reader and applies it. A file that cannot be
    // read (recorded in the error log by the reader), or that is no sizing file, changes nothing:
    // the entries, the sizing, the path and the name stay as they were, and failure_text() says
    // why. Returns whether the file was read.
    bool load_file(const std::string& path, const std::string& name);
    // load_file in two steps: the entries of the file, read but not applied (nothing when the
    // file cannot be read or is no sizing file: see is_sizing_file_text), ...
    std::optional<SizingFileEntries> read_file(const std::string& path, const std::string& name);
    // ... then the file taken as the sizing file: its entries applied, its path and name taken.
    void apply_file(const std::string& path, const std::string& name, SizingFileEntries entries);
    // Reads "default.siz" from the data directory (its name in any letter case) as a new, untitled
    // sizing. Without one: "No DEFAULT.SIZ file found." in the error log, no entries, and the
    // sizing reset (after start-up).
    void load_from_default();
    // Applies every entry in order to the sizing, after a reset of the sizing (not at the start-up
    // read); the order lists come last, so that they name the options of the categories of the
    // meter type and the fluid the whole file gives. The sizing is then unmodified.
    void process_all_entries();

    // ---- Writing ----
    // Brings every maintained entry up to date from the sizing; the sizing and its modified state
    // do not change.
    void update_entries_from_business();
    // Writes the sizing to full_path() through replace_file: the whole text goes to a new file
    // beside the file, which then replaces it; a symbolic link stays one and the file keeps its
    // mode. On failure the old file stays, the temporary one is removed, "Error writing the sizing
    // file" is recorded and the sizing stays modified. Returns whether the file was written.
    bool write_file();
    // Writes to another file and, when that worked, takes its path and name.
    bool write_file_as(const std::string& path, const std::string& name);

    // Why the last read or write that failed went wrong, in the words the user is told:
    // "<path> could not be saved: Permission denied.", "<name> is not a sizing file.".
    const std::string& failure_text() const { return failure_text_; }
    static std::string not_a_sizing_file_text(const std::string& name) { return name + " is not a sizing file."; }

    // Every entry of the keyword takes the value; an empty or missing value removes them all. A
    // keyword without an entry gets one just before the cursor. The cursor ends after the entry
    // handled.
    void set_entry_value(SizingKeyword keyword, const std::optional<std::string>& value);
    // The cursor to the first entry matching the keyword (trailing blanks of names aside), or past
    // the last.
    void find_entry(std::string_view keyword);
    bool entry_found() const;

    // ---- State ----
    bool is_modified() const;
    void mark_unchanged();
    // The main window's title from the path, the name and the modified state; an entry FILE takes
    // the file name.
    void update_title();
    bool startup_read() const { return startup_read_; }

private:
    void set_business_from_current_entry(KorvandeEntry& entry);
    void convert_legacy_entry_value(SizingKeyword keyword, KorvandeEntry& entry);
    // The entry applied by the handler of its keyword's group (customer, sales representative,
    // order, fluid, pipe, process conditions, rotor calibration).
    void process_one_entry(SizingKeyword keyword, const KorvandeEntry& entry);
    // Each returns whether the keyword is one of its group's.
    bool apply_order_entry(SizingKeyword keyword, const std::string& text);
    bool apply_pipe_entry(SizingKeyword keyword, const std::string& text, double number);
    void apply_pipe_unit(const std::string& unit_name);
    void apply_calibration_entry(RotorCalibration& calibration, SizingKeyword keyword, const std::string& text);
    void record_entry_name(const char* routine, const char* description, std::string_view name);
    void update_customer_entries();
    void update_sales_rep_entries();
    void update_order_entries();
    void update_application_entries();
    void set_optional_entry(SizingKeyword keyword, const std::optional<std::string>& value);
    // A triple's three values in the measure's storage form, or with the digits a value needs to
    // read back as itself (number_text::exact_text); a value the triple lacks removes its entry.
    void set_triple_entries(
        const TripleMeasure& triple, SizingKeyword minimum, SizingKeyword nominal, SizingKeyword maximum);
    // Updates the existing entries of a keyword that the writer never adds.
    void update_existing_entries(SizingKeyword keyword, const std::string& value);
    bool write_entries_to(const std::string& path, std::string& reason);
    // Each keyword's entries, by their positions in file order.
    std::span<const std::size_t> positions_of(SizingKeyword keyword);
    void index_entries();
    // Every change to which entries there are, or to their order, ends the index.
    void entries_rearranged();

    SizingFileApplication& application_;
    SizingFileReader reader_;
    SizingFileEntries entries_;
    // The positions of the entries grouped by keyword number, keyword n's from keyword_starts_[n]
    // to keyword_starts_[n + 1]; made when first needed after the entries were rearranged.
    std::vector<std::size_t> indexed_positions_;
    std::array<std::size_t, keyword_count + 2> keyword_starts_{};
    bool entries_indexed_ = false;
    std::size_t cursor_ = 0;
    std::string last_keyword_from_find_;
    std::string file_name_;
    std::string file_path_;
    std::string failure_text_;
    bool startup_read_ = true;
    // The number of the last PIPEID of the file being applied, for the PIPEUNIT after it.
    std::optional<double> saved_inside_diameter_;
    // Whether a PIPEUNIT of the file being applied has set the "Actual" diameter or its unit.
    bool pipe_unit_applied_ = false;
    // The order lists of the file being applied, in file order, applied after every other entry.
    std::vector<std::string> order_lists_read_;
};

// The old form of a pipe-size text (schedule first, size last, closed by a double quote) in the
// current form; a text in the current form passes unchanged.
std::string convert_pipe_standard_text(std::string_view text);

// A value read as a number: the whole text, blanks around it aside, in C notation; anything else
// (the empty text included) is 0.
double entry_value_double(std::string_view text);

}  // namespace korvande
