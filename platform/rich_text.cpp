/*
 * Stores a rich-text document as four parallel structures kept in step by every edit: the
 * characters (with break_char at each paragraph break), one format id per character indexing a
 * table of distinct CharFormats, the ascending positions of the breaks, and one ParagraphFormat
 * per paragraph (always one more than there are breaks). Reads check their range first and then
 * walk these structures. Each edit ends with record_change, which raises the version and logs the
 * first paragraph it touched. changed_from uses that log to tell a caller from which paragraph
 * earlier results no longer hold. slice and the Slice overload of replace form a pair that
 * captures a range with all its formats and puts it back.
 */
#include "platform/rich_text.h"

#include <algorithm>

#include "platform/platform_error.h"

namespace platform {

// Each set field overwrites the copy and each unset one leaves it; a change holding only bold=true
// turns {Arial, 200, not bold} into {Arial, 200, bold}.
CharFormat CharFormatChange::applied_to(CharFormat f) const
{
    if (face)
        f.face = *face;
    if (height)
        f.height = *height;
    if (bold)
        f.bold = *bold;
    if (italic)
        f.italic = *italic;
    if (underline)
        f.underline = *underline;
    if (charset)
        f.charset = *charset;
    return f;
}

ParagraphFormat ParagraphFormatChange::applied_to(ParagraphFormat f) const
{
    if (alignment)
        f.alignment = *alignment;
    if (tab_stops) {
        f.tab_stops = *tab_stops;
        // Sorted so the stops are ascending whatever order the change listed them in.
        std::sort(f.tab_stops.begin(), f.tab_stops.end());
    }
    if (start_indent)
        f.start_indent = *start_indent;
    if (right_indent)
        f.right_indent = *right_indent;
    if (first_line_offset)
        f.first_line_offset = *first_line_offset;
    if (keep_with_next)
        f.keep_with_next = *keep_with_next;
    return f;
}

void RichText::check_range(int start, int end) const
{
    // Both ends may equal length(), so an empty range at the very end is valid.
    if (start < 0 || end < start || end > length()) {
        throw PlatformError("rich text range " + std::to_string(start) + ".." + std::to_string(end) + " outside 0.."
            + std::to_string(length()));
    }
}

// The index of a format is its id. Entries are only appended, except by clear, which also empties
// char_formats_, so ids already stored stay valid.
int RichText::format_id(const CharFormat& format)
{
    const auto it = std::find(formats_.begin(), formats_.end(), format);
    if (it != formats_.end())
        return static_cast<int>(it - formats_.begin());
    formats_.push_back(format);
    return static_cast<int>(formats_.size()) - 1;
}

std::string RichText::text_range(int start, int end) const
{
    check_range(start, end);
    std::string result;
    result.reserve(static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        const char c = chars_[static_cast<std::size_t>(i)];
        // A break becomes two characters, so the result can be longer than end - start and the
        // reserve is only a lower bound.
        if (c == break_char) {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

void RichText::record_change(int first_paragraph)
{
    ++version_;
    constexpr std::size_t kept = 64;
    // Only the 64 latest changes are kept; dropping the oldest is what makes changed_from fall
    // back to 0.
    if (changes_.size() == kept)
        changes_.erase(changes_.begin());
    changes_.push_back({version_, first_paragraph});
}

int RichText::changed_from(unsigned since_version) const
{
    if (since_version == version_)
        return paragraph_count();
    // If the oldest kept change is newer than since_version + 1, a change in between was dropped.
    // With entries 37..100, since 30 gives 0 (37 > 31), while since 36 takes the minimum over all
    // entries.
    if (changes_.empty() || changes_.front().version > since_version + 1)
        return 0;
    int first = paragraph_count();
    for (const Change& change : changes_) {
        if (change.version > since_version)
            first = std::min(first, change.first_paragraph);
    }
    return first;
}

void RichText::clear()
{
    chars_.clear();
    char_formats_.clear();
    formats_.clear();
    // An empty document still has one paragraph, so one default format remains.
    paragraph_formats_.assign(1, ParagraphFormat{});
    breaks_.clear();
    record_change(0);
}

int RichText::paragraph_of(int position) const
{
    check_range(position, position);
    // Counts the breaks before the position; a break belongs to the paragraph it ends. With breaks
    // {5, 9}, position 5 gives 0, 6 gives 1 and 10 gives 2.
    return static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), position) - breaks_.begin());
}

RichText::Paragraph RichText::paragraph(int index) const
{
    if (index < 0 || index >= paragraph_count())
        throw PlatformError("paragraph " + std::to_string(index) + " out of range");
    const auto i = static_cast<std::size_t>(index);
    return {index == 0 ? 0 : breaks_[i - 1] + 1, i < breaks_.size() ? breaks_[i] : length(), paragraph_formats_[i]};
}

RichText::Paragraph RichText::paragraph_from(int index, int start) const
{
    if (index < 0 || index >= paragraph_count())
        throw PlatformError("paragraph " + std::to_string(index) + " out of range");
    check_range(start, start);
    // The caller's start is trusted to be this paragraph's real start; only the scan for the next
    // break is done here.
    const std::size_t end = chars_.find(break_char, static_cast<std::size_t>(start));
    return {start, end == std::string::npos ? length() : static_cast<int>(end),
        paragraph_formats_[static_cast<std::size_t>(index)]};
}

void RichText::replace(int start, int end, std::string_view text, const CharFormat& format)
{
    check_range(start, end);
    // Paragraphs whose breaks go: the first of them keeps its format, the others' go.
    const auto removed_from = std::lower_bound(breaks_.begin(), breaks_.end(), start);
    // Breaks in [start, end) go. With breaks {5, 9} and the range 3..7, break 5 is removed, first
    // is 0, and the format of paragraph 1 is erased.
    const auto removed_to = std::lower_bound(removed_from, breaks_.end(), end);
    const int first = static_cast<int>(removed_from - breaks_.begin());
    const int removed_breaks = static_cast<int>(removed_to - removed_from);
    paragraph_formats_.erase(
        paragraph_formats_.begin() + first + 1, paragraph_formats_.begin() + first + 1 + removed_breaks);

    std::string inserted;
    inserted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Any of "\r\n", "\n" or "\r" counts as a single break: "a\r\nb\nc" becomes a, break,
            // b, break, c.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            inserted += break_char;
        } else {
            inserted += c;
        }
    }
    const int id = format_id(format);
    chars_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), inserted);
    char_formats_.erase(char_formats_.begin() + start, char_formats_.begin() + end);
    char_formats_.insert(char_formats_.begin() + start, inserted.size(), id);
    // Breaks after the range move by the change in length: replacing 3..7 with "xy" gives a shift
    // of -2, so break 9 moves to 7.
    const int shift = static_cast<int>(inserted.size()) - (end - start);
    for (auto it = removed_to; it != breaks_.end(); ++it)
        *it += shift;
    std::vector<int> added;
    for (std::size_t i = 0; i < inserted.size(); ++i) {
        if (inserted[i] == break_char)
            added.push_back(start + static_cast<int>(i));
    }
    // The new breaks lie between start and start + inserted.size(), after every kept earlier break
    // and before every shifted later one, so inserting them where the removed ones were keeps
    // breaks_ ascending.
    breaks_.insert(breaks_.erase(removed_from, removed_to), added.begin(), added.end());
    const auto new_breaks = static_cast<std::ptrdiff_t>(added.size());
    // Copied by value because the insert below may reallocate the vector.
    const ParagraphFormat split = paragraph_formats_[static_cast<std::size_t>(first)];
    paragraph_formats_.insert(paragraph_formats_.begin() + first + 1, static_cast<std::size_t>(new_breaks), split);
    record_change(first);
}

RichText::Slice RichText::slice(int start, int end) const
{
    check_range(start, end);
    Slice result;
    result.chars = chars_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        const int id = char_formats_[static_cast<std::size_t>(i)];
        // Neighbouring characters with the same id extend the current span instead of starting a
        // new one.
        if (i > start && id == char_formats_[static_cast<std::size_t>(i - 1)]) {
            ++result.spans.back().length;
        } else {
            result.spans.push_back({1, formats_[static_cast<std::size_t>(id)]});
        }
    }
    // Runs from the paragraph of start to the paragraph of end inclusive: the range 3..12 with
    // breaks {5, 9} captures three formats.
    result.paragraphs.assign(
        paragraph_formats_.begin() + paragraph_of(start), paragraph_formats_.begin() + paragraph_of(end) + 1);
    return result;
}

int RichText::replace(int start, int end, const Slice& slice)
{
    // The characters hold no line feed, and a break character alone is one paragraph break. An
    // empty slice brings no format of its own into the document.
    replace(start, end, slice.chars, slice.spans.empty() ? char_format_at(start) : slice.spans.front().format);
    const int after = start + static_cast<int>(slice.chars.size());
    int position = start;
    for (const Slice::Span& span : slice.spans) {
        // Spans longer than the remaining characters are cut short, and negative lengths count as
        // 0.
        const int length = std::clamp(span.length, 0, after - position);
        std::fill_n(char_formats_.begin() + position, length, format_id(span.format));
        position += length;
    }
    const int first = paragraph_of(start);
    // Slice formats past the document's last paragraph are ignored.
    for (std::size_t i = 0; i < slice.paragraphs.size() && first + static_cast<int>(i) < paragraph_count(); ++i)
        paragraph_formats_[static_cast<std::size_t>(first) + i] = slice.paragraphs[i];
    // The inner replace has already recorded a change, so this call raises the version a second
    // time.
    record_change(first);
    return after;
}

CharFormat RichText::char_format_at(int position) const
{
    if (chars_.empty())
        return {};
    // A position at length() takes the format of the last character.
    position = std::clamp(position, 0, length() - 1);
    return formats_[static_cast<std::size_t>(char_formats_[static_cast<std::size_t>(position)])];
}

void RichText::apply_char_format(int start, int end, const CharFormatChange& change)
{
    check_range(start, end);
    for (int i = start; i < end; ++i) {
        const CharFormat& old = formats_[static_cast<std::size_t>(char_formats_[static_cast<std::size_t>(i)])];
        char_formats_[static_cast<std::size_t>(i)] = format_id(change.applied_to(old));
    }
    record_change(paragraph_of(start));
}

void RichText::apply_paragraph_format(int start, int end, const ParagraphFormatChange& change)
{
    check_range(start, end);
    const int first = paragraph_of(start);
    // end - 1 keeps a range that ends just after a break from reaching the next paragraph: with a
    // break at 5, the range 0..6 affects only paragraph 0.
    const int last = end > start ? paragraph_of(end - 1) : first;
    for (int p = first; p <= last; ++p) {
        auto& f = paragraph_formats_[static_cast<std::size_t>(p)];
        f = change.applied_to(f);
    }
    record_change(first);
}

std::vector<RichText::Run> RichText::runs(int start, int end) const
{
    check_range(start, end);
    std::vector<Run> result;
    for (int i = start; i < end; ++i) {
        const char c = chars_[static_cast<std::size_t>(i)];
        if (c == break_char)
            continue;
        const int id = char_formats_[static_cast<std::size_t>(i)];
        // A new run starts when the format differs or when a skipped break lies between this
        // character and the end of the current run.
        if (result.empty() || result.back().format != formats_[static_cast<std::size_t>(id)]
            || result.back().start + static_cast<int>(result.back().text.size()) != i) {
            result.push_back({i, std::string(1, c), formats_[static_cast<std::size_t>(id)]});
        } else {
            result.back().text += c;
        }
    }
    return result;
}

}  // namespace platform
