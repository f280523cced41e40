#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Scroll.H>

#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace platform::fltk {

// The text of a message box, in lines that fit its width: wrapped as wrap_lines does, so that a
// long path breaks too, and drawn character for character (an FLTK label would take "@" for a
// symbol and "&" for a shortcut, and a file name may hold either). A text higher than its place
// scrolls, with a scroll bar at its right, its lines wrapped to the width left of the bar, the mouse
// wheel turning it anywhere over it: nothing of it is lost. Its label holds the whole text, undrawn.
class MessageText : public Fl_Scroll {
public:
    static constexpr Fl_Font text_font = FL_HELVETICA;
    static constexpr Fl_Fontsize text_size = 14;
    static constexpr int scroll_bar_width = 16;

    // The lines of a text (UTF-8) at most width wide.
    static std::vector<std::string> lines_for(std::string_view utf8, int width);
    // The width of the widest line and the height of the lines.
    static int width_of(const std::vector<std::string>& lines);
    static int height_of(const std::vector<std::string>& lines);

    MessageText(int x, int y, int width, int height, std::string_view utf8);

    const std::vector<std::string>& lines() const { return lines_; }
    // The text is higher than its place: it scrolls.
    bool scrolls() const { return scrolls_; }
    // The width the lines have: the text's, less the scroll bar's when it scrolls.
    int lines_width() const;
    // The lines that show whole now: the first, and the one after the last.
    std::pair<std::size_t, std::size_t> lines_shown() const;

    int handle(int event) override;

private:
    class Lines;

    std::vector<std::string> lines_;
    bool scrolls_ = false;
    Lines* shown_ = nullptr;
};

}  // namespace platform::fltk
