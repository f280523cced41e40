/*
 * Shows a modal message box through the window system's backend and checks that the answer is one
 * of the box's buttons. show rejects any button set other than OK, OK/Cancel and Yes/No. It then
 * runs the backend call inside run_modal with the owner and records the answer in result_. The
 * show_* helpers only fix the buttons and the icon.
 */
#include "platform/message_box.h"

#include <string>

#include "platform/platform_error.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

namespace {

bool is_button_of(unsigned style, int result)
{
    // Only the button-set bits of style count; the icon bits are masked off.
    switch (style & MB_TYPEMASK) {
    case MB_OK:
        return result == IDOK;
    case MB_OKCANCEL:
        return result == IDOK || result == IDCANCEL;
    case MB_YESNO:
        return result == IDYES || result == IDNO;
    default:
        return false;
    }
}

}  // namespace

int MessageBox::show(Window* owner, std::string_view text, std::string_view title, unsigned style)
{
    const unsigned type = style & MB_TYPEMASK;
    if (type != MB_OK && type != MB_OKCANCEL && type != MB_YESNO) {
        throw PlatformError("message box: button set " + std::to_string(type) + " is not supported");
    }
    if (owner != nullptr && !owner->exists())
        owner = nullptr;
    WindowSystem& system = window_system();
    MessageBoxRequest request{owner, std::string(text), std::string(title), style, language_, sublanguage_};
    int answer = 0;
    // answer stays 0 unless the backend call ran, and 0 is no button of any set, so a call that
    // never ran ends in the throw below.
    system.run_modal(owner, [&] { answer = system.backend().message_box(request); });
    if (!is_button_of(style, answer)) {
        throw PlatformError("message box answered with " + std::to_string(answer) + ", not one of its buttons");
    }
    // result_ changes only for a valid answer; a throw leaves the previous one in place.
    result_ = answer;
    return answer;
}

int MessageBox::show_information(Window* owner, std::string_view text, std::string_view title)
{
    return show(owner, text, title, MB_OK | MB_ICONINFORMATION);
}

int MessageBox::show_warning(Window* owner, std::string_view text, std::string_view title)
{
    return show(owner, text, title, MB_OK | MB_ICONEXCLAMATION);
}

int MessageBox::show_error(Window* owner, std::string_view text, std::string_view title)
{
    return show(owner, text, title, MB_OK | MB_ICONSTOP);
}

int MessageBox::show_question(Window* owner, std::string_view text, std::string_view title)
{
    return show(owner, text, title, MB_YESNO | MB_ICONQUESTION);
}

}  // namespace platform
