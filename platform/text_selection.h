#pragma once
#include <algorithm>
#include <string_view>

#include "platform/backend.h"
#include "platform/font.h"

namespace platform {

// The selection of an edit control: the anchor stays where it began, the caret is the end that
// moves (the mouse dragged, Shift with a key). Either may lie before the other.
struct TextSelection {
    int anchor = 0;
    int caret = 0;

    int start() const { return std::min(anchor, caret); }
    int end() const { return std::max(anchor, caret); }
    bool empty() const { return anchor == caret; }
    // The caret moves; with extend the anchor stays, else nothing is selected any more.
    void move(int to, bool extend)
    {
        caret = to;
        if (!extend)
            anchor = to;
    }
};

// How a selection is drawn: the system's highlight and highlighted-text colours.
inline constexpr Colour highlight_colour{0, 0, 128};
inline constexpr Colour highlight_text_colour{255, 255, 255};

// Words for a double-click and Ctrl with the arrows, as an edit control breaks them: runs of
// characters other than blanks and line breaks. The word at a position is the run that holds it
// (else the blanks there); the next word starts after the blanks that follow the caret's run.
struct TextSpan {
    int start;
    int end;
};
TextSpan word_at(std::string_view text, int position);
int previous_word_start(std::string_view text, int position);
int next_word_start(std::string_view text, int position);

// The clipboard commands, Select All and Undo that keys give in an edit control: Ctrl+A, Ctrl+C
// and Ctrl+Insert, Ctrl+X and Shift+Delete, Ctrl+V and Shift+Insert, Ctrl+Z.
enum class EditCommand { none, select_all, copy, cut, paste, undo };
EditCommand edit_command(int virtual_key, bool shift, bool control);

// Puts a text on the desktop's clipboard.
void put_on_clipboard(std::string_view text);
// Asks for the clipboard's (or the primary selection's) text, which comes to the control as a
// paste (WM_PASTE) while it keeps the focus (see WindowSystem::request_paste).
class Window;
void request_paste(Window& target, Clipboard which);

}  // namespace platform
