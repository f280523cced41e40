/*
 * Serves the fixed table of nominal pipe sizes as one shared option list. The list is filled with
 * each row's text in table order, and a selected option number, counted from 1, indexes the same
 * table for the inside diameter and for whether that diameter is in inches. Selecting by text
 * first checks that the text is listed.
 */
#include "sizing/application/pipe_nominal_size.h"

#include <array>

#include "foundation/errors/table_row.h"

namespace korvande {
namespace {

// A row pairs the text shown in the list with its diameter, whose unit depends on the row's
// position.
struct PipeSizeRow {
    std::string_view text;
    float inside_diameter;
};

// In list order. Schedule 40 has no 22 in. and nothing from 26 to 30 in.;
// schedule 80 stops at 24 in. but has 22 in.
constexpr std::array<PipeSizeRow, 69> pipe_sizes = {{
    {actual_pipe_size_text, 0.0f},
    // Schedule 40, inside diameter in inches.
    {"3/8 in. Sched 40", 0.493f},
    {"1/2 in. Sched 40", 0.622f},
    {"3/4 in. Sched 40", 0.824f},
    {"1 in. Sched 40", 1.049f},
    {"1.5 in. Sched 40", 1.61f},
    {"2 in. Sched 40", 2.067f},
    {"3 in. Sched 40", 3.068f},
    {"4 in. Sched 40", 4.026f},
    {"5 in. Sched 40", 5.047f},
    {"6 in. Sched 40", 6.065f},
    {"8 in. Sched 40", 7.981f},
    {"10 in. Sched 40", 10.02f},
    {"12 in. Sched 40", 11.938f},
    {"14 in. Sched 40", 13.124f},
    {"16 in. Sched 40", 15.0f},
    {"18 in. Sched 40", 16.876f},
    {"20 in. Sched 40", 18.812f},
    {"24 in. Sched 40", 22.624f},
    {"32 in. Sched 40", 30.625f},
    {"34 in. Sched 40", 32.624f},
    {"36 in. Sched 40", 34.5f},
    // Schedule 80, inside diameter in inches.
    {"3/8 in. Sched 80", 0.423f},
    {"1/2 in. Sched 80", 0.546f},
    {"3/4 in. Sched 80", 0.742f},
    {"1 in. Sched 80", 0.957f},
    {"1.5 in. Sched 80", 1.5f},
    {"2 in. Sched 80", 1.939f},
    {"3 in. Sched 80", 2.9f},
    {"4 in. Sched 80", 3.826f},
    {"5 in. Sched 80", 4.813f},
    {"6 in. Sched 80", 5.761f},
    {"8 in. Sched 80", 7.625f},
    {"10 in. Sched 80", 9.562f},
    {"12 in. Sched 80", 11.374f},
    {"14 in. Sched 80", 12.5f},
    {"16 in. Sched 80", 14.312f},
    {"18 in. Sched 80", 16.124f},
    {"20 in. Sched 80", 17.938f},
    {"22 in. Sched 80", 19.75f},
    {"24 in. Sched 80", 21.562f},
    // DN sizes with their pressure stage, inside diameter in millimetres.
    {"PN16 DN10", 13.6f},
    {"PN16 DN15", 17.3f},
    {"PN16 DN20", 22.3f},
    {"PN16 DN25", 28.5f},
    {"PN16 DN32", 37.2f},
    {"PN16 DN40", 43.1f},
    {"PN16 DN50", 54.5f},
    {"PN16 DN65", 70.3f},
    {"PN16 DN80", 82.5f},
    {"PN16 DN100", 107.1f},
    {"PN16 DN125", 131.7f},
    {"PN16 DN150", 159.3f},
    {"PN10 DN200", 207.3f},
    {"PN10 DN250", 260.4f},
    {"PN10 DN300", 309.7f},
    {"PN10 DN350", 341.4f},
    {"PN10 DN400", 392.2f},
    {"PN10 DN500", 493.8f},
    {"PN10 DN600", 595.8f},
    {"PN10 DN700", 695.0f},
    {"PN10 DN800", 797.0f},
    {"PN10 DN900", 894.0f},
    {"PN10 DN1000", 996.0f},
    {"PN6 DN1200", 1204.0f},
    {"PN6 DN1400", 1404.0f},
    {"PN6 DN1600", 1602.0f},
    {"PN6 DN1800", 1800.0f},
    {"PN6 DN2000", 1998.0f},
}};

// Positions 1 to 41 are in inches ("Actual" and both schedules), 42 on in
// millimetres.
constexpr int final_inch_position = 41;
// These checks pin the boundary between inch and millimetre rows: inserting or removing a row
// before position 41 stops compilation instead of labelling a diameter with the wrong unit.
static_assert(pipe_sizes[final_inch_position - 1].text == "24 in. Sched 80");
static_assert(pipe_sizes[final_inch_position].text.starts_with("PN"));

// Positions follow the option numbers, so position 41 is index 40 of the array; table_row performs
// the lookup and is given the list's name.
const PipeSizeRow& pipe_size_at(int position) { return table_row(pipe_sizes, position, "PipeNominalSizeList"); }

}  // namespace

const PipeNominalSizeList& PipeNominalSizeList::shared()
{
    // A function-local static, built once on the first call and kept for the rest of the program.
    static const std::unique_ptr<PipeNominalSizeList> list = OptionList::create<PipeNominalSizeList>();
    return *list;
}

int PipeNominalSizeList::option_list_count() const { return static_cast<int>(pipe_sizes.size()); }

int PipeNominalSizeList::final_inch_selection() const { return final_inch_position; }

float PipeNominalSizeList::inside_diameter(int position) const { return pipe_size_at(position).inside_diameter; }

bool PipeNominalSizeList::is_inch_selection(int position) const
{
    // Called for its range check alone: an out-of-range position fails as it would in
    // inside_diameter instead of answering. Position 41 answers true, 42 false.
    pipe_size_at(position);
    return position <= final_inch_position;
}

void PipeNominalSizeList::fill_options()
{
    // Options are put in table order, so option numbers and table positions refer to the same row.
    for (const PipeSizeRow& row : pipe_sizes)
        put_option(row.text);
}

float PipeNominalSize::inside_diameter() const
{
    return PipeNominalSizeList::shared().inside_diameter(selected_option_number());
}

bool PipeNominalSize::is_inch_size() const
{
    return PipeNominalSizeList::shared().is_inch_selection(selected_option_number());
}

bool PipeNominalSize::select_size_by_text(std::string_view text)
{
    // Asking has_option_text first means Option::select_by_text only ever receives a listed text.
    if (!has_option_text(text))
        return false;
    Option::select_by_text(text);
    return true;
}

}  // namespace korvande
