/*
 * Evaluates order-code compatibility rules against a meter type's category selections. A
 * CategoryCondition is a tree: leaf kinds test the one category at their 1-based position, while
 * all, any and negation nodes hold operand conditions that holds() evaluates recursively.
 * named_codes() walks the same tree depth-first to list each leaf's codes. broken_rule_messages()
 * runs every rule's condition over the same categories and keeps the message of each one that
 * holds.
 */
#include "sizing/order_code/order_code_rule.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/model_category.h"

#include <utility>

namespace korvande {

namespace {

// Maps a 1-based position to its slot, so position 1 reads categories[0]; position 0, a position
// past the end, or an empty slot throws instead of being read.
const ModelSpecificationCategory& category_at(CategoryCondition::Categories categories, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > categories.size())
        throw KorvandeError(
            "order-code rule: category " + std::to_string(position) + " of " + std::to_string(categories.size()));
    const auto& category = categories[static_cast<std::size_t>(position) - 1];
    if (!category)
        throw KorvandeError("order-code rule: category " + std::to_string(position) + " is missing");
    return *category;
}

}  // namespace

CategoryCondition::CategoryCondition(Kind kind, int category, std::string_view code, std::string_view last_code)
    : kind_(kind)
    , category_(category)
    , code_(code)
    , last_code_(last_code)
{
}

CategoryCondition::CategoryCondition(Kind kind, std::vector<CategoryCondition> operands)
    : kind_(kind)
    , operands_(std::move(operands))
{
}

CategoryCondition CategoryCondition::has_code(int category) { return {Kind::has_code, category, {}, {}}; }

CategoryCondition CategoryCondition::is(int category, std::string_view code) { return {Kind::is, category, code, {}}; }

CategoryCondition CategoryCondition::before(int category, std::string_view code)
{
    return {Kind::before, category, code, {}};
}

CategoryCondition CategoryCondition::after(int category, std::string_view code)
{
    return {Kind::after, category, code, {}};
}

CategoryCondition CategoryCondition::between(int category, std::string_view first_code, std::string_view last_code)
{
    return {Kind::between, category, first_code, last_code};
}

CategoryCondition operator&(CategoryCondition a, CategoryCondition b)
{
    std::vector<CategoryCondition> operands;
    operands.push_back(std::move(a));
    operands.push_back(std::move(b));
    // The operands keep their written order, which is the order holds() tests them in and
    // named_codes() lists their codes in.
    return {CategoryCondition::Kind::all, std::move(operands)};
}

CategoryCondition operator|(CategoryCondition a, CategoryCondition b)
{
    std::vector<CategoryCondition> operands;
    operands.push_back(std::move(a));
    operands.push_back(std::move(b));
    return {CategoryCondition::Kind::any, std::move(operands)};
}

CategoryCondition operator!(CategoryCondition a)
{
    std::vector<CategoryCondition> operands;
    operands.push_back(std::move(a));
    return {CategoryCondition::Kind::negation, std::move(operands)};
}

bool CategoryCondition::holds(Categories categories) const
{
    switch (kind_) {
    case Kind::has_code:
        return category_at(categories, category_).has_code();
    case Kind::is:
        return category_at(categories, category_).code_is(code_);
    case Kind::before:
        return category_at(categories, category_).selection_before(code_);
    case Kind::after:
        return category_at(categories, category_).selection_after(code_);
    case Kind::between:
        return category_at(categories, category_).selection_between(code_, last_code_);
    // all stops at the first operand that fails and any at the first that holds, so later operands
    // are not evaluated once the result is settled.
    case Kind::all:
        for (const CategoryCondition& operand : operands_) {
            if (!operand.holds(categories))
                return false;
        }
        return true;
    case Kind::any:
        for (const CategoryCondition& operand : operands_) {
            if (operand.holds(categories))
                return true;
        }
        return false;
    case Kind::negation:
        return !operands_.front().holds(categories);
    }
    // Reached only when kind_ holds none of the enum's values, since every listed kind returns
    // from the switch.
    throw KorvandeError("order-code rule: unknown condition");
}

std::vector<NamedCode> CategoryCondition::named_codes() const
{
    std::vector<NamedCode> codes;
    add_named_codes(codes);
    return codes;
}

// has_code names no code, so it adds nothing; between adds its first code and then its last;
// composite nodes recurse into their operands left to right, so codes come out in the order
// written.
void CategoryCondition::add_named_codes(std::vector<NamedCode>& codes) const
{
    switch (kind_) {
    case Kind::has_code:
        return;
    case Kind::between:
        codes.push_back({category_, code_});
        codes.push_back({category_, last_code_});
        return;
    case Kind::is:
    case Kind::before:
    case Kind::after:
        codes.push_back({category_, code_});
        return;
    case Kind::all:
    case Kind::any:
    case Kind::negation:
        for (const CategoryCondition& operand : operands_)
            operand.add_named_codes(codes);
        return;
    }
}

// Folds the codes left to right into nested any nodes: {"A", "B", "C"} on category 3 becomes
// (is(3, "A") | is(3, "B")) | is(3, "C"). An empty list throws, since there is no first term to
// start the fold from.
CategoryCondition order_code_terms::is_one_of(int category, std::initializer_list<std::string_view> codes)
{
    if (codes.size() == 0)
        throw KorvandeError("order-code rule: no code to compare category " + std::to_string(category) + " with");
    auto code = codes.begin();
    CategoryCondition condition = CategoryCondition::is(category, *code);
    while (++code != codes.end())
        condition = std::move(condition) | CategoryCondition::is(category, *code);
    return condition;
}

std::vector<OrderCodeRule> concatenated(std::span<const OrderCodeRule> first, std::initializer_list<OrderCodeRule> then)
{
    // Copies the rules of first, then appends those of then, leaving both inputs unchanged.
    std::vector<OrderCodeRule> rules(first.begin(), first.end());
    rules.insert(rules.end(), then);
    return rules;
}

std::vector<std::string> broken_rule_messages(
    std::span<const OrderCodeRule> rules, CategoryCondition::Categories categories)
{
    std::vector<std::string> messages;
    // A rule's condition describes the incompatible selection, so a holding condition means the
    // rule is broken. Its message is collected and the remaining rules are still checked, so every
    // broken rule is reported.
    for (const OrderCodeRule& rule : rules) {
        if (rule.condition.holds(categories))
            messages.push_back(rule.message);
    }
    return messages;
}

}  // namespace korvande
