#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/gage_option.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "platform/headless/driver.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/flow_rate.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screen_reading.h"
#include "ui/screens/state_meter_type_interface.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {

// The program's "Meter Type" screen among small test screens for the other four, so that the
// screen is tested on its own.
class MeterTypeAmongTestScreens : public ScreenViewFactory {
public:
    explicit MeterTypeAmongTestScreens(TestScreens& others)
        : others_(others)
    {
    }
    std::shared_ptr<StateManagerInterface> make_screen_view(
        int index, platform::Window& main_window, SizingSpecification& sizing) override
    {
        made.push_back(index);
        if (index == StateMeterTypeInterface::screen_index) {
            return program_.make_screen_view(index, main_window, sizing);
        }
        return others_.make_screen_view(index, main_window, sizing);
    }
    std::vector<int> made;

private:
    KorvandeScreenViews program_;
    TestScreens& others_;
};

// A process as the "Application Input" screen would store it: at 14.696 psia and 60 degF up to
// 100 psia and 100 degF, in a pipe of the inside diameter given (inches).
struct Process {
    const char* fluid;
    double inside_diameter;
    int flow_unit;
    int time_unit;
    double minimum_flow;
    double maximum_flow;
    // For "Other Liquid (not water)" only.
    double specific_gravity = 0.0;
    double centipoise = 0.0;
};

class MeterTypeScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        options.screens = &views;
    }

    static CustomerApplication& user() { return SizingSpecification::customer_application(); }
    SizingSpecification& sizing() { return application().current_sizing_specification(); }
    ZavoOrder& order() { return sizing().order(); }

    static void enter(const Process& p)
    {
        CustomerApplication& a = user();
        a.fluid_factory().manufacture();
        a.fluid_factory().fluid_type().select_by_text_and_notify(p.fluid);
        if (p.specific_gravity > 0.0) {
            a.fluid()->set_fluid_name("Process liquid");
            a.fluid()->set_specific_gravity(p.specific_gravity);
            a.fluid()->viscosity().set_minimum(p.centipoise);
            a.fluid()->viscosity().set_value(p.centipoise);
            a.fluid()->viscosity().set_maximum(p.centipoise);
        }
        a.pipe().set_inside_diameter(p.inside_diameter, "inches");
        a.pressure().set_gage_reference(absolute_reference_text);
        a.pressure().set_minimum(14.696);
        a.pressure().set_maximum(100.0);
        a.temperature().set_minimum(60.0);
        a.temperature().set_maximum(100.0);
        a.flow_rate().set_unit_of_measure(p.flow_unit);
        a.flow_rate().set_denominator_unit(p.time_unit);
        a.flow_rate().set_minimum(p.minimum_flow);
        a.flow_rate().set_maximum(p.maximum_flow);
    }

    // What Window > Meter Type does.
    void open() { state_manager().show_meter_type(); }

    MeterTypeWindow& window()
    {
        auto* w = dynamic_cast<MeterTypeWindow*>(state_manager().saved_window(3).get());
        if (w == nullptr)
            throw std::runtime_error("no Meter Type window");
        return *w;
    }
    StateMeterTypeInterface* view() { return dynamic_cast<StateMeterTypeInterface*>(sizing().meter_type_interface()); }

    void choose(std::string_view technology)
    {
        EXPECT_TRUE(platform::headless::driver::choose(window().meter_type_box(), technology)) << technology;
    }

    // The conditions table as shown, row by row.
    Rows conditions() { return grid_rows(window().flow_info_list(), MeterTypeWindow::flow_info_rows); }

    // The model grid as shown; empty without one.
    Rows models()
    {
        MultiColumnList* grid = window().models_list();
        if (grid == nullptr)
            return {};
        return grid_rows(*grid, grid->rows_per_column() - 1);
    }

    // The window's controls with that control id.
    int controls_with_id(int id)
    {
        int found = 0;
        for (platform::Window* child : window().children())
            found += child->control_id() == id ? 1 : 0;
        return found;
    }

    void then_exit()
    {
        then([this] {
            // The meter types' shared lists outlive the program's windows: their windows go first.
            MeterType::meter_type_notes().close_window();
            MeterType::compatibility_exceptions().close_window();
            sizing_file().mark_unchanged();
            EXPECT_TRUE(menu(menu_option_constants::file_exit));
        });
    }

    MeterTypeAmongTestScreens views{screens};
};

}  // namespace korvande::test_support
