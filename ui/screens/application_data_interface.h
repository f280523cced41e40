#pragma once
#include "foundation/measures/public_triple_measure.h"
#include "ui/bridges/child_interface.h"
#include "ui/bridges/triple_value_bridge.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class CustomerApplication;
class TripleFlowRate;
class TriplePressure;
class TripleTemperature;

// A row of the Application Input window with a minimum, a nominal and a maximum box bound to one
// triple of the working application, and the row's unit drop-downs. When a first minimum fills
// the whole row, the focus moves on to the unit box.
class TripleValueInterface : public ChildInterface, public TripleRowOwner {
public:
    PublicTripleMeasure& triple() const { return *triple_; }
    CustomerApplication* customer_application() const { return customer_application_; }

    void after_minimum_refresh() override;

protected:
    TripleValueInterface(
        CustomerApplicationWindow& window, PublicTripleMeasure& triple, CustomerApplication& customer_application);

    CustomerApplicationWindow& window() const { return *window_; }

    // The three value bridges, then the unit bridges.
    void make_bridges() override;
    virtual TextBox& minimum_text_box() const = 0;
    virtual TextBox& nominal_text_box() const = 0;
    virtual TextBox& maximum_text_box() const = 0;
    virtual void make_unit_bridges() = 0;
    virtual void focus_unit_box() = 0;

private:
    CustomerApplicationWindow* window_;
    PublicTripleMeasure* triple_;
    CustomerApplication* customer_application_;
};

// A triple row of the application's process conditions: refreshed only with its application.
class ApplicationDataInterface : public TripleValueInterface {
public:
    bool is_ready_to_refresh() const override
    {
        return TripleValueInterface::is_ready_to_refresh() && customer_application() != nullptr;
    }

protected:
    using TripleValueInterface::TripleValueInterface;
};

// The pressure row: its unit and whether the values are gage or absolute.
class PressureInterface : public ApplicationDataInterface {
public:
    PressureInterface(
        CustomerApplicationWindow& window, TriplePressure& triple_pressure, CustomerApplication& customer_application);

protected:
    TextBox& minimum_text_box() const override { return window().minimum_pressure_text(); }
    TextBox& nominal_text_box() const override { return window().nominal_pressure_text(); }
    TextBox& maximum_text_box() const override { return window().maximum_pressure_text(); }
    void make_unit_bridges() override;
    void focus_unit_box() override { window().units_pressure_text().set_focus(); }

private:
    TriplePressure* triple_pressure_;
};

// The temperature row, shown only for fluids whose temperatures the user enters.
class TemperatureInterface : public ApplicationDataInterface {
public:
    TemperatureInterface(
        CustomerApplicationWindow& window, TripleTemperature& triple, CustomerApplication& customer_application);

    // Only while the fluid takes the user's temperatures (not for saturated steam).
    void refresh_all_bridges() override;

protected:
    TextBox& minimum_text_box() const override { return window().minimum_temperature_text(); }
    TextBox& nominal_text_box() const override { return window().nominal_temperature_text(); }
    TextBox& maximum_text_box() const override { return window().maximum_temperature_text(); }
    void make_unit_bridges() override;
    void focus_unit_box() override { window().units_temperature_text().set_focus(); }
};

// The flow-rate row: the flow unit (mass, volume or velocity) and the time unit.
class FlowRateInterface : public ApplicationDataInterface {
public:
    FlowRateInterface(
        CustomerApplicationWindow& window, TripleFlowRate& triple_flow_rate, CustomerApplication& customer_application);

protected:
    TextBox& minimum_text_box() const override { return window().minimum_flow_rate_text(); }
    TextBox& nominal_text_box() const override { return window().nominal_flow_rate_text(); }
    TextBox& maximum_text_box() const override { return window().maximum_flow_rate_text(); }
    void make_unit_bridges() override;
    void focus_unit_box() override { window().units_flow_rate_1_text().set_focus(); }

private:
    TripleFlowRate* triple_flow_rate_;
};

}  // namespace korvande
