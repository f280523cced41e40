/*
 * Runs the whole shell with the program's real "Application Input" screen at screen index 2 and
 * small test screens for every other index. It adds helpers that open that screen through the
 * Window menu and find its window among the top-level windows. Two helpers turn state into strings
 * that tests compare with EXPECT_EQ: engine_results recalculates the current sizing and prints
 * every result at 17 significant digits, and screen_texts prints each control's text, or "-" when
 * the control is hidden. SetUp must run after the base class's SetUp because it points the shell
 * options at this fixture's screen factory.
 */
#pragma once
#include <memory>
#include <sstream>
#include <string>

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "platform/win32_constants.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/screens/screen_reading.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {

namespace driver = platform::headless::driver;

// The program's own "Application Input" screen; the other screens are small test screens.
class ApplicationInputScreens : public ScreenViewFactory {
public:
    std::shared_ptr<StateManagerInterface> make_screen_view(
        int index, platform::Window& main_window, SizingSpecification& sizing) override
    {
        // Index 2 is the only one handed to the program's own views; every other index gets a test
        // screen.
        if (index == 2)
            return program.make_screen_view(index, main_window, sizing);
        return others.make_screen_view(index, main_window, sizing);
    }
    // Builds the real "Application Input" screen view.
    KorvandeScreenViews program;
    // Builds the test screens for the other indexes.
    TestScreens others;
};

// The whole program with the "Application Input" screen, driven as a user drives it.
class ApplicationInputShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Done after the base SetUp; options keeps only a pointer, to the member below, so that
        // member must live as long as the test.
        options.screens = &application_screens;
    }

    static CustomerApplication& application() { return SizingSpecification::customer_application(); }

    // The screen's window (shown or hidden); null before its first display.
    CustomerApplicationWindow* find_screen() const
    {
        // Returns the first CustomerApplicationWindow in z-order. Hidden windows are found too, so
        // the screen is found again after it is closed.
        for (platform::Window* w : platform::window_system().z_order()) {
            if (auto* screen = dynamic_cast<CustomerApplicationWindow*>(w))
                return screen;
        }
        return nullptr;
    }
    CustomerApplicationWindow& open_screen()
    {
        // Opens or raises the screen through the Window menu, then finds its window.
        EXPECT_TRUE(menu(menu_option_constants::window_application_input));
        CustomerApplicationWindow* screen = find_screen();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static void enter(platform::Window& box, const std::string& text) { enter_text(box, text); }
    static void choose(DropDownBox& box, const std::string& entry) { choose_entry(box, entry); }

    // The calculation on the sizing as it stands, and everything it gives, to the last digit.
    static std::string engine_results()
    {
        // Calculates first, then reads calculated_application, not customer_application, so the
        // printed values are the calculation's results.
        SizingSpecification::current()->calculate();
        const CustomerApplication& c = SizingSpecification::calculated_application();
        std::ostringstream out;
        // 17 significant digits are enough to write any double exactly, so a difference in the
        // last bit changes the string.
        out.precision(17);
        // Prints one line per measure: its minimum, nominal and maximum values, then its unit.
        const auto triple = [&out](const char* name, const TripleMeasure& t) {
            out << name << ": " << t.minimum_value() << " " << t.nominal_value() << " " << t.maximum_value() << " unit "
                << t.unit_of_measure() << "\n";
        };
        triple("pressure", c.pressure());
        triple("temperature", c.temperature());
        triple("flow rate", c.flow_rate());
        triple("velocity", c.velocity());
        triple("reynolds number", c.reynolds_number());
        triple("density", c.fluid()->density_triple());
        triple("viscosity", c.fluid()->viscosity());
        // The single measures follow the triples, each on a line of its own.
        out << "diameter: " << c.pipe().inside_diameter()->value() << "\n";
        out << "specific gravity: " << c.fluid()->specific_gravity() << "\n";
        out << "fluid: " << c.fluid()->fluid_name() << "\n";
        return out.str();
    }

    // What the screen shows: every control's text, and whether it is shown.
    static std::string screen_texts(CustomerApplicationWindow& w)
    {
        std::ostringstream out;
        // Walks the children in window order, so the string's fields stay in a fixed order.
        for (platform::Window* child : w.children()) {
            // Only PluvControl children are read; any other child window is left out of the
            // string.
            if (dynamic_cast<PluvControl*>(child) == nullptr)
                continue;
            // A hidden control is written as "-", so hiding or showing a control changes the
            // string even when its text stays the same.
            out << (child->is_visible() ? child->text() : "-") << "|";
        }
        return out.str();
    }

    // The factory that SetUp installs in the shell options.
    ApplicationInputScreens application_screens;
};

}  // namespace korvande::test_support
