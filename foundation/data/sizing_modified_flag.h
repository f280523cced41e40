#pragma once

#include <functional>

namespace korvande {

// Whether the sizing changed since it was last read from a sizing file or written to one: the
// "modified" of the title and the reason for "Save changes?". One flag for the whole run, so that
// a restarted application finds it as it was.
//
// Every setter of a value that a sizing file stores raises it. The sizing calculation and the
// rotor calibration fill in values through the same setters; they hold a `Preserve` while they
// run, so that what they do does not count.
class SizingModifiedFlag {
public:
    static bool is_raised() { return state().raised; }
    // Inline, since every setter of the sizing calls them: only a change of the flag costs a call.
    static void raise() { set(true); }
    static void clear() { set(false); }

    // Called after each change of the flag (the title shows it); not while a Preserve holds it.
    static void set_change_listener(std::function<void()> listener) { state().listener = std::move(listener); }

    // Puts the flag back as it was when the scope ends, on every exit path. Nested scopes are
    // allowed; nothing is told of what happens inside them.
    class Preserve {
    public:
        Preserve()
            : saved_(state().raised)
        {
            ++state().preserving;
        }
        ~Preserve()
        {
            --state().preserving;
            state().raised = saved_;
        }
        Preserve(const Preserve&) = delete;
        Preserve& operator=(const Preserve&) = delete;

    private:
        bool saved_;
    };

private:
    struct State {
        bool raised = false;
        int preserving = 0;
        std::function<void()> listener;
    };
    static State& state()
    {
        static State shared;
        return shared;
    }
    static void set(bool raised)
    {
        if (state().raised != raised)
            change(raised);
    }
    static void change(bool raised);
};

}  // namespace korvande
