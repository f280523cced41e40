#pragma once

#include <string_view>

#include "sizing/order_code/model_category.h"

namespace korvande {

// A category of one literal entry, given with the category; starts with
// nothing selected.
class OneOptionCategory : public ListOwningCategory {
public:
    OneOptionCategory(CategoryOwner& meter_type, std::string_view name, std::string_view text, std::string_view code);
};

// A one-option category that always holds its entry: it starts on it and its
// drop-down has no blank entry.
class MandatoryCategory final : public OneOptionCategory {
public:
    using OneOptionCategory::OneOptionCategory;

    int default_option_number() const override { return 1; }
};

// A category of two literal entries; starts with nothing selected.
class TwoOptionCategory final : public ListOwningCategory {
public:
    TwoOptionCategory(CategoryOwner& meter_type, std::string_view name, std::string_view text1, std::string_view code1,
        std::string_view text2, std::string_view code2);
};

}  // namespace korvande
