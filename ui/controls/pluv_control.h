#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/command.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/window.h"

namespace korvande {

// The in-house part of every control the screens are built from: the shared fonts, showing and
// hiding a control as a whole (hidden, disabled and marked inactive), style bits written only on
// change, and the keyboard movement between fields. The bridges reach a control only through
// this class: its text and its command table.
//
// A concrete control is also a platform control (see PluvWindowControl below); the composite
// drop-down has no window of its own and forwards to its parts.
class PluvControl {
public:
    PluvControl() = default;
    PluvControl(const PluvControl&) = delete;
    PluvControl& operator=(const PluvControl&) = delete;
    virtual ~PluvControl() = default;

    // The platform window that takes the control's commands and keyboard focus: the control
    // itself, or the drop-down part of the composite drop-down.
    virtual platform::Window& control_window() = 0;
    const platform::Window& control_window() const { return const_cast<PluvControl*>(this)->control_window(); }

    // The text shown (the selected entry's text for a drop-down list).
    virtual std::string text() const = 0;
    virtual void set_text(std::string_view text) = 0;

    // The command table the bridges register on. Registering for a message replaces the command
    // registered for it before; forget_commands empties the table, whoever registered.
    virtual void put_command(unsigned message, platform::Command& command);
    virtual bool has_command(unsigned message) const;
    virtual platform::Command* command(unsigned message) const;
    virtual void forget_commands();

    // The window the control sits in: the owner of the boxes its bridges show.
    platform::Window* control_parent() const { return control_window().parent(); }

    // Bold Arial 16/7/600 for every control but the rich-edit boxes (regular, weight 400).
    virtual bool uses_bold_font() const { return true; }
    static const platform::Font& bold_font();
    static const platform::Font& regular_font();
    // Gives the control its font (bold or regular) and repaints it.
    void set_default_font();

    // activate: enabled, shown, active. deactivate: hidden, disabled, inactive, so that the control
    // can neither be seen nor reached with the keyboard.
    void activate();
    void deactivate();
    bool is_active() const { return !inactive_; }

    // Adds (or removes) style bits; the style is written only when it changes.
    void set_style(std::uint32_t bits);
    void clear_style(std::uint32_t bits);

    // The focus goes to the next (previous) tab stop of the parent window in creation order:
    // visible, enabled controls with WS_TABSTOP, wrapping at either end.
    void focus_next();
    void focus_previous();

protected:
    // The keyboard movement: Tab, Enter and Down move to the next field, Shift+Tab and Up to the
    // previous one, with the key's default processing suppressed; other keys are processed.
    platform::Default navigation_key_down(int virtual_key);
    // A character that arrives after its key moved the focus away (the Tab or Enter character)
    // is dropped.
    platform::Default stray_char_filter() const;

private:
    bool inactive_ = false;
};

// A platform control with the in-house part: Base is the platform class (StaticControl, Edit,
// ComboBox, Button, CheckBox, ListBox, RichEdit). The names both parts have (text, commands,
// set_style) mean the in-house versions.
template <class Base>
class PluvWindowControl : public Base, public PluvControl {
public:
    using Base::Base;
    using PluvControl::clear_style;
    using PluvControl::command;
    using PluvControl::forget_commands;
    using PluvControl::has_command;
    using PluvControl::put_command;
    using PluvControl::set_style;

    platform::Window& control_window() override { return *this; }
    std::string text() const override { return Base::text(); }
    void set_text(std::string_view text) override { Base::set_text(text); }

protected:
    platform::Default on_key_down(int virtual_key) override { return navigation_key_down(virtual_key); }
    platform::Default on_char(char) override { return stray_char_filter(); }
};

}  // namespace korvande
