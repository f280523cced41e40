#pragma once
#include <initializer_list>
#include <vector>

#include "ui/controls/control_group.h"
#include "ui/controls/label.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A row of controls after a label, kept hidden while nothing is bound to it: the label's
// visibility tells the row's state, and the controls live and go with it.
class LabelledRow : public ControlGroup {
public:
    // Only from hidden: the label shows and the controls come alive.
    void show();
    // Only from shown: the label hides and the controls are put away (after on_hide).
    void hide();

protected:
    // The heir hands over its label and controls once it has made them, hidden.
    void set_parts(Label& label, std::initializer_list<PluvControl*> controls);
    virtual void on_hide() { }

private:
    Label* label_ = nullptr;
    std::vector<PluvControl*> controls_;
};

}  // namespace korvande

namespace korvande {

// A window whose rows hide together with it, so that every display starts with all of them
// hidden and empty.
class LabelledRowWindow {
public:
    virtual ~LabelledRowWindow() = default;
    // Row 1 first.
    virtual void hide_rows() = 0;
};

}  // namespace korvande
