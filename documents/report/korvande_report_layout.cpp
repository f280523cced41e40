#include "documents/report/korvande_report.h"

#include <functional>

#include "foundation/errors/korvande_error.h"
#include "platform/rich_edit.h"

namespace korvande {

namespace {

// The column a tab stop index names is found within this many pixels; closer, a tab would not show.
constexpr int too_close_pixels = 4;
constexpr int no_text_reaches = 99999;

// A value's control characters as blanks: in the report a form feed would break its page, a tab
// move what follows to a stop and a line end start a line of its own.
std::string printable(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            c = ' ';
    }
    return out;
}

// Where a word longer than its column is cut when the part from `at` up to `fitting` fits: after
// the last hyphen or soft hyphen, or before the last "@", within that part that leaves more than the
// hyphen on the line (a soft hyphen, shown as a hyphen there, only where that hyphen fits too);
// else where it stops fitting, after its first character at least.
std::size_t word_cut(std::string_view word, std::size_t at, std::size_t fitting,
    const std::function<bool(std::size_t)>& shown_hyphen_fits)
{
    for (std::size_t cut = fitting; cut > at; --cut) {
        if (word[cut - 1] == '-' && cut - 1 > at)
            return cut;
        if (word[cut - 1] == platform::RichText::soft_hyphen_char && cut - 1 > at && shown_hyphen_fits(cut))
            return cut;
        if (cut < word.size() && word[cut] == '@')
            return cut;
    }
    return std::max(at + 1, fitting);
}

}  // namespace

platform::RichEdit& KorvandeReport::edit() const
{
    if (edit_box_ == nullptr)
        throw KorvandeError("KorvandeReport: no control to write into");
    return *edit_box_;
}

void KorvandeReport::set_page_device(platform::Surface* device, int margin_twips)
{
    page_device_ = device;
    page_margin_ = device != nullptr ? margin_twips : platform::printed_page.margin;
}

int KorvandeReport::page_of(int position)
{
    return edit().page_of(position, page_device_ != nullptr ? *page_device_ : printed_sheet_, page_margin_);
}

void KorvandeReport::append_text(std::string_view text) { append_raw(printable(text)); }

void KorvandeReport::append_raw(std::string_view text) { edit().replace_selection(text); }

int KorvandeReport::caret_position() const { return edit().selection_start(); }

int KorvandeReport::caret_x() const { return edit().position_from_char(caret_position()).x; }

void KorvandeReport::select_end()
{
    const int caret = caret_position();
    edit().select(caret, caret);
}

// Face, height and character set only: bold, italic and underline stay as they are.
void KorvandeReport::set_font(int points)
{
    platform::CharFormatChange change;
    change.face = "Arial";
    change.height = points * 20;
    change.charset = platform::ANSI_CHARSET;
    edit().set_selection_char_format(change);
}

void KorvandeReport::set_alignment(int alignment)
{
    platform::ParagraphFormatChange change;
    change.alignment = alignment;
    edit().set_selection_paragraph_format(change);
}

void KorvandeReport::set_keep_with_next(bool keep)
{
    platform::ParagraphFormatChange change;
    change.keep_with_next = keep;
    edit().set_selection_paragraph_format(change);
}

void KorvandeReport::set_left_paragraph() { set_alignment(platform::PFA_LEFT); }
void KorvandeReport::set_center_paragraph() { set_alignment(platform::PFA_CENTER); }
void KorvandeReport::set_right_paragraph() { set_alignment(platform::PFA_RIGHT); }

void KorvandeReport::measure_tab_stops()
{
    const int start = caret_position();
    new_line();
    const int line = edit().line_from_char(caret_position());
    tab_array_ = {};
    for (int i = 1; i <= 15; ++i) {
        append_tab();
        // A tab whose stop is past the line's end starts the next line, as in a word processor:
        // no text of the line reaches that stop.
        tab_array_[static_cast<std::size_t>(i)]
            = edit().line_from_char(caret_position()) == line ? caret_x() : no_text_reaches;
    }
    tab_array_[16] = no_text_reaches;
    edit().select(start, caret_position());
    edit().replace_selection("");
    select_end();
}

void KorvandeReport::tab_to(int stop)
{
    if (stop < 1 || stop > 16)
        throw KorvandeError("KorvandeReport: tab stop " + std::to_string(stop) + " outside 1..16");
    const auto at = [this](int i) { return tab_array_[static_cast<std::size_t>(i)]; };
    const int x = caret_x();
    int d = 1;
    if (at(1) <= x && at(1) != 0) {
        while (d < 17 && at(d) <= x && at(d) != 0)
            ++d;
    }
    if (at(d) > x && at(d) <= x + too_close_pixels) {
        append_text(" ");
        ++d;
    }
    if (d > stop)
        append_text(" ");
    else
        append_raw(std::string(static_cast<std::size_t>(stop - d + 1), '\t'));
    if (caret_x() + 5 < at(stop))
        append_tab();
}

void KorvandeReport::new_page() { append_raw(std::string(1, platform::RichText::page_break_char)); }

void KorvandeReport::remove_last_line_end()
{
    const int end = caret_position();
    if (end == 0 || !edit().document().is_break(end - 1))
        return;
    edit().select(end - 1, end);
    edit().replace_selection("");
}

int KorvandeReport::column_end_before(int stop) const
{
    if (stop < 1 || stop > 15)
        throw KorvandeError("KorvandeReport: tab stop " + std::to_string(stop) + " outside 1..15");
    return tab_array_[static_cast<std::size_t>(stop)] - too_close_pixels - 1;
}

int KorvandeReport::right_edge() const { return edit().formatting_rect().right; }

std::vector<std::string> KorvandeReport::column_lines(std::string_view raw_value, int stop, int right_x)
{
    const std::string value = printable(raw_value);
    std::vector<std::string> lines;
    const int text_end = caret_position();
    std::size_t at = 0;
    while (at < value.size()) {
        // Measured on a line of its own at the end of the text, taken away again.
        new_line();
        tab_to(stop);
        const int column_start = caret_position();
        const int line = edit().line_from_char(column_start);
        // Whether the text fits in the column.
        const auto text_fits = [&](std::string_view text) {
            // The value's control characters are blanks already.
            append_raw(text);
            const bool fit = caret_x() <= right_x && edit().line_from_char(caret_position()) == line;
            edit().select(column_start, caret_position());
            edit().replace_selection("");
            return fit;
        };
        const auto fits = [&](std::size_t end) { return text_fits(std::string_view(value).substr(at, end - at)); };
        // The part up to a soft hyphen, which shows as a hyphen where the line is cut at it.
        const auto cut_at_soft_hyphen = [&](std::size_t cut) { return value.substr(at, cut - 1 - at) + '-'; };
        // The longest part that fits. A part that does not fit ends past the edge or on the next
        // line, and so does every longer one: parts of twice the length, then a halving search
        // between the last that fits and the first that does not, measure no part longer than
        // twice the line, however long the value.
        std::size_t fitting = at;
        std::size_t too_long = value.size() + 1;
        for (std::size_t step = 1; fitting + step <= value.size(); step *= 2) {
            if (!fits(fitting + step)) {
                too_long = fitting + step;
                break;
            }
            fitting += step;
        }
        while (too_long - fitting > 1) {
            const std::size_t middle = fitting + (too_long - fitting) / 2;
            (fits(middle) ? fitting : too_long) = middle;
        }
        // The line ends after its last whole word, with the blanks before it, or at the value's
        // end; a word longer than the column is cut after a hyphen or before an "@" (an address's
        // parts stay whole) where one fits, else where it stops fitting.
        std::size_t taken = fitting;
        if (taken < value.size()) {
            while (taken > at && !(value[taken] == ' ' && value[taken - 1] != ' '))
                --taken;
            if (taken == at) {
                taken
                    = word_cut(value, at, fitting, [&](std::size_t cut) { return text_fits(cut_at_soft_hyphen(cut)); });
            }
        }
        // A line that the next one continues ends without the blanks where it was cut; the last
        // one is the value's own end, as it is.
        std::string part(value.substr(at, taken - at));
        if (taken < value.size() && taken > at && value[taken] != ' '
            && value[taken - 1] == platform::RichText::soft_hyphen_char)
            part = cut_at_soft_hyphen(taken);
        else if (taken < value.size())
            part.erase(part.find_last_not_of(' ') + 1);
        lines.push_back(std::move(part));
        edit().select(text_end, caret_position());
        edit().replace_selection("");
        at = std::min(value.find_first_not_of(' ', taken), value.size());
    }
    select_end();
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace korvande
