#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvande {

// The fixed list of texts an option selects from, numbered from 1. Each list
// class gives its size (option_list_count) and its texts (fill_options, a
// sequence of put_option calls in display order).
//
// Creation is two-phase because it calls the class's own routines:
// construct, then make(); create<L>(...) does both.
class OptionList {
public:
    template <class List, class... Args>
    static std::unique_ptr<List> create(Args&&... args)
    {
        auto list = std::make_unique<List>(std::forward<Args>(args)...);
        list->make();
        return list;
    }

    OptionList(const OptionList&) = delete;
    OptionList& operator=(const OptionList&) = delete;
    virtual ~OptionList() = default;

    // Sizes the list with option_list_count() empty texts, puts the cursor on
    // the first place and runs fill_options.
    void make();

    virtual int option_list_count() const = 0;

    // Text n, for n in 1..option_list_count; a program error otherwise.
    const std::string& option_text(int n) const;
    // The position of the first text equal to `text` (exact, case-sensitive);
    // 0 when none is.
    int option_position(std::string_view text) const;
    bool has_option_text(std::string_view text) const { return option_position(text) > 0; }

    // Puts `text` at the cursor's place and moves the cursor one place on; a program error past
    // the last place. fill_options is a sequence of these calls (which may come from an object
    // the list asks for its texts).
    void put_option(std::string_view text);

protected:
    OptionList() = default;

    virtual void fill_options() = 0;
    // Replaces text n (1-based).
    void replace_option(int n, std::string_view text);
    // The place the next put_option fills, counted from 1.
    int cursor_position() const { return static_cast<int>(cursor_) + 1; }

private:
    std::size_t checked_index(int n) const;

    std::vector<std::string> texts_;
    std::size_t cursor_ = 0;
};

}  // namespace korvande
