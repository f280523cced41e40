/*
 * A viscosity triple fixed to centipoise, with its unit text, its numerator tag and a trimmed
 * four-decimal display.
 */
#include "foundation/measures/viscosity.h"

#include "foundation/measures/quantity_uom_list.h"

namespace korvande {

std::string Viscosity::unit_text() const
{
    // Built once, on the first call; each call returns a copy of it.
    static const std::string centipoise = "centipoise";
    return centipoise;
}

std::vector<int> Viscosity::unit_numerator_tags() const { return {uom_tag::centipoise}; }

void Viscosity::initialize_format()
{
    PluvFormatDouble& format = use_display_format();
    format.enable_trim();
    format.set_decimals(4);
    format.disable_significant_digits();
}

std::unique_ptr<Measure> Viscosity::duplicate() const { return duplicate_from(new_triple<Viscosity>()); }

}  // namespace korvande
