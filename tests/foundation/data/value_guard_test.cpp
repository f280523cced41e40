#include "foundation/data/value_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace korvande {
namespace {

// The value is given at the end of the scope, whether the scope ends normally or by an exception;
// guards of one variable nested give it back in the order the scopes end.
TEST(ValueGuard, GivesTheValueAtTheEndOfTheScopeAlsoOnAnException)
{
    bool flag = false;
    {
        const FlagGuard raised = raise_flag(flag);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);

    EXPECT_THROW(
        {
            const FlagGuard raised = raise_flag(flag);
            throw std::runtime_error("left early");
        },
        std::runtime_error);
    EXPECT_FALSE(flag);

    std::string cause = "program";
    {
        const ValueGuard<std::string> outer(cause, cause);
        cause = "keyboard";
        {
            const ValueGuard<std::string> inner(cause, cause);
            cause = "click";
        }
        EXPECT_EQ(cause, "keyboard");
    }
    EXPECT_EQ(cause, "program");
}

}  // namespace
}  // namespace korvande
