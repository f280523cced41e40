#pragma once

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/quantity.h"
#include "sizing/order_code/category_owner.h"
#include "sizing/order_code/order_code_rule.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

class CustomerApplication;
class Fluid;
class MeterModel;
class MeterTypeScreen;
class ModelSpecificationCategory;
class NotificationsList;
class Pipe;
class PublicTripleMeasure;
class RotorCalibration;
class SizingSpecification;
class TripleDensity;
class TripleFlowRate;
class TriplePressure;
class TripleTemperature;
class Viscosity;
class ZavoOrder;

// One meter technology the user can choose: its service limits, its model grid, its order-code
// categories with the order code built from them, the order list that sizing files store, and the
// compatibility check of the chosen options. One class per technology supplies the limits, the
// models, the grid columns, the categories and the option rules; this class holds what they share.
//
// Every process value comes from the sizing's calculated application, in its fixed units: degF,
// psia, inches, ft/s, lb/ft3, cP.
//
// Creation is two-phase, because the grid and the order-selection record are sized by the
// technology's column_count and category_count: construct, then make();
// MeterType::create<T>(order) does both.
//
// The order code and the categories (see also ModelSpecificationCategory):
// - build_categories() makes the array, runs the technology's create_categories (which appends
//   each category with append_category, in order-code order, then calls register_categories),
//   applies an order list read from a file, and rebuilds the order code.
// - register_categories() gives each category its position (1..category_count); new categories
//   hold no choice, so the record is emptied (unless a list read waits); category_array_is_full()
//   is then true.
// - From then on a category tells its meter type of every selection change: when
//   selections_are_live() it calls record_category_selection(number, position), and in any case
//   update_order_code(), which rebuilds the order code, notifies order_code_dispatcher, and
//   clears has_been_checked (notifying has_been_checked_dispatcher).
// - The order-selection record (one selection number per category, 0 = no choice) is what the
//   sizing file stores as the order list: order_list_text() writes it, set_order_code() reads it
//   back. It holds the choices the user made (or a file gave), never the defaults a category shows
//   while it holds none, so looking at the categories stores nothing. A list read waits
//   (selections not live) until apply_pending_order_list() or the next build applies it; a number
//   outside a category's options is no choice.
// - Built categories follow the fluid the user enters: when its kind changes, a technology whose
//   categories or entries depend on it replaces them at once (follow_ordered_fluid), after telling
//   the work order, so the screens that show them close at the change.
class MeterType : public BusinessTerminal, public CategoryOwner {
public:
    // Room of the "Order Code Buildup" screen.
    static constexpr int maximum_category_count = 14;
    // Two heading rows and up to six model rows.
    static constexpr int maximum_grid_row_count = 8;

    template <class T>
    static std::unique_ptr<T> create(ZavoOrder* order)
    {
        auto meter_type = std::make_unique<T>(order);
        meter_type->make();
        return meter_type;
    }

    // `order` is the work order that owns the meter type; it may be null for a meter type that
    // works without a sizing (its application queries are then program errors).
    explicit MeterType(ZavoOrder* order);
    MeterType(const MeterType&) = delete;
    MeterType& operator=(const MeterType&) = delete;
    ~MeterType() override;

    // Sizes the grid (8 rows of column_count empty cells) and the order-selection record
    // (category_count zeros). A technology with more categories than the screen has rows, or
    // without a column, is a program error. Technologies with more to make extend it.
    virtual void make();

    ZavoOrder* zavo_order() const { return zavo_order_; }
    const std::string& meter_type_name() const { return meter_type_name_; }
    void set_meter_type_name(std::string_view name) { meter_type_name_ = name; }

    // ---- What each technology says ----
    virtual int column_count() const = 0;
    // Second heading row of a grid column (its unit).
    virtual std::string column_unit_text(int column) const = 0;
    virtual int category_count() const = 0;
    virtual int model_count() const = 0;
    virtual bool is_liquid_only() const { return false; }
    // Whether the work order runs check_service_conditions.
    virtual bool checks_service_conditions() const { return true; }
    virtual bool models_can_be_displayed() const { return model_display_permitted_; }
    virtual bool has_order_code() const { return true; }
    virtual bool has_calibration_info() const { return false; }
    // The rotor calibration of the technology that has one (the insertion turbine); null for
    // every other.
    virtual RotorCalibration* rotor_calibration() const { return nullptr; }
    virtual bool has_footnote() const { return false; }
    virtual std::string footnote_text() const { return {}; }
    // Limits: degF, degF, psia; a limit of 0 sets none.
    virtual double minimum_temperature_limit() const = 0;
    virtual double maximum_temperature_limit() const = 0;
    virtual double maximum_pressure_limit() const = 0;
    // Inches, centipoise; 0 sets none.
    virtual double minimum_pipe_inside_diameter() const { return 0.0; }
    virtual double maximum_viscosity_limit() const { return 0.0; }

    // ---- Calculation and service conditions ----
    // The technology's working constants, then its models. In an application that cannot be
    // computed no model is valid.
    void calculate();
    // The calculated application can be sized: its flows are numbers with no sizing problem
    // (CustomerApplication::sizing_problems), its velocities and densities are numbers.
    bool application_is_computable() const;
    // Rebuilds "Meter Type Notes": what keeps the flows from being sized, then, for a technology
    // that checks service conditions, the limits, gas for a liquid-only type, the fluid's own
    // problem, no valid models, and the technology's notes. Each of the first ones, and a broken
    // limit, blocks the grid (models_can_be_displayed false). Shows the list when it holds a note,
    // else closes it; without `show_notes` no window is opened, and one already open follows the list.
    void check_service_conditions(bool show_notes = true);
    bool model_display_permitted() const { return model_display_permitted_; }
    // Valid models counted by the last service-condition check.
    int predicted_valid_model_count() const { return predicted_valid_model_count_; }

    // ---- Model grid ----
    const std::vector<std::unique_ptr<MeterModel>>& model_array() const { return model_array_; }
    // The valid models of the last grid load, in model order.
    const std::vector<MeterModel*>& valid_model_array() const { return valid_model_array_; }
    // Fills the grid (headings, then up to six valid models around the last undersized one; the
    // model rows are emptied first) and places it on the screen.
    void load_model_grid(MeterTypeScreen& screen);
    // Fills the grid's texts only, for a sizing shown without the screen.
    void fill_model_grid();
    // Takes the grid off the screen, when there is one.
    void unload(MeterTypeScreen* screen);
    bool is_loaded() const { return is_loaded_; }
    // The smaller of model_count + 2 and 8.
    int grid_row_count() const;
    // The text of cell (row 1..8, column 1..column_count); empty when never written. Outside the
    // grid it is a program error.
    std::string grid_text(int row, int column) const;
    DataDispatcher& grid_dispatcher() { return grid_dispatcher_; }

    // ---- Order code ----
    // The categories in order-code order; empty until build_categories.
    const std::vector<std::unique_ptr<ModelSpecificationCategory>>& category_array() const { return category_array_; }
    // The categories have been built and all are present. A technology whose categories depend on
    // the application may also answer false when they were built for another one.
    virtual bool categories_ready() const { return categories_built_ && category_array_is_full_; }
    // Builds the categories anew (telling the work order first when there were some), applies a
    // waiting order list and rebuilds the order code, as no change of the sizing unless the record
    // comes out different.
    void build_categories();
    bool category_array_is_full() const override { return category_array_is_full_; }
    // False while an order list read from a file waits to be applied.
    bool selections_are_live() const override { return !categories_are_updated_from_order_list_; }
    // Called by a category whose selection changed: `number` at `position` (1..category_count).
    void record_category_selection(int number, int position) override;
    // Some category holds a choice: the order code is then one the user made.
    bool holds_order_choice() const;
    // The non-empty selected codes of the categories in order, joined by "-"; then notifies the
    // order code's listeners and clears has_been_checked.
    void update_order_code() override;
    const std::string& order_code() const { return secret_order_code_; }
    DataDispatcher& order_code_dispatcher() { return order_code_dispatcher_; }
    bool has_been_checked() const { return has_been_checked_; }
    DataDispatcher& has_been_checked_dispatcher() { return has_been_checked_dispatcher_; }
    // Rebuilds "Compatibility Exceptions" with the technology's rules; with no exception the code
    // counts as checked and the list's window closes, otherwise the list is shown.
    void check_order_code();
    // The technology's compatibility rules on its categories, in the order they are tested: each
    // whose condition holds adds its message to "Compatibility Exceptions".
    virtual std::span<const OrderCodeRule> order_code_rules() const = 0;

    // The order-selection record as a braced list: "{1 3 0}"; "{}" without categories.
    std::string order_list_text() const;
    // Reads an order list ("{2 1 4}") that waits for the next build of the categories. A text that
    // is not a braced list of category_count integers is reported to the error log and ignored.
    void set_order_code(std::string_view text);
    // Applies a waiting order list at once, to categories built anew (a 0 shows the row's
    // default). A list that selects nothing is the record of categories never built; it waits for
    // the build, which selects the defaults.
    void apply_pending_order_list();
    // The selection number stored for position i (1..category_count); 0 for no choice.
    int order_selection(int i) const override;

    // ---- The notification lists every meter type shares ----
    static NotificationsList& meter_type_notes();
    static NotificationsList& compatibility_exceptions();

    // ---- The calculated application, for the technologies, their models and the calibration ----
    SizingSpecification& sizing_specification() const;
    bool results_are_metric() const;
    CustomerApplication& calculated_application() const;
    Pipe& pipe() const;
    TripleTemperature& temperature() const;
    TriplePressure& pressure() const;
    TripleFlowRate& flow_rate() const;
    TripleFlowRate& velocity() const;
    PublicTripleMeasure& reynolds_number() const;
    // The application's fluid; the placeholder fluid while the application has none (a new
    // sizing's calculation copy before its first calculation).
    Fluid& fluid() const;
    std::unique_ptr<TripleDensity> fluid_density() const;
    Viscosity& fluid_viscosity() const;
    bool fluid_is_gas() const;
    bool fluid_is_liquid() const;
    double pipe_inside_diameter() const;
    Quantity pipe_inside_diameter_quantity() const;
    Quantity pipe_area() const;
    double pipe_cross_section_area() const;
    bool flow_unit_is_mass() const;
    bool flow_unit_is_volume() const;
    bool flow_unit_is_velocity() const;
    bool flow_unit_is_metric() const;
    // The fluid the order code is for: the one the user entered, which the next calculation
    // copies (the calculated application lags behind it, after a sizing file is opened say).
    // False without a fluid.
    bool ordered_fluid_is_gas() const;
    bool has_pipe_size_limit() const { return minimum_pipe_inside_diameter() > 0.0; }
    bool has_viscosity_limit() const { return maximum_viscosity_limit() > 0.0; }

    // ---- Notes, for the technologies ----
    void add_meter_type_note(std::string text);
    // A note that keeps the grid off the screen.
    void add_blocking_note(std::string text);
    void add_compatibility_exception(std::string text);

    // ---- Category queries of the technologies' rules; i is the position, 1..category count ----
    int category_selection(int i) const;
    bool category_code_is(int i, std::string_view code) const;
    bool is_category_unselected(int i) const;
    // The position of `code` in category i's list; 0 when absent.
    int category_code_position(int i, std::string_view code) const;
    // Category i has a selection and it lies before (after) the position of `code`. A code that
    // the category's list does not hold is a program error.
    bool category_selection_before(int i, std::string_view code) const;
    bool category_selection_after(int i, std::string_view code) const;
    // Category i has a selection and it lies between the positions of the two codes, inclusive.
    bool category_selection_between(int i, std::string_view first_code, std::string_view last_code) const;

protected:
    // ---- The technology's steps ----
    virtual void prepare_constants() = 0;
    // Sets the column headings and appends every model with append_model.
    virtual void build_models() = 0;
    virtual void add_no_models_note();
    virtual void add_type_notes() = 0;
    // Appends the categories with append_category, in order-code order, then register_categories.
    virtual void create_categories() = 0;

    void set_column_heading(int column, std::string text);
    // The unit row of a grid of one model column headed `model_unit`, then `flow_columns` columns in
    // the flow rate's unit and a last one in the pressure-drop unit. Other columns are a program error.
    std::string model_flow_pressure_unit_text(int column, std::string_view model_unit, int flow_columns) const;
    void append_model(std::unique_ptr<MeterModel> model);
    void append_category(std::unique_ptr<ModelSpecificationCategory> category);
    void register_categories();
    // An empty set of categories counts as complete.
    void set_category_array_is_full() { category_array_is_full_ = true; }
    // Tells the work order's meter_type_rebuild_dispatcher that categories or rotors about to be
    // replaced are going; nothing without an order.
    void announce_rebuild();
    // The fluid type the user enters changed while this is the order's meter type and its
    // categories are built: categories that are no longer ready are built anew. Technologies whose
    // entries depend on the fluid extend it.
    virtual void follow_ordered_fluid();

private:
    // The service limits, the fluid's problem, no valid models and the technology's notes.
    void check_limits();
    // One add_compatibility_exception per broken rule.
    void check_category_combinations();
    void apply_order_selection();
    void report_order_list_error(std::string_view text, int count) const;
    ModelSpecificationCategory& category_at(int i) const;
    std::size_t checked_column(int column) const;

    // Listens to the fluid type of the user's application while categories are built.
    class OrderedFluidWatch : public Notifiable {
    public:
        explicit OrderedFluidWatch(MeterType& meter_type)
            : meter_type_(meter_type)
        {
        }
        void on_notification() override;

    private:
        MeterType& meter_type_;
    };

    std::string meter_type_name_;
    ZavoOrder* zavo_order_;
    std::array<std::vector<std::string>, maximum_grid_row_count> model_grid_data_;
    std::vector<std::string> column_heading_array_;
    std::vector<std::unique_ptr<ModelSpecificationCategory>> category_array_;
    std::vector<int> order_selection_array_;
    std::vector<std::unique_ptr<MeterModel>> model_array_;
    std::vector<MeterModel*> valid_model_array_;
    // Made on first need, for an application without a fluid.
    mutable std::unique_ptr<Fluid> placeholder_fluid_;
    DataDispatcher order_code_dispatcher_;
    DataDispatcher has_been_checked_dispatcher_;
    DataDispatcher grid_dispatcher_;
    OrderedFluidWatch ordered_fluid_watch_{*this};
    std::string secret_order_code_;
    bool model_display_permitted_ = false;
    bool is_loaded_ = false;
    bool categories_built_ = false;
    bool categories_are_updated_from_order_list_ = false;
    bool category_array_is_full_ = false;
    bool has_been_checked_ = false;
    int predicted_valid_model_count_ = 0;
};

}  // namespace korvande
