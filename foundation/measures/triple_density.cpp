/*
 * Creation goes through make_density_triple to initialize_triple. Conversion names the add-in's
 * factor conversion explicitly, so all three values convert, not only Density's single value.
 */
#include "foundation/measures/triple_density.h"

namespace korvande {

void TripleDensity::make_triple() { make_density_triple(); }

void TripleDensity::make_density_triple() { initialize_triple(); }

void TripleDensity::convert_value_to_unit(int new_code)
{
    TripleMeasureWithAutomaticConversion::convert_value_to_unit(new_code);
}

std::unique_ptr<Measure> TripleDensity::duplicate() const { return duplicate_from(new_triple<TripleDensity>()); }

}  // namespace korvande
