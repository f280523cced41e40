/*
 * Turns a type's stored name into readable text through the C++ ABI demangler, then removes
 * namespace prefixes.
 */
#include "foundation/errors/class_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace korvande {

namespace {

void erase_all(std::string& text, std::string_view part)
{
    // Searching again from the place of the erasure also catches a prefix that follows directly.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

std::string class_name_of(const std::type_info& type)
{
    int status = 0;
    // The demangler's buffer comes from malloc, so it is handed to free when the pointer goes out
    // of scope.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !spelled)
        return type.name();
    std::string name = spelled.get();
    erase_all(name, "(anonymous namespace)::");
    erase_all(name, "korvande::");
    return name;
}

}  // namespace korvande
