#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/errors/korvande_error.h"

namespace korvande {

// Row `number` (counted from 1) of a catalogue table. Numbers come from
// selections and files, so one outside the table is a program error, never a
// read past its end.
template <class Row, std::size_t N>
const Row& table_row(const std::array<Row, N>& table, int number, std::string_view table_name)
{
    if (number < 1 || static_cast<std::size_t>(number) > N) {
        throw KorvandeError(
            std::string(table_name) + ": row " + std::to_string(number) + " outside 1.." + std::to_string(N));
    }
    return table[static_cast<std::size_t>(number) - 1];
}

}  // namespace korvande
