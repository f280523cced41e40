#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

class ModelSpecificationCategory;

// A code that a rule names, with the position (1-based) of the category whose list it belongs to.
struct NamedCode {
    int category;
    std::string_view code;

    bool operator==(const NamedCode&) const = default;
};

// A condition on the selections of a meter type's order-code categories, found by their positions
// (1-based): tests of one category joined with &, | and !. A condition is data, built once; every
// code it names can be listed, so that a rule on a code its list lacks, which would never fire,
// is found before it is shipped.
//
// The codes are catalogue codes, kept as views: they must outlive the condition (literals do).
class CategoryCondition {
public:
    using Categories = std::span<const std::unique_ptr<ModelSpecificationCategory>>;

    // The category has a selected code.
    static CategoryCondition has_code(int category);
    // Its selected code is `code`.
    static CategoryCondition is(int category, std::string_view code);
    // Its selection lies before (after) the entry coded `code`, or between the entries of the two
    // codes, both included; false while it has no code.
    static CategoryCondition before(int category, std::string_view code);
    static CategoryCondition after(int category, std::string_view code);
    static CategoryCondition between(int category, std::string_view first_code, std::string_view last_code);

    friend CategoryCondition operator&(CategoryCondition a, CategoryCondition b);
    friend CategoryCondition operator|(CategoryCondition a, CategoryCondition b);
    friend CategoryCondition operator!(CategoryCondition a);

    // A position outside the categories, or a position test on a code the category's list lacks,
    // is a program error.
    bool holds(Categories categories) const;
    // Every code the condition names, in the order written.
    std::vector<NamedCode> named_codes() const;

private:
    enum class Kind { has_code, is, before, after, between, all, any, negation };

    CategoryCondition(Kind kind, int category, std::string_view code, std::string_view last_code);
    CategoryCondition(Kind kind, std::vector<CategoryCondition> operands);

    void add_named_codes(std::vector<NamedCode>& codes) const;

    Kind kind_;
    int category_ = 0;
    std::string_view code_;
    std::string_view last_code_;
    std::vector<CategoryCondition> operands_;
};

// One compatibility rule of an order code: the message shown when the condition holds.
struct OrderCodeRule {
    CategoryCondition condition;
    std::string message;
};

// The rules of `first`, then those of `then`: for rule sets that begin alike.
std::vector<OrderCodeRule> concatenated(
    std::span<const OrderCodeRule> first, std::initializer_list<OrderCodeRule> then);

// The messages of the rules whose condition holds, in rule order.
std::vector<std::string> broken_rule_messages(
    std::span<const OrderCodeRule> rules, CategoryCondition::Categories categories);

// The terms rules are written with: has_code(2) & !is(1, "RQS-700").
namespace order_code_terms {

inline CategoryCondition has_code(int category) { return CategoryCondition::has_code(category); }
inline CategoryCondition has_no_code(int category) { return !CategoryCondition::has_code(category); }
inline CategoryCondition is(int category, std::string_view code) { return CategoryCondition::is(category, code); }
// Its selected code is one of `codes`.
CategoryCondition is_one_of(int category, std::initializer_list<std::string_view> codes);
inline CategoryCondition before(int category, std::string_view code)
{
    return CategoryCondition::before(category, code);
}
inline CategoryCondition after(int category, std::string_view code) { return CategoryCondition::after(category, code); }
inline CategoryCondition between(int category, std::string_view first_code, std::string_view last_code)
{
    return CategoryCondition::between(category, first_code, last_code);
}

}  // namespace order_code_terms

}  // namespace korvande
