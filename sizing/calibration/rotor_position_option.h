#pragma once

#include "foundation/data/option_list.h"
#include "foundation/data/public_option.h"

namespace korvande {

// Where an insertion rotor sits in the pipe.
namespace rotor_position_constants {
inline constexpr int centerline_position = 1;  // half the inside diameter
inline constexpr int critical_position = 2;  // where the profile velocity equals the mean
inline constexpr int quarter_id_position = 3;  // a quarter of the inside diameter
}  // namespace rotor_position_constants

// "Critical (SCHLICHTING)" is also the text sizing files store.
class RotorPositionList final : public OptionList {
public:
    // Shared by every rotor-position option, made on first use.
    static const RotorPositionList& shared();

    int option_list_count() const override { return 3; }

protected:
    void fill_options() override;
};

// The user's choice of rotor position; starts on "Centerline".
class RotorPositionOption final : public PublicOption {
public:
    RotorPositionOption() { initialize(); }

    const OptionList& option_list() const override { return RotorPositionList::shared(); }
    int default_option_number() const override { return rotor_position_constants::centerline_position; }

    // The selected position, 1 to 3. With none selected (a text that names
    // no position) it is a program error: the calibration has no depth for it.
    int rotor_position() const;
};

}  // namespace korvande
