#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/option_list.h"

namespace korvande {

// One entry of an order-code list: the description the user picks from and
// the code written into the order code.
struct OrderCodeEntry {
    std::string_view description;
    std::string_view code;
};

// An option list of descriptions with a parallel list of codes, the same count
// and the same positions. Each list class puts its entries in fill_entries,
// one extend_option per entry in display order.
class ModelSpecificationCategoryList : public OptionList {
public:
    // A description longer than this makes the drop-down of its row wide.
    static constexpr std::size_t widest_narrow_description = 29;

    // The code of entry n, as a new string; empty for n outside 1..count, so a
    // stray selection number adds nothing to an order code.
    std::string option_code(int n) const;

    // The position of the first entry whose code equals `code` (whole string,
    // case-sensitive); 0 when no entry has it. The rules of the meter types
    // compare it with a selection number, so a list's order is its positions,
    // not the sort order of its codes.
    int code_position(std::string_view code) const;
    // The last code search: whether it found its code, and where (0 after a
    // failed one).
    bool code_found() const { return code_found_; }
    int found_sequence_number() const { return found_sequence_number_; }

    // Whether some description is longer than widest_narrow_description.
    bool has_wide_options() const;

protected:
    ModelSpecificationCategoryList() = default;

    virtual void fill_entries() = 0;
    // Puts one entry at the next place of both lists.
    void extend_option(std::string_view description, std::string_view code);
    void extend_options(std::span<const OrderCodeEntry> entries);
    // Replaces entry n (1-based); a program error outside 1..count.
    void replace_entry(int n, std::string_view description, std::string_view code);

private:
    void fill_options() final;

    std::vector<std::string> codes_;
    // The search result is remembered between calls, also on shared lists
    // that callers see as const.
    mutable bool code_found_ = false;
    mutable int found_sequence_number_ = 0;
};

// The list of a one- or two-option category: `count` placeholder entries
// ("description1"/"code1", ...) that the category replaces with its literal
// texts right after creation.
class VariableOptionList final : public ModelSpecificationCategoryList {
public:
    explicit VariableOptionList(int count)
        : option_count_(count)
    {
    }

    int option_list_count() const override { return option_count_; }
    // Replaces entry i (1-based); a program error outside 1..count.
    void put_entry(int i, std::string_view description, std::string_view code) { replace_entry(i, description, code); }

protected:
    void fill_entries() override;

private:
    int option_count_;
};

// The rotors of the insertion turbine's model grid, in grid order: each
// rotor's description with its designation ("G1", "L1") as code. The meter
// type hands the rows in; they are copied while the list is made, so they
// need to live only as long as the creation.
class InsertionTurbineRotorList final : public ModelSpecificationCategoryList {
public:
    explicit InsertionTurbineRotorList(std::span<const OrderCodeEntry> rotors)
        : rotors_(rotors)
        , rotor_count_(static_cast<int>(rotors.size()))
    {
    }

    int option_list_count() const override { return rotor_count_; }

protected:
    void fill_entries() override;

private:
    std::span<const OrderCodeEntry> rotors_;
    int rotor_count_;
};

}  // namespace korvande
