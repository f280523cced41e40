#pragma once

#include <memory>
#include <string_view>

#include "foundation/data/option.h"
#include "foundation/data/option_list.h"

namespace korvande {

inline constexpr std::string_view gage_reference_text = "gage";
inline constexpr std::string_view absolute_reference_text = "abs";

// Whether a pressure is read against the atmosphere or absolute.
class GageOptionList final : public OptionList {
public:
    // Shared by every gage option, made on first use.
    static const GageOptionList& shared();

    int option_list_count() const override { return 2; }

protected:
    void fill_options() override;
};

// Gage or absolute pressure; starts on "gage".
class GageOption final : public Option {
public:
    GageOption() { initialize(); }

    const OptionList& option_list() const override { return GageOptionList::shared(); }
    int default_option_number() const override { return 1; }

    // A new gage option with this one's selection, marked read-only.
    std::unique_ptr<GageOption> read_only_copy() const { return make_read_only_copy(std::make_unique<GageOption>()); }
};

}  // namespace korvande
