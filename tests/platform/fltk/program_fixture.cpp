/*
 * Runs the whole program against a real X display through the FLTK backend, and gives tests
 * helpers to find the program's windows on the screen, send them input and check their pixels.
 * OnScreen::SetUp installs the backend that every helper then uses. ProgramOnScreen::SetUp clears
 * process-wide state, rebuilds a per-test data folder from the source data files and sends
 * printing to a file in that folder. A test queues its robot steps first and then calls
 * run_program, which blocks until the program ends; TearDown drops the starter and clears the
 * shared state again. Control positions become screen positions by adding parent offsets up to the
 * top-level window's client origin.
 */
#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/package_info.h"
#include "platform/fltk/native_window.h"
#include "platform/list_box.h"
#include "sizing/application/sizing.h"
#include "ui/shell/korvande_application.h"
#include "ui/shell/pluv_message_box.h"
#include "ui/shell/pluv_popup_window.h"
#include "platform/win32_constants.h"
#include "platform/window_system.h"
#include "ui/shell/preview_report_window.h"

namespace screen_test {

// The backend pointer is kept for the fixture's whole life, and every helper below dereferences
// it, so SetUp must run before any of them.
void OnScreen::SetUp() { backend_ = &platform::fltk::install_fltk_backend(); }

// Runs both before and after each run of the program, so the parts, error log, package, modified
// flag, popup geometry and message box application left by one test do not reach the next.
void ProgramOnScreen::reset_program_state()
{
    korvande::SizingSpecification::reset_parts_for_testing();
    korvande::ErrorLogEntry::shared_error_log().reset_for_testing();
    korvande::PackageInfo::shared_package().reset_for_testing();
    korvande::SizingModifiedFlag::clear();
    korvande::PluvPopupWindow::reset_geometry_for_testing();
    korvande::PluvMessageBox::set_application(nullptr);
}

void ProgramOnScreen::SetUp()
{
    OnScreen::SetUp();
    reset_program_state();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets its own folder, named after the test. Removing it first keeps files printed
    // or saved by an earlier run from making this run's checks pass.
    data_directory_ = std::string(KORVANDE_SCREENSHOT_DIR) + "/../screen-test-data/" + info->name();
    std::filesystem::remove_all(data_directory_);
    std::filesystem::create_directories(data_directory_);
    // Each top-level entry of the source data folder is copied into the fresh folder.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANDE_SOURCE_DIR) + "/data")) {
        std::filesystem::copy(entry.path(), data_directory_ + "/" + entry.path().filename().string());
    }
    // The program prints into print_file() in this folder, so tests can read back what it printed.
    backend().set_print_file(print_file());
}

void ProgramOnScreen::TearDown()
{
    // The starter is destroyed before the shared state is cleared, and Fl::flush then sends any
    // pending drawing to the display.
    starter_.reset();
    reset_program_state();
    Fl::flush();
}

int ProgramOnScreen::run_program()
{
    korvande::StartupOptions options;
    options.screens = &screens_;
    options.working_directory = data_directory_;
    options.default_data_directory = data_directory_ + "/";
    options.make_report = [](korvande::KorvandeApplication& application) -> std::unique_ptr<korvande::ReportCommands> {
        return std::make_unique<korvande::ReportPreview>(application);
    };
    starter_ = std::make_unique<korvande::ZavoStarter>(std::move(options));
    // The robot is started before make(), because make() does not return until the program ends.
    robot().start();
    const int status = starter_->make();
    // Ending early fails the test but still returns the status.
    EXPECT_TRUE(robot().finished()) << "the program ended before the robot did";
    return status;
}

void ProgramOnScreen::exit_discarding()
{
    robot().act("File > Exit", [this] { alt_key(XK_f); });
    robot().act("", [this] { press_key(display(), XK_x); });
    // Any shown modal window is taken as the save question; returning false means nothing was
    // pressed.
    robot().if_still_running("No to the question to save", [this] {
        if (Fl::modal() == nullptr || !Fl::modal()->shown())
            return false;
        press_key(display(), XK_n);
        return true;
    });
}

// For example, keyword "CUSTNAME," and value "Acme" turn the line "CUSTNAME,Old\r\n" into
// "CUSTNAME,Acme\r\n". The CRLF stays because the replaced range ends just before it. Without a
// CRLF after the keyword, end is npos and the rest of the file is replaced.
std::string ProgramOnScreen::test_file_with(const std::string& keyword, const std::string& value) const
{
    std::string file = read_file(data_directory() + "/" + korvande::KorvandeApplication::test_file_name);
    const std::size_t at = file.find(keyword);
    if (at == std::string::npos)
        throw std::runtime_error("the test sizing has no line " + keyword);
    const std::size_t end = file.find("\r\n", at);
    return file.replace(at, end - at, keyword + value);
}

std::string read_file(const std::string& path)
{
    // A missing file gives an empty string, because the failed stream yields an empty iterator
    // range.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // A failed open or write leaves the stream failed, so either one throws here.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

platform::Window* OnScreen::main_window() { return platform::window_system().main_window(); }

// Returns the first existing, visible popup with this exact title, or nullptr. Callers pass that
// result straight to on_screen and has_keyboard, which both accept null.
platform::Window* OnScreen::shown_popup(const std::string& title)
{
    for (platform::Window* w : platform::window_system().windows()) {
        if (w->kind() == platform::WindowKind::popup && w->exists() && w->is_visible() && w->text() == title)
            return w;
    }
    return nullptr;
}

bool OnScreen::on_screen(const platform::Window* top_level) const
{
    if (top_level == nullptr)
        return false;
    platform::fltk::NativeWindow* native = backend_->native(*top_level);
    if (native == nullptr || !native->shown())
        return false;
    XWindowAttributes attributes;
    // The core's window must be shown, and X must also report it as viewable, that is mapped along
    // with its ancestors.
    return XGetWindowAttributes(display(), fl_xid(native), &attributes) != 0 && attributes.map_state == IsViewable;
}

bool OnScreen::has_keyboard(const platform::Window* top_level) const
{
    // Without a window manager the input focus is not checked: being on the screen is enough.
    return on_screen(top_level)
        && (!VirtualScreen::has_window_manager() || has_input_focus(display(), x_window(*top_level)));
}

WindowGeometry OnScreen::geometry(const platform::Window& top_level) const
{
    // The window must be shown, because the native window is passed to fl_xid without a check.
    return frame_geometry(display(), fl_xid(backend_->native(top_level)));
}

::Window OnScreen::x_window(const platform::Window& top_level) const
{
    platform::fltk::NativeWindow* native = backend_->native(top_level);
    return native != nullptr && native->shown() ? fl_xid(native) : 0;
}

std::string OnScreen::title(const platform::Window& top_level) const
{
    return window_title(display(), fl_xid(backend_->native(top_level)));
}

platform::Rect OnScreen::client_screen_rect(const platform::Window& top_level) const
{
    // For example, a window at (100, 50) with client origin (4, 23) and a 300×200 client area
    // gives {104, 73, 404, 273}; right and bottom are one past the last pixel.
    const WindowGeometry g = window_geometry(display(), fl_xid(backend_->native(top_level)));
    const platform::Point origin = backend_->native(top_level)->client_origin();
    const platform::Size client = top_level.client_size();
    return {g.x + origin.x, g.y + origin.y, g.x + origin.x + client.width, g.y + origin.y + client.height};
}

platform::Rect OnScreen::screen_rect(const platform::Window& control) const
{
    platform::Point at{control.x(), control.y()};
    const platform::Window* w = &control;
    // Adds the offset of each ancestor below the top level. A control at (10, 5) in a group at
    // (20, 30), in the client rect above, starts at (134, 108). The control must have a top-level
    // ancestor, since w->parent() is used below.
    while (w->parent() != nullptr && !w->parent()->is_top_level()) {
        w = w->parent();
        at.x += w->x();
        at.y += w->y();
    }
    const platform::Rect client = client_screen_rect(*w->parent());
    return {client.left + at.x, client.top + at.y, client.left + at.x + control.width(),
        client.top + at.y + control.height()};
}

std::vector<platform::Rect> OnScreen::rects_above(const platform::Window& top_level) const
{
    std::vector<platform::Rect> out;
    const ::Window below = x_window(top_level);
    for (const platform::Window* w : platform::window_system().windows()) {
        // Skips the window itself, child controls and hidden windows; stands_above compares X
        // stacking against this window's X id.
        if (w == &top_level || !w->is_top_level() || !on_screen(w))
            continue;
        if (stands_above(display(), x_window(*w), below)) {
            const WindowGeometry g = geometry(*w);
            out.push_back({g.x, g.y, g.x + g.width, g.y + g.height});
        }
    }
    return out;
}

bool overlap(const platform::Rect& a, const platform::Rect& b)
{
    // The comparisons are inclusive, so {0,0,10,10} and {10,0,20,10} overlap because 10 <= 10.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void OnScreen::click_button(const platform::Window& window, const std::string& caption)
{
    for (const platform::Window* c : controls_of(window)) {
        if (c->class_name() == "BUTTON" && c->text() == caption && c->is_visible()) {
            const platform::Rect r = screen_rect(*c);
            // Only the first matching visible button is clicked, at its centre: {100, 200, 180,
            // 224} gives (140, 212).
            click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            return;
        }
    }
    ADD_FAILURE() << "no button \"" << caption << "\" on " << window.text();
}

std::vector<platform::Rect> OnScreen::boxed_rects(const platform::Window& window) const
{
    std::vector<platform::Rect> out;
    for (const platform::Window* c : controls_of(window)) {
        // Static texts draw no frame, so they are left out.
        if (!c->is_visible() || c->class_name() == "STATIC")
            continue;
        platform::Rect r = screen_rect(*c);
        // A drop-down box covers its list's place only while the list is open, a list only its
        // whole rows.
        if (c->class_name() == "COMBOBOX")
            r.bottom = r.top + 24;
        if (const auto* list = dynamic_cast<const platform::ListBox*>(c))
            r.bottom = r.top + list->shown_height();
        out.push_back(r);
    }
    return out;
}

void OnScreen::alt_key(KeySym key)
{
    Display* d = display();
    // The keys go to the main window: the pointer rests on its menu bar, beyond the titles.
    if (const platform::Window* main = main_window()) {
        const WindowGeometry g = window_geometry(d, x_window(*main));
        // The pointer goes 20 pixels in from the window's right edge and 10 down from its top.
        move_pointer(d, g.x + g.width - 20, g.y + 10);
    }
    press_key_with_alt(d, key);
}

void OnScreen::show_from_window_menu(KeySym letter, const std::string& title)
{
    robot().act("Window > " + title, [this] { alt_key(XK_w); });
    robot().act("", [this, letter] { press_key(display(), letter); });
    // Waiting for the keyboard, not just for visibility, makes sure later keys reach the new
    // window.
    robot().wait_until(title + " on the screen", [this, title] { return has_keyboard(shown_popup(title)); });
}

Image OnScreen::screenshot(const std::string& name, const platform::Window& top_level) const
{
    const WindowGeometry g = geometry(top_level);
    // The crop uses the frame geometry, so the window manager's frame is in the image; the image
    // is saved as a PNG and also returned.
    const Image image = grab_screen(display()).crop(g.x, g.y, g.width, g.height);
    image.save_png(screenshot_path(name));
    return image;
}

bool expect_outline_at(const Image& screen, const platform::Rect& core_rect, const platform::Window& control,
    Pixel background, const std::vector<platform::Rect>& neighbours)
{
    platform::Rect rect = core_rect;
    if (const auto* list = dynamic_cast<const platform::ListBox*>(&control))
        rect.bottom = rect.top + list->shown_height();
    const std::string kind = control.class_name();
    // The low four style bits hold the button type; auto check boxes draw no box and are skipped.
    const bool check_box = kind == "BUTTON" && (control.style() & 0xF) == platform::BS_AUTOCHECKBOX;
    if (kind == "STATIC" || check_box || !control.is_visible())
        return false;
    const bool combo = kind == "COMBOBOX";
    // The share of a line's pixels that are (or are not) background: most, as a neighbour's text
    // may reach across a line here and there.
    const auto covered = [&](int x, int y) {
        for (const platform::Rect& n : neighbours) {
            // A neighbour with the same top-left corner is taken to be this control itself, so it
            // does not hide its own surroundings.
            if (n.left != rect.left || n.top != rect.top) {
                if (n.contains({x, y}))
                    return true;
            }
        }
        return false;
    };
    // Looks at count pixels from (x0, y0) in steps of (dx, dy). On outside lines, pixels under
    // other controls are skipped, and when every pixel is skipped the share is 1.0, which passes.
    // For example, 42 background pixels out of 50 looked at gives 0.84, which passes 0.8.
    const auto share = [&](int x0, int y0, int dx, int dy, int count, bool want_background) {
        int hits = 0;
        int looked = 0;
        for (int i = 0; i < count; ++i) {
            const int x = x0 + i * dx;
            const int y = y0 + i * dy;
            if (want_background && covered(x, y))
                continue;
            ++looked;
            const bool is_background = screen.at(x, y) == background;
            if (is_background == want_background)
                ++hits;
        }
        return looked > 0 ? static_cast<double>(hits) / looked : 1.0;
    };
    const int w = rect.width();
    // A drop-down box's sides are checked over only 20 rows, and its bottom edge is not checked.
    const int h = combo ? 20 : rect.height();
    const std::string name = kind + " \"" + control.text().substr(0, 20) + "\" at (" + std::to_string(control.x())
        + ", " + std::to_string(control.y()) + ")";
    EXPECT_GE(share(rect.left, rect.top, 1, 0, w, false), 0.8) << name << ": top edge";
    EXPECT_GE(share(rect.left, rect.top - 1, 1, 0, w, true), 0.8) << name << ": above the top edge";
    EXPECT_GE(share(rect.left, rect.top, 0, 1, h, false), 0.8) << name << ": left edge";
    EXPECT_GE(share(rect.left - 1, rect.top, 0, 1, h, true), 0.8) << name << ": left of the left edge";
    // right is one past the last column, so the frame is at right - 1 and the background at right.
    EXPECT_GE(share(rect.right - 1, rect.top, 0, 1, h, false), 0.8) << name << ": right edge";
    EXPECT_GE(share(rect.right, rect.top, 0, 1, h, true), 0.8) << name << ": right of the right edge";
    if (!combo) {
        EXPECT_GE(share(rect.left, rect.bottom - 1, 1, 0, w, false), 0.8) << name << ": bottom edge";
        EXPECT_GE(share(rect.left, rect.bottom, 1, 0, w, true), 0.8) << name << ": below the bottom edge";
    }
    return true;
}

std::vector<const platform::Window*> controls_of(const platform::Window& window)
{
    std::vector<const platform::Window*> out;
    // Depth-first: each child comes before its own descendants, and then the next child follows.
    for (const platform::Window* child : window.children()) {
        out.push_back(child);
        for (const platform::Window* inner : controls_of(*child))
            out.push_back(inner);
    }
    return out;
}

}  // namespace screen_test
