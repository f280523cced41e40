#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <string_view>
#include <vector>

namespace platform::fltk {

// The text of a message box, in lines that fit its width: wrapped as wrap_lines does, so that a
// long path breaks too, and drawn character for character (an FLTK label would take "@" for a
// symbol and "&" for a shortcut, and a file name may hold either). What does not fit its height
// is cut off at the bottom. Its label holds the whole text, undrawn.
class MessageText : public Fl_Widget {
public:
    static constexpr Fl_Font text_font = FL_HELVETICA;
    static constexpr Fl_Fontsize text_size = 14;

    // The lines of a text (UTF-8) at most width wide.
    static std::vector<std::string> lines_for(std::string_view utf8, int width);
    // The width of the widest line and the height of the lines.
    static int width_of(const std::vector<std::string>& lines);
    static int height_of(const std::vector<std::string>& lines);

    MessageText(int x, int y, int width, int height, std::string_view utf8);

    const std::vector<std::string>& lines() const { return lines_; }

protected:
    void draw() override;

private:
    std::vector<std::string> lines_;
};

}  // namespace platform::fltk
