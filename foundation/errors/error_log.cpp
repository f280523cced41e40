#include "foundation/errors/error_log.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/text/white_space.h"

#include <algorithm>
#include <initializer_list>

namespace korvande {

namespace {

// Display lines are wrapped before a piece that would take the line past this many characters.
constexpr std::size_t display_line_width = 70;

}  // namespace

ContextDatum::ContextDatum(std::string description)
    : description_(std::move(description))
{
}

std::string ContextDatum::display_text() const { return description_ + ": " + value_text(); }

ContextInteger::ContextInteger(std::string description, std::int32_t value)
    : ContextDatum(std::move(description))
    , value_(value)
{
}

std::string ContextInteger::value_text() const { return std::to_string(value_); }

ContextString::ContextString(std::string description, std::string value)
    : ContextDatum(std::move(description))
    , value_(std::move(value))
{
}

ErrorLogEntry::ErrorLogEntry(std::string class_name, std::string routine_name, std::string description)
    : ErrorLogEntry(std::move(class_name), std::move(routine_name), std::move(description), DateTimeStamp::now())
{
}

ErrorLogEntry::ErrorLogEntry(
    std::string class_name, std::string routine_name, std::string description, DateTimeStamp stamp)
    : date_time_stamp_(stamp)
    , class_name_(std::move(class_name))
    , routine_name_(std::move(routine_name))
    , description_(std::move(description))
{
}

void ErrorLogEntry::add_string_context(std::string description, std::string value)
{
    context_list_.push_back(std::make_shared<const ContextString>(std::move(description), std::move(value)));
}

void ErrorLogEntry::add_integer_context(std::string description, std::int32_t value)
{
    context_list_.push_back(std::make_shared<const ContextInteger>(std::move(description), value));
}

void ErrorLogEntry::record()
{
    ErrorLog& log = shared_error_log();
    // A report the log would drop needs no display lines: a file of many unknown lines makes
    // thousands of such duplicates.
    if (log.drops_as_duplicate(*this))
        return;
    build_display_lines();
    log.add_entry(*this);
}

void ErrorLogEntry::build_display_lines()
{
    display_line_list_.clear();
    std::string buffer;
    add_display_piece("", date_time_stamp_.default_text(), buffer);
    add_display_piece("Class: ", class_name_, buffer);
    add_display_piece("Routine: ", routine_name_, buffer);
    add_display_piece("Error: ", description_, buffer);
    for (auto const& context : context_list_)
        add_display_piece("", context->display_text(), buffer);
    while (!buffer.empty() && buffer.back() == ' ')
        buffer.pop_back();
    while (!buffer.empty() && buffer.back() == ',')
        buffer.pop_back();
    display_line_list_.push_back(buffer);
}

void ErrorLogEntry::add_display_piece(const std::string& label, const std::string& text, std::string& buffer)
{
    std::string const piece = without_trailing_white_space(label + text) + ", ";
    // A piece is never split; only a non-empty buffer is flushed, so no line is empty.
    if (!buffer.empty() && buffer.size() + piece.size() > display_line_width) {
        display_line_list_.push_back(buffer);
        buffer.clear();
    }
    buffer += piece;
}

void ErrorLogEntry::show_internal_error_box()
{
    // Without a bound application there is no window system to show a box in; the caller's
    // report still reaches the log.
    if (auto* application = shared_error_log().callback_reference())
        application->show_warning_box(internal_error_text, internal_error_caption);
}

ErrorLog& ErrorLogEntry::shared_error_log()
{
    static ErrorLog log;
    return log;
}

std::string ErrorLogEntry::content_key() const
{
    std::string key;
    build_content_key(class_name_, routine_name_, description_, key);
    return key;
}

void ErrorLogEntry::build_content_key(
    std::string_view class_name, std::string_view routine_name, std::string_view description, std::string& key)
{
    // Built in place: a duplicate report is found by this key alone.
    key.assign(view_without_trailing_white_space(class_name));
    for (std::string_view part : {routine_name, description}) {
        key += ' ';
        key += part;
        key.resize(view_without_trailing_white_space(key).size());
    }
}

std::string ErrorLogEntry::sort_key() const { return shared_error_log().sort_key(*this); }

bool ErrorLogEntry::sorts_before(const ErrorLogEntry& other) const { return sort_key() < other.sort_key(); }

bool ErrorLogEntry::same_entry(const ErrorLogEntry& other) const { return sort_key() == other.sort_key(); }

std::string ErrorLog::sort_key(const ErrorLogEntry& entry) const
{
    return comparison_is_by_date_ ? entry.date_key() : entry.content_key();
}

void ErrorLog::set_comparison_by_date()
{
    comparison_is_by_date_ = true;
    sort();
}

void ErrorLog::set_comparison_by_content()
{
    comparison_is_by_date_ = false;
    sort();
}

void ErrorLog::sort()
{
    for (auto& slot : slots_)
        slot.key = sort_key(*slot.entry);
    // The sequence breaks ties, so reports with equal keys keep the order they were added in,
    // whatever orders the log went through before.
    std::sort(slots_.begin(), slots_.end(),
        [](const Slot& a, const Slot& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
}

bool ErrorLog::holds_key(const std::string& key) const
{
    auto const found = std::lower_bound(
        slots_.begin(), slots_.end(), key, [](const Slot& slot, const std::string& k) { return slot.key < k; });
    return found != slots_.end() && found->key == key;
}

bool ErrorLog::drops_as_duplicate(const ErrorLogEntry& entry) const
{
    if (duplicates_permitted_)
        return false;
    if (comparison_is_by_date_)
        return holds_key(entry.date_key());
    return drops_report_of(entry.class_name(), entry.routine_name(), entry.description());
}

bool ErrorLog::drops_report_of(
    std::string_view class_name, std::string_view routine_name, std::string_view description) const
{
    if (duplicates_permitted_ || comparison_is_by_date_)
        return false;
    // One buffer for every question: a file of many unknown lines asks thousands of them.
    thread_local std::string key;
    ErrorLogEntry::build_content_key(class_name, routine_name, description, key);
    return holds_key(key);
}

void ErrorLog::add_entry(const ErrorLogEntry& entry)
{
    if (drops_as_duplicate(entry))
        return;
    if (callback_reference_)
        callback_reference_->show_error_log();
    // The callback may have recorded reports of its own or changed the order, so the key and the
    // place are taken afresh.
    std::string key = sort_key(entry);
    auto const after_equals = std::upper_bound(
        slots_.begin(), slots_.end(), key, [](const std::string& k, const Slot& slot) { return k < slot.key; });
    slots_.insert(after_equals, Slot{std::make_unique<const ErrorLogEntry>(entry), std::move(key), next_sequence_++});
}

const ErrorLogEntry& ErrorLog::item(std::size_t index) const
{
    if (index >= slots_.size())
        throw KorvandeError(
            "ErrorLog::item: report " + std::to_string(index) + " of a log of " + std::to_string(slots_.size()));
    return *slots_[index].entry;
}

void ErrorLog::reset_for_testing()
{
    callback_reference_ = nullptr;
    comparison_is_by_date_ = false;
    duplicates_permitted_ = false;
    next_sequence_ = 0;
    slots_.clear();
}

}  // namespace korvande
