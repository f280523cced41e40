/*
 * Forwards the Back and Next captions of a screen's interface to the state manager set on it.
 */
#include "ui/bridges/state_manager_interface.h"

#include "foundation/errors/korvande_error.h"

namespace korvande {

namespace {

// Throws a KorvandeError while no state manager is set, so neither caption call can dereference
// null.
const ScreenCaptions& checked(const ScreenCaptions* state_manager)
{
    if (state_manager == nullptr)
        throw KorvandeError("StateManagerInterface: no state manager set");
    return *state_manager;
}

}  // namespace

std::string StateManagerInterface::next_caption() const { return checked(state_manager_).next_caption(); }

std::string StateManagerInterface::prior_caption() const { return checked(state_manager_).prior_caption(); }

}  // namespace korvande
