#pragma once

#include "foundation/data/senior_business_terminal.h"

#include <memory>
#include <string>

namespace korvande {

class Customer;
class CustomerApplication;
class MeterTypeScreen;
class NotificationsList;
class SalesRep;
class ScreenNavigator;
class ScreenNavigatorHolder;
class ZavoOrder;

// The root of the one sizing the program holds: the customer and sales representative, the
// application the user edits and its calculation copy in engine units, and the "Insufficient
// Data" list. The parts are made once for the run and shared by every SizingSpecification object, so an
// application restarted after a failure finds them as they were. Nothing is computed while the
// user types: the calculation runs on demand, and only when an input changed since the last one.
//
// A restart makes a new SizingSpecification and may destroy the one before: the work order, made once
// for the run, is linked to the newest SizingSpecification still alive (none when all are gone), never
// to the one that happened to make it.
class SizingSpecification : public SeniorBusinessTerminal {
public:
    SizingSpecification();
    // Made by the application object, which holds the state manager the screens' close events move.
    explicit SizingSpecification(ScreenNavigatorHolder* application);
    SizingSpecification(const SizingSpecification&) = delete;
    SizingSpecification& operator=(const SizingSpecification&) = delete;
    ~SizingSpecification() override;

    // The newest SizingSpecification still alive; null when there is none.
    static SizingSpecification* current();
    // A link to this SizingSpecification that turns null when it is destroyed, for the objects of the
    // run that outlive a restart.
    std::weak_ptr<SizingSpecification> link() const { return self_; }

    // The shared parts, made on first use.
    static Customer& customer();
    static SalesRep& sales_rep();
    static CustomerApplication& customer_application();
    static CustomerApplication& calculated_application();
    static NotificationsList& insufficient_data_list();
    // The application's state manager, taken at the first call that finds one and kept for the
    // run: an application restarted later does not replace it. Null while none is found.
    ScreenNavigator* state_manager();
    // The work order of the run, made on first use; linked to the current SizingSpecification.
    ZavoOrder& order();
    // Test hook: the next use makes new parts.
    static void reset_parts_for_testing();

    // A new sizing in the same objects (File New and Open).
    void reset();

    // True while no input of the user's application changed since the last calculation, and that
    // calculation left none that calculate completes (bring_results_up_to_date's leaves them as
    // stored: a missing flow, say).
    bool nothing_changed_since_calculation() const;
    void calculate_if_changed();
    // The whole calculation: the user's missing flows filled in, the user's application copied into
    // engine units, the fluid's densities and viscosities, the velocities and the Reynolds-number
    // range there, and the results copied back in the user's units. Needs a fluid
    // (fluid_is_selected). Flows that cannot be sized (CustomerApplication::sizing_problems) leave
    // the user's velocities and Reynolds numbers empty: the engine's numbers for them mean nothing.
    void calculate();
    // Counts the calculations of the run: the results of the last one carry this number.
    static int calculation_count();
    // The results as the inputs stand, for what shows them apart from the "Meter Type" screen (the
    // report, the main window's summary, "Calibration Info"): the calculation when an input changed,
    // then the meter type's models, notes and grid texts when they are older than it, then its rotor
    // calibration when its inputs changed. Nothing unless results_can_be_calculated. Showing the
    // results changes nothing that a save writes: the calculation fills in missing flows on the
    // calculation copy only, leaves an entered viscosity and temperature as stored, and the
    // calibration keeps its points' order; the results are those calculate gives. True when the
    // meter type was calculated.
    bool bring_results_up_to_date();
    // A fluid type is chosen and some flow entered.
    bool results_can_be_calculated() const;

    // Set by each calculation: the user's temperatures are in degrees Celsius, so the results are
    // shown in kg/m3, m/s and bar.
    bool results_are_metric() const { return results_are_metric_; }
    std::string pressure_unit_name() const { return results_are_metric_ ? "bar" : "psi"; }

    // The user's application has a fluid of a named type.
    bool fluid_is_selected() const;
    void check_for_insufficient_data();
    // Guards of the "Order Code Buildup" and "Calibration Info" screens: the order's meter type has
    // an order code, or calibration data; false without a meter type.
    bool meter_type_has_order_code();
    bool meter_type_has_calibration_info();
    // The open "Meter Type" screen: the last of the views that is one; null when none is.
    MeterTypeScreen* meter_type_interface() const;
    void add_insufficient_data_message(std::string text);

protected:
    // A screen's Back, Next and Close (or OK) move the state manager.
    void on_back() override;
    void on_next() override;
    void on_ok() override;

private:
    // What a calculation does with the inputs the user's application stores.
    enum class StoredInputs { completed, kept };
    void calculate(StoredInputs stored);
    // The calculation copy's results into the user's application, in the user's units; false when
    // an input was left as stored that calculate would have set.
    bool copy_results_back(StoredInputs stored);
    // No input changed since the last calculation of either kind.
    bool results_are_current() const;

    // Owns nothing: it only tells the links of link() when this SizingSpecification is gone.
    std::shared_ptr<SizingSpecification> self_;
    ScreenNavigatorHolder* korvande_ = nullptr;
    bool results_are_metric_ = false;
};

}  // namespace korvande
