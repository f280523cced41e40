#pragma once
#include <optional>
#include <string>

#include "foundation/measures/public_triple_measure.h"
#include "ui/bridges/text_bridge.h"

namespace korvande {

// What an interface with a row of minimum, nominal and maximum boxes does after the minimum's box
// was rewritten as the user left it with the keyboard: move the focus on when the minimum has just
// filled the whole row. A user who left the box with a click chose where the focus goes.
class TripleRowOwner {
public:
    virtual ~TripleRowOwner() = default;
    virtual void after_minimum_refresh() = 0;
};

// Which value of a triple a box shows.
enum class TripleValue { minimum, nominal, maximum };

// A text box showing one value of a minimum/nominal/maximum triple in its display format. A typed
// text is checked by the measure's number rule ("," and blanks dropped, the empty text is 0) and
// refused with the numeric-value box. After a rewrite of the minimum's box while the user leaves it
// with the keyboard, the interface (a TripleRowOwner) hears after_minimum_refresh. The heirs say
// where the triple is.
class TripleValueBridge : public TextBridge {
public:
    TripleValue value() const { return value_; }
    // The triple shown; null when the data object offers none.
    virtual PublicTripleMeasure* triple() const = 0;

    // That value's display text (empty when it is null).
    std::optional<std::string> data_string() const override;
    bool is_valid() const override;
    void on_invalid() override { refuse_numeric_value(); }
    // That value from the text (the setter notifies), then after_transfer_to_data.
    void control_to_data() override;
    void after_refresh() override;

protected:
    // The minimum's bridge needs an interface that is a TripleRowOwner (a program error otherwise).
    TripleValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher, TripleValue value);

private:
    TripleValue value_;
};

}  // namespace korvande
