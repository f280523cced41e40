/*
 * Checks that class_name_of gives the dynamic type through a base reference and writes template
 * arguments as in source, with no namespace prefix.
 */
#include "foundation/errors/class_name.h"

#include <gtest/gtest.h>

namespace korvande {
namespace {

struct Named {
    // The virtual destructor makes Named polymorphic, so a Named reference yields Heir.
    virtual ~Named() = default;
};

struct Heir : Named { };

template <class T>
struct Holder : Named {
};

TEST(ClassName, SpelledAsInTheSourceWithoutTheProgramsNamespaces)
{
    const Heir heir;
    const Named& named = heir;
    EXPECT_EQ(class_name_of(named), "Heir");
    EXPECT_EQ(class_name_of(typeid(Named)), "Named");
    EXPECT_EQ(class_name_of(typeid(Holder<Heir>)), "Holder<Heir>");
    EXPECT_EQ(class_name_of(typeid(int)), "int");
}

}  // namespace
}  // namespace korvande
