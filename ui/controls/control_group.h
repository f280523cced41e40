#pragma once

namespace korvande {

// A group of controls that a child interface binds: a screen window itself, or a row or grid of
// controls inside one. Nothing of its own; the heirs hold the controls.
class ControlGroup {
public:
    virtual ~ControlGroup() = default;
};

}  // namespace korvande
