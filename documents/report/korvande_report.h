#pragma once

#include "documents/korvande_results.h"
#include "platform/rich_text.h"
#include "platform/sheet_surface.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class RichEdit;
}

namespace korvande {

class CalibrationPointList;
class TripleMeasure;

// The sizing report: written from scratch into a rich-edit control, in three fonts and three
// alignments, its columns lined up on the control's own default tab stops, which are measured in
// pixels at every report by asking the control where the caret is. It changes nothing of the
// sizing the user entered: it only brings the results up to date first.
class KorvandeReport : public ResultUser {
public:
    // The control the report writes into; it must outlive its use here.
    void set_edit_box(platform::RichEdit& edit_box) { edit_box_ = &edit_box; }
    platform::RichEdit* edit_box() const { return edit_box_; }
    // The pages the report counts to name a page of its own: those of a device (the printer a
    // report is built for) less the margin on each side; without one (null), the printed page's,
    // which a print to a file and a word processor opening the saved report have. The device must
    // outlive its use here.
    void set_page_device(platform::Surface* device, int margin_twips);

    void build_report();
    void write_model_grid();

    // The header's words that the printed logo stands for, and the calibration page's heading,
    // whose line before it names the page it starts: "Page " and the page's number.
    static constexpr std::string_view zavo_word = "ZAVO";
    static constexpr std::string_view maker_word = "RAZIZOVORE";
    static constexpr std::string_view page_word = "Page ";
    static constexpr std::string_view calibration_heading = "Calibration Page";

    // Blanks the header's words in a copy of the report's text, so that the logo finds empty space
    // of their size, where the words stand in it as the report wrote them: the text from its start
    // to the end of the second word as it was written (formats included), nothing after that word
    // on its line. Answers whether it did; text edited there (before or over the words) moves or
    // replaces them, and the text is printed as it stands.
    bool blank_header_words(platform::RichText& text) const;
    // Writes into a text (the report's, edited or not, as it is printed or saved) the number of
    // the page that each calibration page's heading is on, counted on pages of the device less
    // the margin: a line "Page " and a number, followed by the line "Calibration Page". The rest
    // of the text stays as it is.
    static void number_calibration_pages(platform::RichText& text, platform::Surface& device, int margin_twips);

    // ---- Writing at the end of the control ----
    // Text as it is printed: a control character in it (a tab, a line end, a form feed) is a blank.
    void append_text(std::string_view text);
    void new_line() { append_raw("\r\n"); }
    // Takes away the line end that the text ends with, if it ends with one.
    void remove_last_line_end();
    void append_tab() { append_raw("\t"); }
    void append_column_gap() { append_text("      "); }
    int caret_position() const;
    int caret_x() const;
    void select_end();
    void set_normal_font() { set_font(10); }
    void set_heading_font() { set_font(16); }
    void set_title_font() { set_font(26); }
    void set_left_paragraph();
    void set_center_paragraph();
    void set_right_paragraph();
    // The paragraph at the caret, and those the text goes on in, keep with the next one in print
    // (a heading with the first row it heads), or no longer.
    void set_keep_with_next(bool keep);
    void measure_tab_stops();
    void tab_to(int stop);
    // A page break at the end of the text: what follows the line it ends starts a new page, in
    // print and in the word processor that opens the saved RTF alike. (Line ends up to a fixed
    // line count, the break's old stand-in, start the next page part-way down a page in any font
    // other than the one they were counted for.)
    void new_page();
    // A value cut into the lines it takes in its column, from stop number `stop` to the pixel
    // right_x: each line ends after its last blank that fits, or inside a word longer than the
    // column, after a hyphen or before an "@" where one fits, or at a soft hyphen, written there as
    // a hyphen, where that hyphen fits. Measured in the control, so the
    // lines fit there as they are written; the text is left as it was. An empty value is one
    // empty line; control characters are blanks, as append_text writes them.
    std::vector<std::string> column_lines(std::string_view value, int stop, int right_x);

    // Indexed 1 to 17: the caret's x after 1 to 15 tabs on a fresh line (99999 for a tab that starts
    // the next line, its stop past the line's end), then 99999, then 0.
    const std::array<int, 18>& tab_array() const { return tab_array_; }

    int customer_name_tab() const { return customer_name_tab_; }
    int center_tab() const { return center_tab_; }
    int contact_name_tab() const { return contact_name_tab_; }
    int minimum_tab() const { return minimum_tab_; }
    int nominal_tab() const { return nominal_tab_; }
    int maximum_tab() const { return maximum_tab_; }
    int units_tab() const { return units_tab_; }
    int frequency_tab() const { return frequency_tab_; }
    int zavo_word_end() const { return zavo_word_end_; }
    int flowmeters_word_end() const { return flowmeters_word_end_; }

private:
    platform::RichEdit& edit() const;
    // The page a character of the text is printed on, counted on the pages set.
    int page_of(int position);
    // Appends the text as it is: line ends, tabs and page breaks of the report's own layout.
    void append_raw(std::string_view text);
    void set_font(int points);
    void set_alignment(int alignment);

    bool in_house_calibration() const;
    void write_header();
    void write_section_heading(std::string_view title);
    // Label at the margin, value at customer_name_tab, right label at center_tab, right value at
    // contact_name_tab; a line end after them. A value longer than its column goes on under its
    // column on the lines below, so the labels keep their places: the right one up to the right
    // edge, the left one up to center_tab.
    void write_two_columns(std::string_view left_label, std::string_view left_value, std::string_view right_label,
        std::string_view right_value);
    // Label at the margin, value at customer_name_tab up to the right edge, going on there on the
    // lines below; a line end after it.
    void write_labelled_value(std::string_view label, std::string_view value);
    // A line of the header's right column: a label at center_tab (none when empty), then a value
    // at contact_name_tab.
    struct RightColumnLine {
        std::string label;
        std::string value;
    };
    // The right column of a row whose left column is written: the label and the value's first
    // line, a line end, then the lines of both values that follow, each under its column.
    void write_right_column(
        std::string_view right_label, const std::vector<std::string>& right, const std::vector<std::string>& left);
    // The pixel x that the text of a column before the stop may reach so that a tab still
    // takes the next text to the stop; and the right edge of the text.
    int column_end_before(int stop) const;
    int right_edge() const;
    void write_customer();
    void write_sales_rep();
    void write_application();
    void write_condition_row(std::string_view label, const TripleMeasure& triple, const std::string& unit_text);
    void write_meter();
    // The in-house calibration's page, section by section.
    void write_calibration_page();
    void write_calibration_order_data(const Customer& customer, ZavoOrder& order);
    void write_calibration_notes(RotorCalibration& rc);
    void write_rotor_data(RotorCalibration& rc, ZavoOrder& order);
    void write_calibration_points(const CalibrationPointList& points);
    void write_calibration_factors(RotorCalibration& rc);
    void write_electronics_scaling(RotorCalibration& rc);
    void write_value_line(std::string_view label, std::string_view value);

    platform::RichEdit* edit_box_ = nullptr;
    platform::SheetSurface printed_sheet_{platform::printed_page};
    platform::Surface* page_device_ = nullptr;
    int page_margin_ = platform::printed_page.margin;
    std::array<int, 18> tab_array_{};
    int customer_name_tab_ = 0;
    int center_tab_ = 0;
    int contact_name_tab_ = 0;
    int minimum_tab_ = 0;
    int nominal_tab_ = 0;
    int maximum_tab_ = 0;
    int units_tab_ = 0;
    int frequency_tab_ = 0;
    int zavo_word_end_ = 0;
    int flowmeters_word_end_ = 0;
    // The text from the start to the end of the second header word, as the report wrote it.
    platform::RichText::Slice header_;
};

}  // namespace korvande
