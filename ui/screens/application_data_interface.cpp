/*
 * Binds each triple row of the input window to its measure. make_bridges ties the row's three text
 * boxes to the triple's minimum, nominal and maximum dispatchers, and then each row kind adds
 * bridges for its own unit boxes. The row kinds differ in which window boxes they name and which
 * dispatchers their unit bridges use. The temperature row also holds back refreshing unless
 * temperatures are entered.
 */
#include "ui/screens/application_data_interface.h"

#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/triple_flow_rate.h"
#include "ui/bridges/maximum_measure_value_bridge.h"
#include "ui/bridges/minimum_measure_value_bridge.h"
#include "ui/bridges/nominal_measure_value_bridge.h"
#include "ui/bridges/public_measure_unit_bridge.h"
#include "ui/bridges/triple_flow_rate_denominator_bridge.h"
#include "ui/bridges/triple_pressure_gage_bridge.h"

namespace korvande {

TripleValueInterface::TripleValueInterface(
    CustomerApplicationWindow& window, PublicTripleMeasure& triple, CustomerApplication& customer_application)
    : ChildInterface(window, triple)
    , window_(&window)
    , triple_(&triple)
    , customer_application_(&customer_application)
{
}

void TripleValueInterface::make_bridges()
{
    Bridge::make<MinimumMeasureValueBridge>(*this, minimum_text_box(), triple_->minimum_value_dispatcher());
    Bridge::make<NominalMeasureValueBridge>(*this, nominal_text_box(), triple_->nominal_value_dispatcher());
    Bridge::make<MaximumMeasureValueBridge>(*this, maximum_text_box(), triple_->maximum_value_dispatcher());
    make_unit_bridges();
}

void TripleValueInterface::after_minimum_refresh()
{
    // The focus moves to the row's unit box only when the triple reports all_set_to_minimum;
    // otherwise it stays where it is.
    if (triple_->all_set_to_minimum())
        focus_unit_box();
}

PressureInterface::PressureInterface(
    CustomerApplicationWindow& window, TriplePressure& triple_pressure, CustomerApplication& customer_application)
    : ApplicationDataInterface(window, triple_pressure, customer_application)
    , triple_pressure_(&triple_pressure)
{
}

void PressureInterface::make_unit_bridges()
{
    Bridge::make<PublicMeasureUnitBridge>(*this, window().units_pressure_text(), triple().unit_of_measure_dispatcher());
    // The gage bridge needs triple_pressure_, because triple() gives only the PublicTripleMeasure
    // view, which has no gage_dispatcher.
    Bridge::make<TriplePressureGageBridge>(*this, window().gage_abs_text(), triple_pressure_->gage_dispatcher());
}

TemperatureInterface::TemperatureInterface(
    CustomerApplicationWindow& window, TripleTemperature& triple, CustomerApplication& customer_application)
    : ApplicationDataInterface(window, triple, customer_application)
{
}

void TemperatureInterface::make_unit_bridges()
{
    // Temperature has no second unit box, so one bridge is enough and no typed pointer is kept.
    Bridge::make<PublicMeasureUnitBridge>(
        *this, window().units_temperature_text(), triple().unit_of_measure_dispatcher());
}

void TemperatureInterface::refresh_all_bridges()
{
    // When temperatures are not entered, the whole refresh is skipped, for value and unit bridges
    // alike.
    if (customer_application() != nullptr && customer_application()->temperature_is_entered()) {
        ApplicationDataInterface::refresh_all_bridges();
    }
}

FlowRateInterface::FlowRateInterface(
    CustomerApplicationWindow& window, TripleFlowRate& triple_flow_rate, CustomerApplication& customer_application)
    : ApplicationDataInterface(window, triple_flow_rate, customer_application)
    , triple_flow_rate_(&triple_flow_rate)
{
}

void FlowRateInterface::make_unit_bridges()
{
    Bridge::make<PublicMeasureUnitBridge>(
        *this, window().units_flow_rate_1_text(), triple().unit_of_measure_dispatcher());
    // The second unit box binds to denominator_dispatcher through triple_flow_rate_, which is kept
    // typed because triple() does not offer it.
    Bridge::make<TripleFlowRateDenominatorBridge>(
        *this, window().units_flow_rate_2_text(), triple_flow_rate_->denominator_dispatcher());
}

}  // namespace korvande
