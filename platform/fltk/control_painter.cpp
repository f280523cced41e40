/*
 * Paints the child controls of an FLTK window and finds the control under a point, for controls
 * that have no FLTK widget of their own. paint_controls draws every shown static, then every other
 * shown child, then the open combo list on top of all of them. paint_control picks a painter from
 * the control's class name and dynamic type. control_at searches in the reverse of that painting
 * order, so a click lands on what was drawn last. Every painter relies on FLTK's current font,
 * colour and clip, so each one selects the control's font before it draws and pops every clip it
 * pushes.
 */
#include "platform/fltk/control_painter.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/fltk/fltk_backend.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/visible_text.h"
#include "platform/list_box.h"
#include "platform/rich_edit.h"
#include "platform/text_selection.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform::fltk {

namespace {

// Painting and hit-testing both cap a combo box at this height, so the space its list takes when
// dropped never counts as the box itself.
constexpr int closed_box_height = ComboBox::selection_field_height;
const Fl_Color face_colour = fl_rgb_color(212, 208, 200);
const Fl_Color grey_text = fl_rgb_color(128, 128, 128);

bool is_static(const Window& w) { return w.class_name() == "STATIC"; }
// The low four bits of the style hold the button kind, so a CheckBox with any other kind is not
// painted as a check box here.
bool is_check_box(const Window& w) { return w.class_name() == "BUTTON" && (w.style() & 0xF) == BS_AUTOCHECKBOX; }
bool focused(const Window& w) { return window_system().focus() == &w; }

Fl_Color text_colour(const Window& w) { return w.is_enabled() ? FL_BLACK : grey_text; }

// The text's baseline when it is centred vertically in a box of height h at y.
int centred_baseline(int y, int h) { return y + (h - fl_height()) / 2 + fl_height() - fl_descent(); }

void draw_string(const std::string& utf8, int x, int baseline) { draw_visible_text(utf8, x, baseline); }

// Rounds the fractional advance to the nearest pixel, so 41.5 gives 42.
int string_width(const std::string& utf8) { return static_cast<int>(text_advance(utf8) + 0.5); }

// No background is filled; the baseline sits one ascent below the top, and the text is clipped to
// the control.
void paint_static(const Window& w, Rect r)
{
    select_font(w.font().log_font());
    fl_color(text_colour(w));
    fl_push_clip(r.left, r.top, r.width(), r.height());
    draw_string(to_utf8(w.text()), r.left, r.top + fl_height() - fl_descent());
    fl_pop_clip();
}

// The box is white when it can be edited and face-coloured otherwise. The selection and the caret
// show only while the edit has the focus.
void paint_edit(const Edit& e, Rect r)
{
    const bool editable = e.is_enabled() && !e.is_read_only();
    fl_draw_box(FL_DOWN_BOX, r.left, r.top, r.width(), r.height(), editable ? FL_WHITE : face_colour);
    select_font(e.font().log_font());
    const std::string text = e.text();
    const int start = e.selection_start();
    const int end = e.selection_end();
    // Positions are byte offsets into the text, the same offsets that selection_start,
    // selection_end and caret return.
    const auto width_to = [&](int position) {
        return measure_width(e.font().log_font(), std::string_view(text).substr(0, static_cast<std::size_t>(position)));
    };
    const int total = width_to(static_cast<int>(text.size()));
    const int inner = r.width() - 2 * Edit::text_margin;
    // A text wider than the box shows scrolled as the box keeps it, the caret in sight.
    const int left = e.has_style(ES_RIGHT) && total <= inner ? r.right - Edit::text_margin - total
                                                             : r.left + Edit::text_margin - e.text_scroll();
    select_font(e.font().log_font());
    // The clip is inset by the two-pixel frame of the down box, so scrolled text and its highlight
    // stay inside the frame.
    fl_push_clip(r.left + 2, r.top + 2, r.width() - 4, r.height() - 4);
    const int baseline = centred_baseline(r.top, r.height());
    const bool has_focus = focused(e);
    // The highlight covers one full line height, starting one ascent above the baseline.
    if (has_focus && start != end) {
        const int x1 = left + width_to(start);
        const int x2 = left + width_to(end);
        fl_color(highlight_colour.red, highlight_colour.green, highlight_colour.blue);
        fl_rectf(x1, baseline - (fl_height() - fl_descent()), x2 - x1, fl_height());
    }
    select_font(e.font().log_font());
    fl_color(text_colour(e));
    draw_string(to_utf8(text), left, baseline);
    // The whole string is drawn a second time in the highlight colour, clipped to the selected
    // span, so the string never has to be split. For example, if the prefix widths at 2 and 5 are
    // 14 and 35, only x from left+14 to left+35 is redrawn.
    if (has_focus && start != end) {
        fl_color(highlight_text_colour.red, highlight_text_colour.green, highlight_text_colour.blue);
        fl_push_clip(left + width_to(start), r.top, width_to(end) - width_to(start), r.height());
        select_font(e.font().log_font());
        draw_string(to_utf8(text), left, baseline);
        fl_pop_clip();
    } else if (has_focus) {
        // The caret is a one-pixel line at the width of the text before the caret, running from
        // the top of the ascent to the last row of the descent.
        const int x = left + width_to(e.caret());
        fl_color(FL_BLACK);
        fl_line(x, baseline - (fl_height() - fl_descent()), x, baseline + fl_descent() - 1);
    }
    fl_pop_clip();
}

// The text is centred horizontally. For example, a width of 75 and a text 41 wide give a start at
// left+17. The dotted focus rectangle is inset 4 pixels.
void paint_button(const Window& b, Rect r)
{
    fl_draw_box(FL_UP_BOX, r.left, r.top, r.width(), r.height(), face_colour);
    select_font(b.font().log_font());
    fl_color(text_colour(b));
    const std::string text = to_utf8(b.text());
    fl_push_clip(r.left, r.top, r.width(), r.height());
    draw_string(text, r.left + (r.width() - string_width(text)) / 2, centred_baseline(r.top, r.height()));
    fl_pop_clip();
    if (focused(b)) {
        fl_color(FL_BLACK);
        fl_line_style(FL_DOT);
        fl_rect(r.left + 4, r.top + 4, r.width() - 8, r.height() - 8);
        fl_line_style(0);
    }
}

// The 13-pixel square is centred vertically, so a height of 20 puts its top 3 pixels down. The
// label starts 5 pixels to the right of the square.
void paint_check_box(const CheckBox& c, Rect r)
{
    constexpr int side = 13;
    const int top = r.top + (r.height() - side) / 2;
    fl_draw_box(FL_DOWN_BOX, r.left, top, side, side, FL_WHITE);
    if (c.is_checked()) {
        fl_color(FL_BLACK);
        fl_line_style(FL_SOLID, 2);
        // The tick is a two-segment polyline, two pixels wide.
        fl_line(r.left + 3, top + 6, r.left + 5, top + 9, r.left + 10, top + 3);
        fl_line_style(0);
    }
    select_font(c.font().log_font());
    fl_color(text_colour(c));
    const std::string text = to_utf8(c.text());
    fl_push_clip(r.left, r.top, r.width(), r.height());
    draw_string(text, r.left + side + 5, centred_baseline(r.top, r.height()));
    fl_pop_clip();
    if (focused(c)) {
        fl_color(FL_BLACK);
        fl_line_style(FL_DOT);
        // The focus rectangle wraps the label plus 4 pixels, but never reaches past the control's
        // right edge.
        fl_rect(r.left + side + 3, r.top + 2, std::min(r.width() - side - 3, string_width(text) + 4), r.height() - 4);
        fl_line_style(0);
    }
}

Rect moved(const Rect& r, Point by) { return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

void paint_combo(const ComboBox& box, Rect r)
{
    // The closed field takes the rect's height up to closed_box_height. The arrow button is a
    // square of h-4 at the right, with a small triangle centred in it.
    const int h = std::min(r.height(), closed_box_height);
    fl_draw_box(FL_DOWN_BOX, r.left, r.top, r.width(), h, box.is_enabled() ? FL_WHITE : face_colour);
    const int arrow = h - 4;
    fl_draw_box(FL_UP_BOX, r.right - 2 - arrow, r.top + 2, arrow, arrow, face_colour);
    fl_color(text_colour(box));
    const int ax = r.right - 2 - arrow / 2 - 1;
    const int ay = r.top + 2 + arrow / 2;
    fl_polygon(ax - 4, ay - 2, ax + 4, ay - 2, ax, ay + 2);
    select_font(box.font().log_font());
    const std::string text = to_utf8(box.text());
    const int text_right = r.right - 4 - arrow;
    // A focused, closed combo shows its text as selected: a highlight fill with white text.
    if (focused(box) && !box.dropped()) {
        fl_color(FL_SELECTION_COLOR);
        fl_rectf(r.left + 3, r.top + 3, text_right - r.left - 4, h - 6);
        fl_color(FL_WHITE);
    } else {
        fl_color(text_colour(box));
    }
    fl_push_clip(r.left + 2, r.top + 2, text_right - r.left - 2, h - 4);
    draw_string(text, r.left + 4, centred_baseline(r.top, h));
    fl_pop_clip();
}

// list_rect is in the parent's client coordinates, so origin moves it into the window. Rows are
// drawn from top_index until the items run out or entry_rect gives an empty rect.
void paint_dropped(const ComboBox& box, Point origin)
{
    const Rect r = moved(box.list_rect(), origin);
    fl_color(FL_WHITE);
    fl_rectf(r.left, r.top, r.width(), r.height());
    fl_color(FL_BLACK);
    fl_rect(r.left, r.top, r.width(), r.height());
    for (int index = box.top_index(); index < box.count(); ++index) {
        const Rect row = moved(box.entry_rect(index), origin);
        if (row.is_empty())
            break;
        if (index == box.highlight()) {
            fl_color(FL_SELECTION_COLOR);
            fl_rectf(row.left, row.top, row.width(), row.height());
        }
        select_font(box.font().log_font());
        fl_color(index == box.highlight() ? FL_WHITE : FL_BLACK);
        fl_push_clip(row.left, row.top, row.width(), row.height());
        draw_string(
            to_utf8(box.item_text(index)), r.left + ComboBox::text_margin, centred_baseline(row.top, row.height()));
        fl_pop_clip();
    }
}

// A control the core paints itself (a list, a rich edit): its painting, framed.
void paint_painted(const Window& w, Rect r, const FltkBackend& backend)
{
    fl_color(FL_WHITE);
    fl_rectf(r.left, r.top, r.width(), r.height());
    fl_push_clip(r.left, r.top, r.width(), r.height());
    // The recorded painting is replayed at the control's top-left over a white background; a
    // control with nothing recorded shows plain white.
    if (const ScreenSurface* s = backend.painted(w))
        s->replay(r.left, r.top, {255, 255, 255});
    // The caret of a rich edit that has the focus.
    if (const auto* rich = dynamic_cast<const RichEdit*>(&w); rich != nullptr && focused(w)) {
        const Rect caret = moved(rich->caret_rect(), {r.left, r.top});
        if (!caret.is_empty()) {
            fl_color(FL_BLACK);
            fl_line(caret.left, caret.top, caret.left, caret.bottom - 1);
        }
    }
    fl_pop_clip();
    // The border is drawn after the clip is popped, so it lies over the replayed content.
    if (w.has_style(WS_BORDER)) {
        fl_color(FL_BLACK);
        fl_rect(r.left, r.top, r.width(), r.height());
    }
}

// Where a control shows in its parent's client area: a list only its whole rows.
Rect shown_rect(const Window& w)
{
    Rect r = w.rect();
    // A list box is cut to shown_height, so its painting, clip and hit area cover only that
    // height.
    if (const auto* list = dynamic_cast<const ListBox*>(&w))
        r.bottom = r.top + list->shown_height();
    return r;
}

void paint_control(const Window& w, Point origin, const FltkBackend& backend)
{
    const Rect shown = shown_rect(w);
    // The shown rect is moved by origin into the FLTK window; a control with no width or height is
    // skipped.
    const Rect r{shown.left + origin.x, shown.top + origin.y, shown.right + origin.x, shown.bottom + origin.y};
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The checks run in order and the first match wins. A CheckBox without the auto-checkbox style
    // falls through to the later branches, and anything unmatched is painted from its recorded
    // surface.
    if (is_static(w)) {
        paint_static(w, r);
    } else if (const auto* edit = dynamic_cast<const Edit*>(&w)) {
        paint_edit(*edit, r);
    } else if (const auto* check = dynamic_cast<const CheckBox*>(&w); check != nullptr && is_check_box(w)) {
        paint_check_box(*check, r);
    } else if (dynamic_cast<const Button*>(&w) != nullptr) {
        paint_button(w, r);
    } else if (const auto* box = dynamic_cast<const ComboBox*>(&w)) {
        paint_combo(*box, r);
    } else {
        paint_painted(w, r, backend);
    }
}

}  // namespace

void paint_controls(const Window& parent, Point origin, const FltkBackend& backend)
{
    const auto shown = [](const Window* w) { return w->exists() && w->is_visible(); };
    for (const Window* w : parent.children()) {
        // Statics go first, so any control overlapping a label paints over it.
        if (shown(w) && is_static(*w))
            paint_control(*w, origin, backend);
    }
    for (const Window* w : parent.children()) {
        if (shown(w) && !is_static(*w))
            paint_control(*w, origin, backend);
    }
    // The open list is painted last, so it covers the controls beneath the combo.
    if (const ComboBox* box = open_list(parent))
        paint_dropped(*box, origin);
}

ComboBox* open_list(const Window& parent)
{
    // This returns the first child in order that is a visible, existing, dropped combo box; null
    // when there is none.
    for (Window* w : parent.children()) {
        auto* box = dynamic_cast<ComboBox*>(w);
        if (box != nullptr && box->exists() && box->is_visible() && box->dropped())
            return box;
    }
    return nullptr;
}

std::optional<ControlScrollBar> control_scroll_bar(const Window& control)
{
    if (!control.exists() || !control.is_visible())
        return std::nullopt;
    if (const auto* box = dynamic_cast<const ComboBox*>(&control)) {
        // A combo offers a scroll bar only while its list is dropped and the bar is visible.
        if (!box->dropped() || !box->list_scroll_bar().visible)
            return std::nullopt;
        return ControlScrollBar{box->list_scroll_bar_rect(), box->list_scroll_bar()};
    }
    if (const auto* rich = dynamic_cast<const RichEdit*>(&control); rich != nullptr && rich->has_style(WS_VSCROLL))
        return ControlScrollBar{moved(rich->scroll_bar_rect(), {rich->x(), rich->y()}), rich->vertical_scroll_bar()};
    return std::nullopt;
}

Window* control_at(const Window& parent, Point where)
{
    // The open list is tested first because it reaches past its combo over sibling controls.
    if (ComboBox* box = open_list(parent); box != nullptr && box->list_rect().contains(where))
        return box;
    const auto& children = parent.children();
    // Children are tried from last to first, matching the painting order, so the topmost control
    // wins. Statics never take the point.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* w = *it;
        if (!w->exists() || !w->is_visible() || is_static(*w))
            continue;
        Rect r = shown_rect(*w);
        // A combo box is hit only on its closed field, not on the area below it.
        if (dynamic_cast<const ComboBox*>(w) != nullptr)
            r.bottom = r.top + std::min(r.height(), closed_box_height);
        if (r.contains(where))
            return w;
    }
    return nullptr;
}

}  // namespace platform::fltk
