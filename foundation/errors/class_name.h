#pragma once

#include <string>
#include <typeinfo>

namespace korvande {

// The name of a class as the source spells it, for the texts of program errors: "Pressure",
// "CalculationSourceTriple<PublicTripleMeasure>". The program's own namespace and anonymous
// namespaces are left out; a name the run-time library cannot spell out is given as the compiler
// stores it.
std::string class_name_of(const std::type_info& type);

// The dynamic class of object.
template <class T>
std::string class_name_of(const T& object)
{
    return class_name_of(typeid(object));
}

}  // namespace korvande
