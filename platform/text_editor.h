#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/text_selection.h"

namespace platform {

// The editing that the edit control and the rich edit share: a text of positions with a caret
// and a selection from an anchor to it, typing, Backspace and Delete, the arrows and Home and End,
// word moves, the clipboard keys, a one-level undo (Ctrl+Z; a second Ctrl+Z redoes), the mouse
// (a press places the caret, a drag or Shift with a click selects, a double-click selects a
// word, the middle button pastes the primary selection where it falls) and the edit menu the
// right button opens. ES_READONLY: the user selects and copies, nothing changes the text. A
// selection made while the control has the focus is offered as X's primary selection (see
// WindowSystem::selection_changed); one made by dragging, once the button is let go.
//
// What typed or pasted text keeps: no control characters, tabs and line breaks only where the
// control takes them, only the first line in a single-line box, capitals in an ES_UPPERCASE box.
//
// The heir keeps the text: it answers the positions, replaces a range and finds the position
// under a point; it may add keys of its own (the lines of a multi-line text).
class TextEditor : public Control {
public:
    // EM_SETREADONLY: sets or clears ES_READONLY.
    void set_read_only(bool read_only);
    bool is_read_only() const { return has_style(ES_READONLY); }

    // EM_SETSEL: the anchor at start, the caret at end; end -1 means the end of the text; start -1
    // removes the selection, the caret staying.
    void select(int start, int end);
    void select_all() { select(0, -1); }
    // EM_GETSEL: the selection's first position and the one after it, whichever end the caret is.
    int selection_start() const { return selection_.start(); }
    int selection_end() const { return selection_.end(); }
    int caret() const { return selection_.caret; }
    std::string selected_text() const { return text_range(selection_start(), selection_end()); }
    // The program replaces the selection (EM_REPLACESEL); the caret ends after the new text. The
    // user's last edit can no longer be undone.
    void replace_selection(std::string_view text);

    // EM_CANUNDO and EM_UNDO: the user's last edit, undone; undone again it is redone. What the
    // edit replaced comes back as it was (in a rich edit, with its character and paragraph
    // formats).
    bool can_undo() const { return undo_.has_value(); }
    void undo();

    // The edit menu's commands, in its order.
    enum class MenuCommand { undo, cut, copy, paste, clear, select_all };
    struct MenuItem {
        MenuCommand command;
        std::string label;
        bool enabled;
    };
    // The edit menu as it applies now: Undo when there is an edit to undo, Cut and Delete on a
    // selection in a writable box, Copy on a selection, Paste in a writable box while the
    // clipboard holds text, Select All when there is text.
    std::vector<MenuItem> edit_menu() const;
    void run_menu_command(MenuCommand command);

protected:
    TextEditor(Window& parent, std::string class_name, std::uint32_t style, Rect rect, int control_id);

    // The text, one position a character (a rich edit's paragraph break is one).
    virtual int position_count() const = 0;
    virtual std::string position_text() const = 0;
    // The text of a range as it would be inserted again.
    virtual std::string text_range(int start, int end) const = 0;
    // Replaces the selected range [start, end) by text (already as typing keeps it); returns the
    // position after the new text.
    virtual int replace_range(int start, int end, std::string_view text) = 0;
    // The position nearest a point of the client area.
    virtual int position_at(Point where) const = 0;
    // A range as undo puts it back: its text, and whatever the heir keeps with the text.
    class RangeCopy {
    public:
        explicit RangeCopy(std::string text)
            : text_(std::move(text))
        {
        }
        virtual ~RangeCopy() = default;
        const std::string& text() const { return text_; }

    private:
        std::string text_;
    };
    virtual std::unique_ptr<RangeCopy> copy_range(int start, int end) const;
    // Replaces the range [start, end) by a copy that copy_range made; returns the position after it.
    virtual int put_back(int start, int end, const RangeCopy& copy);
    // Whether typing gives tabs and line breaks in the control.
    virtual bool takes_tabs() const { return false; }
    virtual bool takes_line_breaks() const { return false; }
    // Where Home and End (with Ctrl or without) take the caret.
    virtual int home_position(int from, bool control) const;
    virtual int end_position(int from, bool control) const;
    // A key the shared editing has no use for.
    virtual void other_key(int, bool, bool) { }
    // The selection or the caret changed; by_user when a key or the mouse moved it, so it
    // must come into sight.
    virtual void selection_moved(bool by_user);

    // The text was set anew: the caret at its start, nothing selected, nothing to undo.
    void text_reset();
    // The user moves the caret: with extend the selection reaches there from its anchor.
    void move_caret(int to, bool extend);
    const TextSelection& selection() const { return selection_; }

    void default_char(char character) override;
    void default_key_down(int virtual_key) override;
    void default_click(Point where) override;
    void default_drag(Point where) override;
    void default_release(Point where) override;
    void default_middle_click(Point where) override;
    void default_context_menu(Point where) override;
    void default_paste(std::string_view text) override;
    void default_focus_lost() override;

private:
    // What typing or a paste of text puts in the control.
    std::string as_typed(std::string_view text) const;
    // The user's edit: the selection replaced, kept for undo; typing runs on in one edit.
    void edit(std::string_view text, bool typing = false);
    // The selection was set: the heir hears of it, and the window system, which offers it as the
    // primary selection (a drag's only once the button is let go).
    void selection_changed(bool by_user);

    struct Undo {
        int start;
        int end;  // the edit's text is [start, end)
        std::unique_ptr<RangeCopy> replaced;  // what the edit replaced
        bool typing;  // typed characters, which the next one typed after them joins
    };

    TextSelection selection_;
    std::optional<Undo> undo_;
    // A press in the text placed the caret: moving the mouse with the button held selects.
    bool dragging_ = false;
    // Counts the texts set and the edits, so a click sees a text rewritten under it.
    unsigned edits_ = 0;
};

}  // namespace platform
