#pragma once
#include <string_view>

#include "platform/win32_constants.h"

namespace platform {

class Window;

// Modal message boxes. Every box is application-modal: while it shows, no window of the program
// takes input. An owner that no longer exists is dropped: the box then shows without one.
class MessageBox {
public:
    int language() const { return language_; }
    int sublanguage() const { return sublanguage_; }
    void set_language(int language, int sublanguage)
    {
        language_ = language;
        sublanguage_ = sublanguage;
    }
    // The button pressed in the last box: IDOK, IDYES or IDNO (0 before the first box).
    int result() const { return result_; }

    // style: MB_OK, MB_OKCANCEL or MB_YESNO with one MB_ICON* value.
    int show(Window* owner, std::string_view text, std::string_view title, unsigned style);
    int show_information(Window* owner, std::string_view text, std::string_view title);
    int show_warning(Window* owner, std::string_view text, std::string_view title);
    int show_error(Window* owner, std::string_view text, std::string_view title);
    int show_question(Window* owner, std::string_view text, std::string_view title);

private:
    int language_ = LANG_ENGLISH;
    int sublanguage_ = SUBLANG_ENGLISH_US;
    int result_ = 0;
};

}  // namespace platform
