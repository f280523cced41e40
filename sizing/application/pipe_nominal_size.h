#pragma once

#include <memory>
#include <string_view>

#include "foundation/data/option.h"
#include "foundation/data/option_list.h"

namespace korvande {

inline constexpr std::string_view actual_pipe_size_text = "Actual";

// The nominal pipe sizes with their inside diameters: "Actual" (typed by the
// user, diameter 0), schedule 40 and 80 sizes in inches, then DN sizes in
// millimetres. The diameters are single precision, as the catalogue holds
// them.
class PipeNominalSizeList final : public OptionList {
public:
    // Shared by every nominal-size option, made on first use.
    static const PipeNominalSizeList& shared();

    int option_list_count() const override;
    int size_count() const { return option_list_count(); }
    // The last position whose diameter is in inches; "Actual" counts as one.
    int final_inch_selection() const;

    // The diameter at `position` (1..size_count), in inches up to
    // final_inch_selection and in millimetres after it; a program error
    // outside the list.
    float inside_diameter(int position) const;
    // Whether the diameter at `position` (1..size_count) is in inches.
    bool is_inch_selection(int position) const;

protected:
    void fill_options() override;
};

// The nominal size a pipe stands on; starts on "Actual".
class PipeNominalSize final : public Option {
public:
    PipeNominalSize() { initialize(); }

    const OptionList& option_list() const override { return PipeNominalSizeList::shared(); }
    int default_option_number() const override { return 1; }

    // The selected size's diameter (0 for "Actual"); inches when
    // is_inch_size holds, otherwise millimetres. With no size selected it is
    // a program error.
    float inside_diameter() const;
    bool is_inch_size() const;

    // Selects the size with this text (exact, case-sensitive) and answers
    // true. A text that names no size (a mistyped file value) changes
    // nothing and answers false: it must not leave the pipe without a size.
    bool select_size_by_text(std::string_view text);

    // A new option with this one's selection, marked read-only.
    std::unique_ptr<PipeNominalSize> duplicate() const
    {
        return make_read_only_copy(std::make_unique<PipeNominalSize>());
    }

private:
    // Would select "no size" for an unknown text: select_size_by_text instead.
    using Option::select_by_text;
};

}  // namespace korvande
