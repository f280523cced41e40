/*
 * Test doubles for sizing a meter type: TestMeterType is a MeterType whose column count, category
 * count, model rows, limits, notes, order-code rules and a forced failure are public fields that
 * its overrides read each time they are called. build_models turns each TestModelRow into a
 * TestModel named M1, M2 and so on, and create_categories makes up to three TestCategory objects,
 * each over its own TestCategoryList. FakeMeterTypeScreen and FakeMeterTypeView write add and
 * remove calls into a shared Log, which they hold by reference, so the Log must outlive them.
 * FakeMainWindow installs itself as the shared terminal's main window for its lifetime and, on
 * destruction, empties MeterType's two static notification lists.
 */
#pragma once

#include "foundation/data/notifications_list.h"
#include "foundation/data/senior_business_terminal.h"
#include "foundation/data/view_parent_window.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/order_code_rule.h"

#include "foundation/fake_views.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvande::testing {

using Log = std::vector<std::string>;

// An order-code list of the entries given.
class TestCategoryList final : public ModelSpecificationCategoryList {
public:
    // The entries are moved in and kept for the list's life; fill_entries hands this same vector
    // to extend_options.
    explicit TestCategoryList(std::vector<OrderCodeEntry> entries)
        : entries_(std::move(entries))
    {
    }
    // The count comes straight from the stored entries, for example 3 for the Body list B1, B2,
    // B3.
    int option_list_count() const override { return static_cast<int>(entries_.size()); }

protected:
    void fill_entries() override { extend_options(entries_); }

private:
    std::vector<OrderCodeEntry> entries_;
};

// A category over its own list, with the default it is given.
class TestCategory final : public ModelSpecificationCategory {
public:
    // The category owns its list, made through OptionList::create from the entries given;
    // default_number is returned unchanged by default_option_number.
    TestCategory(MeterType& meter_type, std::string name, std::vector<OrderCodeEntry> entries, int default_number)
        : ModelSpecificationCategory(meter_type)
        , name_(std::move(name))
        , list_(OptionList::create<TestCategoryList>(std::move(entries)))
        , default_number_(default_number)
    {
    }
    const ModelSpecificationCategoryList& option_list() const override { return *list_; }
    std::string category_name() const override { return name_; }
    int default_option_number() const override { return default_number_; }

private:
    std::string name_;
    std::unique_ptr<TestCategoryList> list_;
    int default_number_;
};

// A grid row whose cells read "<name>/<column>".
class TestModel final : public MeterModel {
public:
    // valid goes to the base through set_valid in the constructor body; undersized is only stored
    // and reported.
    TestModel(MeterType& meter_type, std::string name, bool valid, bool undersized)
        : MeterModel(meter_type)
        , name_(std::move(name))
        , undersized_(undersized)
    {
        set_valid(valid);
    }
    // For model "M2" and column 3 this gives "M2/3", so a test can tell which row and column a
    // cell came from.
    std::string cell_text(int column) const override { return name_ + "/" + std::to_string(column); }
    bool is_undersized() const override { return undersized_; }

private:
    std::string name_;
    bool undersized_;
};

// One entry per model to build; build_models names them in vector order, starting from 1.
struct TestModelRow {
    bool valid = true;
    bool undersized = false;
};

// A technology for the frame's tests: what it builds and checks is set by the test.
//   categories: "Body" (codes "B1" "B2" "B3", default 0), "Size" ("S1" "S2", default 0),
//   "Output" ("O1" "O2", default 1).
class TestMeterType final : public MeterType {
public:
    using MeterType::MeterType;

    int column_count() const override { return columns; }
    std::string column_unit_text(int column) const override { return "unit " + std::to_string(column); }
    int category_count() const override { return categories; }
    int model_count() const override { return static_cast<int>(model_rows.size()); }
    double minimum_temperature_limit() const override { return -40.0; }
    double maximum_temperature_limit() const override { return 500.0; }
    double maximum_pressure_limit() const override { return 1400.0; }
    double minimum_pipe_inside_diameter() const override { return pipe_limit; }
    double maximum_viscosity_limit() const override { return viscosity_limit; }
    bool is_liquid_only() const override { return liquid_only; }
    std::span<const OrderCodeRule> order_code_rules() const override { return rules; }

    // The overrides read these fields at every call, so a change a test makes takes effect the
    // next time the base asks.
    int columns = 3;
    // This caps how many of Body, Size and Output are made, in that order: 2 gives Body and Size
    // only, anything above 3 still gives three, and 0 or less gives none.
    int categories = 3;
    std::vector<TestModelRow> model_rows;
    double pipe_limit = 0.0;
    double viscosity_limit = 0.0;
    bool liquid_only = false;
    std::vector<std::string> type_notes;
    // Each rule adds its message when it holds.
    std::vector<OrderCodeRule> rules;
    // This counts every call to prepare_constants, including calls that then throw because
    // fail_calculation is set.
    int prepare_count = 0;
    bool fail_calculation = false;

protected:
    void prepare_constants() override
    {
        // The count comes before the throw, so a failed calculation still shows as one attempt.
        ++prepare_count;
        if (fail_calculation)
            throw std::runtime_error("test meter type: calculation failed");
    }
    // Headings are numbered from 1 to columns. With model_rows {{}, {false, true}}, M1 is valid
    // and M2 is invalid and undersized.
    void build_models() override
    {
        for (int c = 1; c <= columns; ++c)
            set_column_heading(c, "Head " + std::to_string(c));
        // n is pre-incremented, so the first model is named M1.
        int n = 0;
        for (auto const& row : model_rows)
            append_model(std::make_unique<TestModel>(*this, "M" + std::to_string(++n), row.valid, row.undersized));
    }
    void add_type_notes() override
    {
        for (auto const& note : type_notes)
            add_meter_type_note(note);
    }
    void create_categories() override
    {
        std::vector<std::pair<std::string, std::vector<OrderCodeEntry>>> const all{
            {"Body", {{"Body one", "B1"}, {"Body two", "B2"}, {"Body three", "B3"}}},
            {"Size", {{"Small", "S1"}, {"Large", "S2"}}},
            {"Output", {{"Pulse", "O1"}, {"Current", "O2"}}},
        };
        // Both bounds apply, so a categories value larger than the table stops at its three
        // entries.
        for (int i = 0; i < categories && i < static_cast<int>(all.size()); ++i) {
            auto const& [name, entries] = all[static_cast<std::size_t>(i)];
            append_category(
                ModelSpecificationCategory::create<TestCategory>(*this, name, entries, name == "Output" ? 1 : 0));
        }
        // This runs once after the loop, even when no category was made.
        register_categories();
    }
};

// The "Meter Type" screen: logs what the meter types place on it.
class FakeMeterTypeScreen final : public MeterTypeScreen {
public:
    explicit FakeMeterTypeScreen(Log& log)
        : log_(log)
    {
    }
    // For a meter type with 4 rows and 3 columns this logs "add <meter_type_name()> 4x3".
    void add_meter_type_selection(MeterType& meter_type, int rows, int columns) override
    {
        log_.push_back(
            "add " + meter_type.meter_type_name() + " " + std::to_string(rows) + "x" + std::to_string(columns));
    }
    void remove_meter_type_selection() override { log_.push_back("remove"); }

private:
    Log& log_;
};

// The "Meter Type" screen's view, as the sizing holds it while the screen is open.
class FakeMeterTypeView final : public Interface, public MeterTypeScreen {
public:
    // The view owns a FakeMeterTypeScreen over the same log, and both overrides forward to it, so
    // a view writes the same lines as a bare screen.
    explicit FakeMeterTypeView(Log& log)
        : screen_(log)
    {
    }
    int interface_id() const override { return 3; }
    void add_meter_type_selection(MeterType& meter_type, int rows, int columns) override
    {
        screen_.add_meter_type_selection(meter_type, rows, columns);
    }
    void remove_meter_type_selection() override { screen_.remove_meter_type_selection(); }

private:
    FakeMeterTypeScreen screen_;
};

// The main window, which opens the notification lists' windows; installed for the test's life.
class FakeMainWindow final : public ViewParentWindow {
public:
    explicit FakeMainWindow(Log& log)
        : log_(log)
    {
        // The destructor resets the main window to nullptr unconditionally, so only one
        // FakeMainWindow may be alive at a time.
        SeniorBusinessTerminal::shared_common().set_main_window(this);
    }
    ~FakeMainWindow() override
    {
        // Both lists are static on MeterType and outlive each test. Their windows are closed and
        // their messages cleared here, while this window is still the main window, so one test's
        // notes and exceptions never reach the next.
        MeterType::meter_type_notes().close_window();
        MeterType::compatibility_exceptions().close_window();
        MeterType::meter_type_notes().clear_messages();
        MeterType::compatibility_exceptions().clear_messages();
        SeniorBusinessTerminal::shared_common().set_main_window(nullptr);
    }
    std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) override
    {
        // Each list gets a FakeWindowView titled with the list's title that writes into the shared
        // log.
        return std::make_shared<FakeWindowView>(list.title(), 0, list, log_);
    }

private:
    Log& log_;
};

}  // namespace korvande::testing
