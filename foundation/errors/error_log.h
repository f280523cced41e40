#pragma once

#include "foundation/errors/date_time_stamp.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

class ErrorLog;

// What the error log needs of the user interface. The application object implements it and
// binds itself with `ErrorLog::set_callback_reference`.
class ErrorLogCallback {
public:
    virtual ~ErrorLogCallback() = default;

    // The error-log hook, called for every report the log accepts, before the report is in the
    // log: the main window switches to its error-log display.
    virtual void show_error_log() = 0;

    // A warning box (exclamation icon, one OK button) with the text and the caption, owned by the
    // main window; without an owner while there is no main window yet.
    virtual void show_warning_box(const std::string& text, const std::string& caption) = 0;
};

// One named value attached to an error report.
class ContextDatum {
public:
    explicit ContextDatum(std::string description);
    virtual ~ContextDatum() = default;

    const std::string& description() const { return description_; }
    virtual std::string value_text() const = 0;

    // "description: value"
    std::string display_text() const;

private:
    std::string description_;
};

class ContextInteger final : public ContextDatum {
public:
    ContextInteger(std::string description, std::int32_t value);
    std::int32_t value() const { return value_; }
    std::string value_text() const override;

private:
    std::int32_t value_;
};

class ContextString final : public ContextDatum {
public:
    ContextString(std::string description, std::string value);
    const std::string& value() const { return value_; }
    std::string value_text() const override { return value_; }

private:
    std::string value_;
};

// One error report. Make it, add its context values, then `record` it into the shared log:
//     ErrorLogEntry entry("KEYWORD_FILE", "load_table", "Exception -- probably in trying to open a file");
//     entry.add_string_context("File name", path);
//     entry.record();
class ErrorLogEntry {
public:
    // Stamped with the local date and time now.
    ErrorLogEntry(std::string class_name, std::string routine_name, std::string description);
    ErrorLogEntry(std::string class_name, std::string routine_name, std::string description, DateTimeStamp stamp);

    void add_string_context(std::string description, std::string value);
    void add_integer_context(std::string description, std::int32_t value);

    // Builds the display lines and adds a copy of the report to the shared log.
    void record();

    // The internal-error box over the main window. Logs nothing: callers record their report as well.
    static void show_internal_error_box();
    static constexpr char const* internal_error_text = "Something in the software is incorrect at this point.";
    static constexpr char const* internal_error_caption = "Error Message";

    static ErrorLog& shared_error_log();

    const DateTimeStamp& date_time_stamp() const { return date_time_stamp_; }
    const std::string& class_name() const { return class_name_; }
    const std::string& routine_name() const { return routine_name_; }
    const std::string& description() const { return description_; }
    const std::vector<std::shared_ptr<const ContextDatum>>& context_list() const { return context_list_; }
    std::size_t context_count() const { return context_list_.size(); }

    // Lines of at most 70 characters unless one piece is longer; every line but the last ends with ", ".
    bool has_display_lines() const { return !display_line_list_.empty(); }
    const std::vector<std::string>& display_line_list() const { return display_line_list_; }

    // Class, routine and description, each with its trailing white space removed.
    std::string content_key() const;
    // The same key of the three texts, written over `key`.
    static void build_content_key(
        std::string_view class_name, std::string_view routine_name, std::string_view description, std::string& key);
    // The stamp's sortable text.
    std::string date_key() const { return date_time_stamp_.stamp_text(); }

    // By the shared log's comparison in force; keys compare byte by byte.
    std::string sort_key() const;
    bool sorts_before(const ErrorLogEntry& other) const;
    bool same_entry(const ErrorLogEntry& other) const;

private:
    void build_display_lines();
    void add_display_piece(const std::string& label, const std::string& text, std::string& buffer);

    DateTimeStamp date_time_stamp_;
    std::string class_name_;
    std::string routine_name_;
    std::string description_;
    // Immutable once made, so copies of a report share them.
    std::vector<std::shared_ptr<const ContextDatum>> context_list_;
    std::vector<std::string> display_line_list_;
};

// The reports of the run, kept sorted by the comparison in force (content or date); reports with
// equal keys stay in the order they were added.
class ErrorLog {
public:
    ErrorLog() = default;
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Not owned; a restarted application binds itself again and replaces the first.
    void set_callback_reference(ErrorLogCallback* application) { callback_reference_ = application; }
    ErrorLogCallback* callback_reference() const { return callback_reference_; }

    // Each setter re-sorts the log by the new comparison.
    void set_comparison_by_date();
    void set_comparison_by_content();
    bool comparison_is_by_content() const { return !comparison_is_by_date_; }
    bool comparison_is_by_date() const { return comparison_is_by_date_; }

    void permit_duplicates() { duplicates_permitted_ = true; }
    bool duplicates_permitted() const { return duplicates_permitted_; }

    // Without duplicates permitted a report equal to one in the log is dropped and nobody is told.
    // Otherwise the callback runs first, then the report goes in after every report with a key
    // less than or equal to its own.
    void add_entry(const ErrorLogEntry& entry);
    // Whether add_entry would drop the report as a duplicate.
    bool drops_as_duplicate(const ErrorLogEntry& entry) const;
    // Whether add_entry would drop any report of this class, routine and description, whatever its
    // stamp and context: only while reports are compared by content. A caller that asks first need
    // not make a report that goes nowhere.
    bool drops_report_of(
        std::string_view class_name, std::string_view routine_name, std::string_view description) const;

    // Orders the log by the comparison in force.
    void sort();

    bool is_empty() const { return slots_.empty(); }
    std::size_t count() const { return slots_.size(); }
    // Counted from 0; an index at or past count() is a program error (KorvandeError).
    const ErrorLogEntry& item(std::size_t index) const;

    // The reports in order, as `const ErrorLogEntry&`.
    auto entries() const
    {
        return slots_ | std::views::transform([](const Slot& slot) -> const ErrorLogEntry& { return *slot.entry; });
    }

    std::string sort_key(const ErrorLogEntry& entry) const;

    // Test hook: back to the state of a new log (no reports, no callback, by content, no duplicates).
    void reset_for_testing();

private:
    bool holds_key(const std::string& key) const;

    struct Slot {
        std::unique_ptr<const ErrorLogEntry> entry;
        std::string key;
        std::uint64_t sequence;
    };

    ErrorLogCallback* callback_reference_ = nullptr;
    bool comparison_is_by_date_ = false;
    bool duplicates_permitted_ = false;
    std::uint64_t next_sequence_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace korvande
