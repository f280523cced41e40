/*
 * Natural gas properties: the compressibility comes from the supercompressibility factor, the
 * densities come through the shared gas routine, and the viscosity comes from a fit in temperature
 * and specific gravity. A viscosity that is zero, negative or NaN, whether in the triple or at a
 * Reynolds corner, is logged with its exact value and replaced by smallest_viscosity. The Z values
 * that the density pass returns are kept for the getters.
 */
#include "sizing/fluids/natural_gas_fluid.h"

#include "foundation/errors/error_log.h"
#include "foundation/measures/triple_measure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"

#include <charconv>
#include <string>

namespace korvande {

namespace {

// "%.17g" without the locale.
std::string exact_text(double v)
{
    char buffer[40];
    // Seventeen significant digits in general format write any double back exactly, and the 40
    // characters leave room for sign, digits, point and exponent; to_chars writes no terminator,
    // so the string ends at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

}  // namespace

NaturalGasFluid::NaturalGasFluid(CustomerApplication* application)
    : GasFluid(application)
{
}

NaturalGasFluid::~NaturalGasFluid() = default;

double NaturalGasFluid::compressibility(double temperature, double pressure) const
{
    // No carbon dioxide and no nitrogen: the program has never asked for them.
    const double fpv
        = natural_gas_supercompressibility(temperature, pressure, static_cast<double>(specific_gravity()), 0.0, 0.0);
    // For example, Fpv = 1.02 gives Z = 1 / 1.0404, about 0.961.
    return 1.0 / (fpv * fpv);
}

void NaturalGasFluid::calculate_density()
{
    // The lambda receives the fluid as a GasFluid; the downcast holds because
    // calculate_gas_densities passes *this, which is this NaturalGasFluid.
    auto z
        = calculate_gas_densities(static_cast<double>(specific_gravity()), [](const GasFluid& gas, double t, double p) {
              return static_cast<const NaturalGasFluid&>(gas).compressibility(t, p);
          });
    // Moving the triple in replaces any triple from an earlier calculation.
    gas_compressibility_factor_ = std::move(z.range);
    room_compressibility_factor_ = z.room;
    freezing_compressibility_factor_ = z.freezing;
}

void NaturalGasFluid::calculate_viscosity()
{
    const TripleTemperature& t = temperature();
    const double sg = static_cast<double>(specific_gravity());
    viscosity().set_minimum(natural_gas_viscosity(t.minimum_value(), sg));
    viscosity().set_value(natural_gas_viscosity(t.nominal_value(), sg));
    viscosity().set_maximum(natural_gas_viscosity(t.maximum_value(), sg));

    // The failing value is logged before it is replaced, so the record keeps the computed number.
    const auto log_non_positive = [](double v, const char* context) {
        ErrorLogEntry entry(
            "NATURAL_GAS_FLUID", "calculate_viscosity", "The viscosity calculation gave zero or negative.");
        entry.add_string_context(context, exact_text(v));
        entry.record();
    };
    // The test is written as "not greater than zero" so that a NaN is replaced as well as zero and
    // negatives.
    if (!(viscosity().minimum_value() > 0.0)) {
        log_non_positive(viscosity().minimum_value(), "Calculated minimum");
        viscosity().set_minimum(smallest_viscosity);
    }
    if (!(viscosity().nominal_value() > 0.0)) {
        log_non_positive(viscosity().nominal_value(), "Calculated nominal value");
        viscosity().set_value(smallest_viscosity);
    }
    if (!(viscosity().maximum_value() > 0.0)) {
        log_non_positive(viscosity().maximum_value(), "Calculated maximum");
        viscosity().set_maximum(smallest_viscosity);
    }
}

double NaturalGasFluid::reynolds_density(double temperature, double pressure) const
{
    // Unlike the density triple, Z is computed again here for the corner given, not read from the
    // stored factors.
    return gas_density(
        temperature, pressure, static_cast<double>(specific_gravity()), compressibility(temperature, pressure));
}

// The density and the index are ignored, because this viscosity depends only on temperature and
// specific gravity.
double NaturalGasFluid::reynolds_viscosity(double temperature, double, int) const
{
    const double viscosity = natural_gas_viscosity(temperature, static_cast<double>(specific_gravity()));
    if (viscosity > 0.0)
        return viscosity;
    ErrorLogEntry entry(
        "NATURAL_GAS_FLUID", "reynolds_viscosity", "The Reynolds viscosity calculation gave zero or negative.");
    entry.add_string_context("Calculated viscosity", exact_text(viscosity));
    entry.record();
    return smallest_viscosity;
}

std::unique_ptr<Fluid> NaturalGasFluid::duplicate() const { return duplicate_as<NaturalGasFluid>(); }

}  // namespace korvande
