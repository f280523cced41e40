/*
 * Word boundaries are found on a plain string, where only space, tab, CR and LF separate words.
 * Clipboard shortcuts are turned into edit commands, and the clipboard and paste requests are
 * passed on to the window system.
 */
#include "platform/text_selection.h"

#include "platform/window_system.h"

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

TextSpan word_at(std::string_view text, int position)
{
    const int length = static_cast<int>(text.size());
    position = std::clamp(position, 0, length);
    // A position between a word and what follows it belongs to the word before.
    if (position == length
        || (position > 0 && is_blank(text[static_cast<std::size_t>(position)])
            && !is_blank(text[static_cast<std::size_t>(position - 1)])))
        --position;
    if (position < 0)
        return {0, 0};
    const bool blank = is_blank(text[static_cast<std::size_t>(position)]);
    const auto same = [&](int i) { return is_blank(text[static_cast<std::size_t>(i)]) == blank; };
    int start = position;
    while (start > 0 && same(start - 1))
        --start;
    int end = position;
    while (end < length && same(end))
        ++end;
    return {start, end};
}

// Skips the blanks before the position, then the word before them. In ab, two blanks, cd, position
// 4 goes back over the blanks to 2, then over ab to 0.
int previous_word_start(std::string_view text, int position)
{
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    while (position > 0 && is_blank(text[static_cast<std::size_t>(position - 1)]))
        --position;
    while (position > 0 && !is_blank(text[static_cast<std::size_t>(position - 1)]))
        --position;
    return position;
}

// Steps over the rest of the current word, then over the blanks after it, so the result is the
// start of the next word or the end of the text.
int next_word_start(std::string_view text, int position)
{
    const int length = static_cast<int>(text.size());
    position = std::clamp(position, 0, length);
    while (position < length && !is_blank(text[static_cast<std::size_t>(position)]))
        ++position;
    while (position < length && is_blank(text[static_cast<std::size_t>(position)]))
        ++position;
    return position;
}

EditCommand edit_command(int virtual_key, bool shift, bool control)
{
    // Ctrl or Shift must be held alone. Ctrl+Shift+C gives none, and so does Ctrl with any
    // unlisted key.
    if (control && !shift) {
        switch (virtual_key) {
        case 'A':
            return EditCommand::select_all;
        case 'C':
        case VK_INSERT:
            return EditCommand::copy;
        case 'X':
            return EditCommand::cut;
        case 'V':
            return EditCommand::paste;
        case 'Z':
            return EditCommand::undo;
        default:
            return EditCommand::none;
        }
    }
    if (shift && !control) {
        if (virtual_key == VK_DELETE)
            return EditCommand::cut;
        if (virtual_key == VK_INSERT)
            return EditCommand::paste;
    }
    return EditCommand::none;
}

void put_on_clipboard(std::string_view text)
{
    window_system().backend().put_clipboard_text(Clipboard::clipboard, text);
}

void request_paste(Window& target, Clipboard which) { window_system().request_paste(target, which); }

}  // namespace platform
