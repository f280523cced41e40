#pragma once

#include "foundation/errors/korvande_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// A list of numbers that reads itself from, and writes itself to, one text: numbers separated by
// single blanks, enclosed in "{" and "}" when braces are enabled ("{1 3 2 1}"). Sizing files keep
// the order list and the calibration points in this form.
//
// Parsing never changes the items: is_valid_text and number_count only parse, and load_from_text
// replaces the items by the numbers parsed. The last parse is kept, so testing a text and then
// loading the same text parses it once.
//
// Rules of the text: one trailing blank is accepted ("1 2 "); a leading blank, two blanks in a row
// or a tab make it invalid; a list with braces requires them, a list without braces refuses a text
// that starts with "{" or ends with "}"; "" without braces and "{}" with braces hold no numbers.
template <typename G>
class SpaceDelimitedNumberList {
public:
    explicit SpaceDelimitedNumberList(int initial_capacity = 0)
    {
        if (initial_capacity > 0)
            items_.reserve(static_cast<std::size_t>(initial_capacity));
    }
    virtual ~SpaceDelimitedNumberList() = default;

    // The items, as an ordinary list. item counts from 1.
    int count() const { return static_cast<int>(items_.size()); }
    G item(int i) const
    {
        if (i < 1 || i > count())
            throw KorvandeError("number list: item " + std::to_string(i) + " of " + std::to_string(count()));
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const std::vector<G>& items() const { return items_; }
    void extend(G number) { items_.push_back(number); }
    void wipe_out() { items_.clear(); }

    // The last parse was judged without braces, so the next text is parsed again, even the same one.
    void enable_braces()
    {
        with_braces_ = true;
        has_parsed_ = false;
    }
    bool braces_disabled() const { return !with_braces_; }

    // Whether the whole text reads as numbers.
    bool is_valid_text(std::string_view s)
    {
        parse_if_changed(s);
        return success_flag_;
    }

    // The numbers in the text, 0 when it does not read whole.
    int number_count(std::string_view s)
    {
        parse_if_changed(s);
        return success_flag_ ? good_number_count_ : 0;
    }

    // Replaces the items by the numbers read; after a bad token, by those read before it.
    void load_from_text(std::string_view s)
    {
        parse_if_changed(s);
        items_.assign(work_array_.begin(), work_array_.begin() + good_number_count_);
    }

    std::string as_text() const
    {
        std::string text;
        if (with_braces_)
            text += '{';
        for (std::size_t k = 0; k < items_.size(); ++k) {
            if (k > 0)
                text += ' ';
            append_number(text, items_[k]);
        }
        if (with_braces_)
            text += '}';
        return text;
    }

protected:
    virtual bool is_valid_number(std::string_view token) const = 0;
    virtual G to_number(std::string_view token) const = 0;
    virtual void append_number(std::string& text, G number) const = 0;

private:
    bool differs_from_last_parsed(std::string_view s) const { return !has_parsed_ || string_last_processed_ != s; }

    void parse_if_changed(std::string_view s)
    {
        if (differs_from_last_parsed(s))
            parse(s);
    }

    void parse(std::string_view s)
    {
        string_last_processed_.assign(s);
        has_parsed_ = true;
        const std::string& t = string_last_processed_;
        const std::size_t n = t.size();
        const bool opens = n > 0 && t.front() == '{';
        const bool closes = n > 0 && t.back() == '}';
        if (with_braces_)
            success_flag_ = n >= 2 && opens && closes;
        else
            success_flag_ = n == 0 || (!opens && !closes);

        work_array_.clear();
        good_number_count_ = 0;
        if (!success_flag_)
            return;
        raw_string_ = with_braces_ ? t.substr(1, n - 2) : t;
        // (n + 1) / 2 numbers at most: one-character numbers between single blanks.
        work_array_.reserve((raw_string_.size() + 1) / 2);
        raw_string_pointer_ = 0;
        while (success_flag_ && raw_string_pointer_ < raw_string_.size())
            parse_next_number();
    }

    void parse_next_number()
    {
        const std::size_t p = raw_string_pointer_;
        const std::size_t blank = raw_string_.find(' ', p);
        if (blank == p) {
            parse_failed();
            return;
        }
        const std::size_t end = blank == std::string::npos ? raw_string_.size() : blank;
        const std::string_view token = std::string_view(raw_string_).substr(p, end - p);
        if (!is_valid_number(token)) {
            parse_failed();
            return;
        }
        add_parsed_number(to_number(token));
        raw_string_pointer_ = blank == std::string::npos ? raw_string_.size() : blank + 1;
    }

    void add_parsed_number(G number)
    {
        ++good_number_count_;
        work_array_.push_back(number);
    }

    void parse_failed() { success_flag_ = false; }

    std::vector<G> items_;

    // The last text parsed, while has_parsed_.
    std::string string_last_processed_;
    bool has_parsed_ = false;
    std::string raw_string_;
    std::vector<G> work_array_;
    bool with_braces_ = false;
    bool success_flag_ = false;
    std::size_t raw_string_pointer_ = 0;  // counts from 0
    int good_number_count_ = 0;
};

}  // namespace korvande
