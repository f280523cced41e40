#include "documents/report/korvande_report.h"

#include "foundation/errors/korvande_error.h"
#include "platform/rich_edit.h"

namespace korvande {

namespace {

// The column a tab stop index names is found within this many pixels; closer, a tab would not show.
constexpr int too_close_pixels = 4;
constexpr int no_text_reaches = 99999;

}  // namespace

platform::RichEdit& KorvandeReport::edit() const
{
    if (edit_box_ == nullptr)
        throw KorvandeError("KorvandeReport: no control to write into");
    return *edit_box_;
}

void KorvandeReport::append_text(std::string_view text) { edit().replace_selection(text); }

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

void KorvandeReport::set_left_paragraph() { set_alignment(platform::PFA_LEFT); }
void KorvandeReport::set_center_paragraph() { set_alignment(platform::PFA_CENTER); }
void KorvandeReport::set_right_paragraph() { set_alignment(platform::PFA_RIGHT); }

void KorvandeReport::measure_tab_stops()
{
    const int start = caret_position();
    new_line();
    tab_array_ = {};
    for (int i = 1; i <= 15; ++i) {
        append_tab();
        tab_array_[static_cast<std::size_t>(i)] = caret_x();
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
        append_text(std::string(static_cast<std::size_t>(stop - d + 1), '\t'));
    if (caret_x() + 5 < at(stop))
        append_tab();
}

void KorvandeReport::new_page() { append_text(std::string(1, platform::RichText::page_break_char)); }

}  // namespace korvande
