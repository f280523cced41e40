#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/data/option_list.h"

namespace korvande {

class DropDownList;

// A selection of one text in an option list: selected_option_number counts
// from 1, 0 means none. Each option class gives its list, its default number
// and, if it needs one, a selection hook.
//
// initialize() selects the default and runs the hook, so it must run once
// after construction: a final class calls it at the end of its constructor,
// a class with heirs offers a factory that does.
class Option {
public:
    virtual ~Option() = default;

    virtual const OptionList& option_list() const = 0;
    // The number selected at creation and by reset_to_default.
    virtual int default_option_number() const { return 0; }

    int selected_option_number() const { return selected_option_number_; }
    bool is_read_only() const { return is_read_only_; }
    bool initialization_complete() const { return initialization_complete_; }

    // Selects the default and runs the hook once, while initialization_complete
    // is still false.
    void initialize();

    // Selects n and runs the hook, also when n is already selected. A number
    // outside 0..option_count is a program error.
    void select(int n);
    // When `s` differs from the selected text: selects the first equal text
    // (exact, case-sensitive), or 0 when none is, and runs the hook.
    void select_by_text(std::string_view s);
    // When the numbers differ: takes `other`'s number and runs the hook.
    void copy_selection(const Option& other);
    // When not at the default: selects it and runs the hook.
    void reset_to_default();

    // A copy of the selected text; empty when nothing (or no text of the
    // current list) is selected.
    std::string selected_option_text() const;
    bool has_selection() const { return selected_option_number_ > 0; }
    // The options' equality: equal numbers.
    bool same_selection(const Option& other) const { return selected_option_number_ == other.selected_option_number_; }
    int option_count() const { return option_list().option_list_count(); }
    bool has_option_text(std::string_view s) const { return option_list().has_option_text(s); }

    // Adds an empty entry first when the default is 0, then every text in list
    // order. The drop-down is not emptied first.
    void fill_combo_box(DropDownList& drop_down) const;
    // The place, counted from 1, of the selected text in the list fill_combo_box builds: one
    // higher than the number when the blank entry comes first. With nothing selected: the blank
    // entry's place 1 when there is one, else 0.
    int combo_box_position() const;

    void set_read_only() { is_read_only_ = true; }
    void clear_read_only() { is_read_only_ = false; }

protected:
    Option() = default;
    Option(const Option&) = default;
    Option& operator=(const Option&) = default;

    // Runs after every change of the selection (and once in initialize).
    virtual void on_selection_change() { }

    // The one read-only copy routine of every option class: `fresh` is a new,
    // initialised option of the class being copied; it takes this option's
    // selection and is marked read-only. Each class offers it under its own
    // name (read_only_copy, duplicate).
    template <class T>
    std::unique_ptr<T> make_read_only_copy(std::unique_ptr<T> fresh) const
    {
        fresh->copy_selection(*this);
        fresh->set_read_only();
        return fresh;
    }

private:
    // fill_combo_box puts a blank entry first.
    bool has_blank_entry() const;

    bool is_read_only_ = false;
    bool initialization_complete_ = false;
    int selected_option_number_ = 0;
};

}  // namespace korvande
