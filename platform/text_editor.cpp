/*
 * Implements the editing shared by the edit controls on top of what the heir provides:
 * position_count, text_range, replace_range and position_at. Typing, paste, Backspace, Delete, Cut
 * and the menu's Delete all go through edit, which records a one-level Undo and advances edits_.
 * Selection changes go through selection_changed, which first lets the heir redraw and then tells
 * the window system unless a drag is under way. Keys, clicks and menu picks end in move_caret,
 * edit, undo or run_menu_command, so the read-only checks and the undo merging sit in those few
 * places.
 */
#include "platform/text_editor.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/window_system.h"

namespace platform {

TextEditor::TextEditor(Window& parent, std::string class_name, std::uint32_t style, Rect rect, int control_id)
    : Control(parent, std::move(class_name), "", style, rect, control_id)
{
}

void TextEditor::set_read_only(bool read_only)
{
    // Only the ES_READONLY bit changes and the other bits pass through: clearing it turns a style
    // of 0x0884 into 0x0084.
    set_style(read_only ? (style() | ES_READONLY) : (style() & ~ES_READONLY));
}

// Positions are clamped to the current position_count. With a length of 5, select(2, -1) gives
// anchor 2 and caret 5, and select(7, 9) gives anchor 5 and caret 5; any negative end means the
// end of the text.
void TextEditor::select(int start, int end)
{
    if (!exists())
        return;
    const int length = position_count();
    if (start < 0) {
        // A negative start collapses the selection onto the caret without moving the caret.
        selection_.anchor = selection_.caret;
    } else {
        selection_.anchor = std::clamp(start, 0, length);
        selection_.caret = end < 0 || end > length ? length : end;
    }
    // A selection set by the program ends the typing run, so the next typed character starts a new
    // undo step.
    if (undo_)
        undo_->typing = false;
    selection_changed(false);
}

void TextEditor::replace_selection(std::string_view text)
{
    if (!exists())
        return;
    // The program's replacement bypasses edit, so nothing is recorded for undo. The old record is
    // dropped because its start and end refer to the text as it was before this change.
    const int after = replace_range(selection_start(), selection_end(), text);
    ++edits_;
    undo_.reset();
    selection_ = {after, after};
    selection_changed(false);
}

void TextEditor::text_reset()
{
    // Positions in the old text mean nothing now, so the selection goes back to 0..0 and the drag
    // and undo record are dropped. edits_ still advances, so default_click notices a reset that
    // happened while it took the focus.
    selection_ = {};
    dragging_ = false;
    undo_.reset();
    ++edits_;
}

// Virtual; the base only marks the content for redrawing and ignores by_user.
void TextEditor::selection_moved(bool) { changed(WindowChange::content); }

void TextEditor::selection_changed(bool by_user)
{
    // The heir hears first. The window system's primary-selection update is held back while
    // dragging_ is set, and default_release sends it once the drag ends.
    selection_moved(by_user);
    if (!dragging_)
        window_system().selection_changed(*this);
}

// Arrow, Home, End and mouse moves end the typing run. Typing a, then Left, Right, then b
// therefore makes two undo steps.
void TextEditor::move_caret(int to, bool extend)
{
    selection_.move(to, extend);
    if (undo_)
        undo_->typing = false;
    selection_changed(true);
}

// These defaults ignore from and control: Home goes to 0 and End to position_count. A heir with
// lines can override them.
int TextEditor::home_position(int, bool) const { return 0; }

int TextEditor::end_position(int, bool) const { return position_count(); }

std::string TextEditor::as_typed(std::string_view text) const
{
    // A single-line box keeps the first line, as it would have been typed.
    if (!takes_line_breaks())
        text = text.substr(0, text.find_first_of("\r\n"));
    const bool upper_case = has_style(ES_UPPERCASE);
    std::string kept;
    for (const char c : text) {
        const bool line_break = c == '\r' || c == '\n';
        // Kept are a tab only where takes_tabs is true, CR and LF (a single-line text was already
        // cut at the first), and bytes of 32 and up except 127. In an ES_UPPERCASE box that takes
        // no tabs, a, tab, b becomes AB.
        if ((c == '\t' && takes_tabs()) || line_break || (static_cast<unsigned char>(c) >= 32 && c != 127))
            kept += upper_case ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return kept;
}

void TextEditor::edit(std::string_view text, bool typing)
{
    const int start = selection_start();
    const int end = selection_end();
    // With nothing selected and nothing to insert, the edit does nothing and the undo record
    // stays. Backspace at 0, Delete at the end and the menu's Delete with nothing selected all
    // stop here.
    if (start == end && text.empty())
        return;
    // Characters typed one after the other are undone together.
    if (!(typing && start == end && undo_ && undo_->typing && undo_->end == start))
        undo_ = Undo{start, start, copy_range(start, end), typing};
    const int after = replace_range(start, end, text);
    undo_->end = after;
    ++edits_;
    selection_ = {after, after};
    selection_changed(true);
}

std::unique_ptr<TextEditor::RangeCopy> TextEditor::copy_range(int start, int end) const
{
    return std::make_unique<RangeCopy>(text_range(start, end));
}

int TextEditor::put_back(int start, int end, const RangeCopy& copy)
{
    // replace_range replaces the selected range, so the selection is set to [start, end) before
    // calling it.
    selection_ = {start, end};
    return replace_range(start, end, copy.text());
}

// Swaps the record's range with the text it replaced. Take hello with el selected: typing X gives
// hXlo and the record {1, 2, el}. Undo copies X, puts back el (after is 3) and stores {1, 3, X}. A
// second undo brings hXlo back.
void TextEditor::undo()
{
    if (!exists() || !undo_)
        return;
    Undo last = std::move(*undo_);
    // The present text must be copied before put_back overwrites it.
    std::unique_ptr<RangeCopy> current = copy_range(last.start, last.end);
    const int after = put_back(last.start, last.end, *last.replaced);
    ++edits_;
    // Undone again, it is done again.
    undo_ = Undo{last.start, after, std::move(current), false};
    // The text put back shows selected.
    selection_ = {last.start, after};
    selection_changed(true);
}

std::vector<TextEditor::MenuItem> TextEditor::edit_menu() const
{
    // Built fresh on each call from the current selection, style and clipboard. Paste asks the
    // backend whether the desktop clipboard holds text.
    const bool selected = selection_start() != selection_end();
    const bool writable = !is_read_only();
    return {
        {MenuCommand::undo, "&Undo", can_undo() && writable},
        {MenuCommand::cut, "Cu&t", selected && writable},
        {MenuCommand::copy, "&Copy", selected},
        {MenuCommand::paste, "&Paste", writable && window_system().backend().clipboard_has_text(Clipboard::clipboard)},
        {MenuCommand::clear, "&Delete", selected && writable},
        {MenuCommand::select_all, "Select &All", position_count() > 0},
    };
}

void TextEditor::run_menu_command(MenuCommand command)
{
    if (!exists())
        return;
    // Commands check read-only and the selection again here, since keys reach this method without
    // any menu. Ctrl+Z in a read-only box does nothing, and Ctrl+C with nothing selected copies
    // nothing.
    const bool selected = selection_start() != selection_end();
    switch (command) {
    case MenuCommand::undo:
        if (!is_read_only())
            undo();
        break;
    case MenuCommand::cut:
        if (selected && !is_read_only()) {
            put_on_clipboard(selected_text());
            // The text is copied before it is removed, and the removal is an ordinary edit, so it
            // can be undone.
            edit("");
        }
        break;
    case MenuCommand::copy:
        if (selected)
            put_on_clipboard(selected_text());
        break;
    case MenuCommand::paste:
        if (!is_read_only())
            request_paste(*this, Clipboard::clipboard);
        break;
    case MenuCommand::clear:
        if (!is_read_only())
            edit("");
        break;
    case MenuCommand::select_all:
        select_all();
        break;
    }
}

void TextEditor::default_char(char character)
{
    if (is_read_only())
        return;
    if (character == '\b') {
        // Backspace with nothing selected first selects the character before the caret, so the
        // deletion is an ordinary undoable edit. At caret 0 nothing is selected, and edit returns
        // without a change.
        if (selection_.empty() && selection_.caret > 0)
            selection_.anchor = selection_.caret - 1;
        edit("");
        return;
    }
    // A character that as_typed drops, such as a control character or a tab where tabs are not
    // taken, is ignored. A kept character counts as typing and joins the current undo run.
    if (const std::string typed = as_typed(std::string_view(&character, 1)); !typed.empty())
        edit(typed, true);
}

void TextEditor::default_paste(std::string_view text)
{
    if (!is_read_only())
        edit(as_typed(text));
}

void TextEditor::default_key_down(int virtual_key)
{
    WindowSystem& system = window_system();
    const bool shift = system.shift_down();
    const bool control = system.control_down();
    // The key commands run as the menu's, in EditCommand's order after none.
    constexpr MenuCommand by_key[]
        = {MenuCommand::select_all, MenuCommand::copy, MenuCommand::cut, MenuCommand::paste, MenuCommand::undo};
    static_assert(std::size(by_key) == static_cast<std::size_t>(EditCommand::undo));
    if (const EditCommand command = edit_command(virtual_key, shift, control); command != EditCommand::none) {
        // The cast relies on EditCommand listing none first, then the commands in by_key's order.
        // copy is 2, so by_key[1] is MenuCommand::copy; the static_assert checks only the count.
        run_menu_command(by_key[static_cast<int>(command) - 1]);
        return;
    }
    const int caret_at = selection_.caret;
    // Left and Right without Shift leave a selection at its near end.
    const bool collapse = !shift && !control && !selection_.empty();
    switch (virtual_key) {
    case VK_LEFT:
        if (control) {
            move_caret(previous_word_start(position_text(), caret_at), shift);
        } else {
            // Take anchor 2 and caret 5. Left alone puts the caret at 2 with nothing selected, and
            // Shift+Left moves the caret to 4 and keeps the anchor. With nothing selected, the
            // caret steps back one place and stops at 0.
            move_caret(collapse ? selection_start() : std::max(0, caret_at - 1), shift);
        }
        break;
    case VK_RIGHT:
        if (control) {
            move_caret(next_word_start(position_text(), caret_at), shift);
        } else {
            move_caret(collapse ? selection_end() : std::min(position_count(), caret_at + 1), shift);
        }
        break;
    case VK_HOME:
        move_caret(home_position(caret_at, control), shift);
        break;
    case VK_END:
        move_caret(end_position(caret_at, control), shift);
        break;
    case VK_DELETE:
        if (is_read_only())
            return;
        // Delete with nothing selected selects the next character. At the end of the text nothing
        // is selected, so edit leaves the text as it is.
        if (selection_.empty() && caret_at < position_count())
            selection_.anchor = caret_at + 1;
        edit("");
        break;
    default:
        // Keys not handled here, such as Up and Down, go to the heir.
        other_key(virtual_key, shift, control);
        break;
    }
}

void TextEditor::default_click(Point where)
{
    const unsigned edits = edits_;
    // The drag flag is cleared before the focus is taken, so nothing from an earlier press carries
    // over.
    dragging_ = false;
    if (!take_focus_for_click())
        return;
    // The focus loss of the control left may have rewritten this box (a row filled from its first
    // value): the click fell on a text that is gone, so the box keeps the selection it took with
    // the focus, and typing replaces the new text.
    if (edits_ != edits)
        return;
    WindowSystem& system = window_system();
    const int at = position_at(where);
    // A double-click selects the word, or the run of blanks, under the point without starting a
    // drag. Because dragging_ is false, selection_changed offers the selection at once.
    if (system.click_count() > 1) {
        const TextSpan word = word_at(position_text(), at);
        selection_ = {word.start, word.end};
        selection_changed(true);
        return;
    }
    // The press puts the caret where it falls; with Shift the selection reaches there from its
    // anchor.
    move_caret(at, system.shift_down());
    // dragging_ is set only after move_caret, so the press itself still reaches the window system;
    // the updates of the moves that follow wait for the release.
    dragging_ = true;
}

void TextEditor::default_drag(Point where)
{
    if (!dragging_ || !has_focus())
        return;
    const int at = position_at(where);
    // A move that stays on the caret's position is ignored, so a still mouse raises no selection
    // change.
    if (at == selection_.caret)
        return;
    selection_.move(at, true);
    selection_changed(true);
}

void TextEditor::default_release(Point where)
{
    if (!dragging_)
        return;
    // The release ends the drag where it is: a quick drag may bring no move before it.
    default_drag(where);
    dragging_ = false;
    // default_drag ran while dragging_ was still set, so it applied the last point. This call
    // sends the one update that was held back during the drag.
    window_system().selection_changed(*this);
}

void TextEditor::default_middle_click(Point where)
{
    const unsigned edits = edits_;
    dragging_ = false;
    // As with the left button, a rewrite of the text while the focus changed cancels the action.
    if (!take_focus_for_click() || edits_ != edits)
        return;
    // The primary selection goes where the button was pressed.
    move_caret(position_at(where), false);
    // A read-only box still moves the caret but asks for no paste.
    if (!is_read_only())
        request_paste(*this, Clipboard::primary);
}

void TextEditor::default_context_menu(Point where)
{
    dragging_ = false;
    if (!take_focus_for_click())
        return;
    // items and shown share indices, so chosen indexes items directly.
    const std::vector<MenuItem> items = edit_menu();
    std::vector<PopupMenuItem> shown;
    for (const MenuItem& item : items)
        shown.push_back({item.label, item.enabled});
    const WindowWatch self(this);
    const int chosen = window_system().popup_menu(*this, where, shown);
    // A negative choice, taken as no item, or a watch that no longer gives a window ends the
    // method without touching the control. A chosen item that is disabled is ignored.
    if (self.window() == nullptr || chosen < 0 || chosen >= static_cast<int>(items.size()))
        return;
    if (items[static_cast<std::size_t>(chosen)].enabled)
        run_menu_command(items[static_cast<std::size_t>(chosen)].command);
}

// After this, a release finds dragging_ false and does nothing, and default_drag ignores moves
// without the focus.
void TextEditor::default_focus_lost() { dragging_ = false; }

}  // namespace platform
