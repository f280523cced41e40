#pragma once

// Conversion checks against published values: a row gives one physical amount in several units of
// a measure class; every unit of the row is converted into every other, so each conversion is
// checked in both directions.

#include "foundation/measures/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvande::testing {

struct UnitAmount {
    int unit;
    double amount;
    // How far the program's own constant for this unit may lie from the published value,
    // relative (some of its constants are older, rounded values that stored sizings depend on).
    double relative_tolerance;
};

// v in unit from, converted into unit to the way the sizing engine does it: conversion switched
// on around one unit change.
template <class M>
double converted(double v, int from, int to)
{
    auto measure = new_measure_with_value<M>(v, from);
    measure->enable_conversion();
    measure->set_unit_of_measure(to);
    return measure->value();
}

template <class M>
void expect_every_pair_converts(
    const std::string& row_name, const std::vector<UnitAmount>& row, double absolute_tolerance = 0.0)
{
    for (const UnitAmount& from : row) {
        for (const UnitAmount& to : row) {
            if (from.unit == to.unit)
                continue;
            const double tolerance
                = (from.relative_tolerance + to.relative_tolerance) * std::abs(to.amount) + absolute_tolerance;
            EXPECT_NEAR(converted<M>(from.amount, from.unit, to.unit), to.amount, tolerance)
                << row_name << ": unit " << from.unit << " to unit " << to.unit;
        }
    }
}

}  // namespace korvande::testing
