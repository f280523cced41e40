/*
 * Supplies the three rotor-position choices as one shared list, filled Centerline, Critical, 1/4
 * ID so the option numbers line up with rotor_position_constants, and turns a selection into a
 * position number checked against that range.
 */
#include "sizing/calibration/rotor_position_option.h"

#include <memory>
#include <string>

#include "foundation/errors/korvande_error.h"

namespace korvande {

const RotorPositionList& RotorPositionList::shared()
{
    static const std::unique_ptr<RotorPositionList> list = OptionList::create<RotorPositionList>();
    return *list;
}

void RotorPositionList::fill_options()
{
    put_option("Centerline");
    put_option("Critical (SCHLICHTING)");
    put_option("1/4 ID");
}

int RotorPositionOption::rotor_position() const
{
    const int position = selected_option_number();
    if (position < rotor_position_constants::centerline_position
        || position > rotor_position_constants::quarter_id_position) {
        throw KorvandeError("RotorPositionOption: rotor position " + std::to_string(position) + " outside 1..3");
    }
    return position;
}

}  // namespace korvande
