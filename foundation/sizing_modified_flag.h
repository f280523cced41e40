#pragma once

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
    static bool is_raised() { return raised(); }
    static void raise() { raised() = true; }
    static void clear() { raised() = false; }

    // Puts the flag back as it was when the scope ends, on every exit path.
    class Preserve {
    public:
        Preserve()
            : saved_(raised())
        {
        }
        ~Preserve() { raised() = saved_; }
        Preserve(const Preserve&) = delete;
        Preserve& operator=(const Preserve&) = delete;

    private:
        bool saved_;
    };

private:
    static bool& raised();
};

}  // namespace korvande
