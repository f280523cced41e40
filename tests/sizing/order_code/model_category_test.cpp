#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/drop_down_list.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/order_code/category_owner.h"
#include "sizing/order_code/common_model_category.h"
#include "sizing/counting_listener.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/named_categories.h"
#include "sizing/order_code/one_option_category.h"
#include "sizing/order_code/order_code_lists.h"
#include "sizing/application/sizing.h"

namespace korvande {
namespace {

using testing::CountingListener;

// Stands in for a meter type: owns its categories, registers them as the
// meter type does, keeps the record of selections and builds the order code
// from the selected codes. Every call a category makes is counted.
class MeterTypeDouble final : public CategoryOwner {
public:
    bool category_array_is_full() const override { return full; }
    bool selections_are_live() const override { return live; }
    void record_category_selection(int number, int position) override
    {
        ++record_count;
        record.at(static_cast<std::size_t>(position) - 1) = number;
    }
    int order_selection(int position) const override { return record.at(static_cast<std::size_t>(position) - 1); }
    void update_order_code() override
    {
        ++rebuild_count;
        order_code.clear();
        for (const auto& category : categories) {
            const std::string code = category->selected_code();
            if (code.empty())
                continue;
            if (!order_code.empty())
                order_code += '-';
            order_code += code;
        }
    }

    void build(CategorySequenceId id, std::span<const OrderCodeEntry> rotors = {})
    {
        categories = make_categories(id, *this, rotors);
        record.assign(categories.size(), 0);
    }
    // As the meter type registers its categories: numbers them, records each
    // selection, then builds the order code. Resets the counters.
    void register_and_rebuild()
    {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            categories[i]->set_category_sequence_number(static_cast<int>(i) + 1);
            record[i] = categories[i]->selected_option_number();
        }
        full = true;
        update_order_code();
        record_count = 0;
        rebuild_count = 0;
    }
    ModelSpecificationCategory& category(int position) const
    {
        return *categories.at(static_cast<std::size_t>(position) - 1);
    }

    std::vector<std::unique_ptr<ModelSpecificationCategory>> categories;
    std::vector<int> record;
    std::string order_code;
    bool full = false;
    bool live = true;
    int record_count = 0;
    int rebuild_count = 0;
};

class CollectingDropDown final : public DropDownList {
public:
    void add_string(const std::string& text) override { entries.push_back(text); }
    std::vector<std::string> entries;
};

// Rotors as the insertion turbine's grid gives them.
const std::vector<OrderCodeEntry> gas_rotors
    = {{"G1 rotor", "G1"}, {"G2 rotor", "G2"}, {"G3 rotor", "G3"}, {"G4 rotor", "G4"}, {"G5 rotor", "G5"}};
const std::vector<OrderCodeEntry> liquid_rotors = {{"L1 rotor", "L1"}};

constexpr CategorySequenceId every_sequence[] = {
    CategorySequenceId::in_line_vortex,
    CategorySequenceId::insertion_vortex,
    CategorySequenceId::in_line_turbine_gas,
    CategorySequenceId::in_line_turbine_liquid,
    CategorySequenceId::insertion_turbine,
    CategorySequenceId::in_line_magnetic,
    CategorySequenceId::positive_displacement_helix,
    CategorySequenceId::positive_displacement_piston,
    CategorySequenceId::single_tube_mass,
};

class CategoryTest : public ::testing::Test {
protected:
    // The default application holds air, a gas.
    void SetUp() override { SizingSpecification::reset_parts_for_testing(); }
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }
};

// Every category every meter type builds: its name, its entries and what it
// selects at creation, while nothing reaches the meter type yet.
TEST_F(CategoryTest, EveryCategoryStartsOnItsDefaultAndTellsTheMeterTypeNothing)
{
    for (const CategorySequenceId id : every_sequence) {
        MeterTypeDouble meter_type;
        meter_type.build(id, gas_rotors);
        const auto definitions = category_sequence(id);
        ASSERT_EQ(meter_type.categories.size(), definitions.size());
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const CategoryDefinition& definition = definitions[i];
            const ModelSpecificationCategory& category = *meter_type.categories[i];
            SCOPED_TRACE(std::string(definition.category_name));
            EXPECT_EQ(category.category_name(), definition.category_name);
            EXPECT_EQ(category.category_sequence_number(), 0);
            EXPECT_TRUE(category.initialization_complete());

            const auto literal = definition.literal_entries();
            for (std::size_t e = 0; e < literal.size(); ++e) {
                const int n = static_cast<int>(e) + 1;
                EXPECT_EQ(category.option_list().option_text(n), literal[e].description);
                EXPECT_EQ(category.option_list().option_code(n), literal[e].code);
            }
            if (!literal.empty()) {
                EXPECT_EQ(category.option_count(), static_cast<int>(literal.size()));
            }
            if (definition.list) {
                EXPECT_EQ(category.option_count(), static_cast<int>(order_code_list_rows(*definition.list).size()));
            }

            switch (definition.selection_at_creation()) {
            case SelectionAtCreation::none:
                EXPECT_EQ(category.selected_option_number(), 0);
                EXPECT_EQ(category.selected_code(), "");
                break;
            case SelectionAtCreation::first_entry:
                EXPECT_EQ(category.selected_option_number(), 1);
                EXPECT_EQ(category.selected_code(), category.option_list().option_code(1));
                EXPECT_NE(category.selected_code(), "");
                break;
            case SelectionAtCreation::from_fluid:
                EXPECT_EQ(category.selected_option_text(), "Steam or gas");
                EXPECT_EQ(category.selected_code(), "S");
                break;
            }
        }
        EXPECT_EQ(meter_type.record_count, 0);
        EXPECT_EQ(meter_type.rebuild_count, 0);
        EXPECT_EQ(meter_type.record, std::vector<int>(definitions.size(), 0));
    }
}

TEST_F(CategoryTest, AMandatoryCategoryHoldsItsRealEntryAndAlwaysGivesItsCode)
{
    MeterTypeDouble meter_type;
    const auto style = ModelSpecificationCategory::create<MandatoryCategory>(
        meter_type, "Meter Style", "Inline Turbine for Gas Service", "TLG");
    EXPECT_EQ(style->selected_option_number(), 1);
    EXPECT_EQ(style->selected_option_text(), "Inline Turbine for Gas Service");
    EXPECT_EQ(style->selected_code(), "TLG");

    CollectingDropDown mandatory_entries;
    style->fill_combo_box(mandatory_entries);
    EXPECT_EQ(mandatory_entries.entries, std::vector<std::string>({"Inline Turbine for Gas Service"}));

    // The same entry without the mandate starts empty and offers a blank.
    const auto optional = ModelSpecificationCategory::create<OneOptionCategory>(
        meter_type, "Dual Sensor/Transmitter", "Dual Sensor and Transmitter", "DUAL");
    EXPECT_EQ(optional->selected_option_number(), 0);
    EXPECT_EQ(optional->selected_code(), "");
    CollectingDropDown optional_entries;
    optional->fill_combo_box(optional_entries);
    EXPECT_EQ(optional_entries.entries, std::vector<std::string>({"", "Dual Sensor and Transmitter"}));
}

TEST_F(CategoryTest, SelectedCodeIsANewStringEveryCall)
{
    MeterTypeDouble meter_type;
    const auto connection = ModelSpecificationCategory::create<TwoOptionCategory>(
        meter_type, "Connection Type", "Wafer", "W", "Flange", "F");
    std::string first = connection->selected_code();
    EXPECT_EQ(first, "");
    first = "changed by a caller";
    EXPECT_EQ(connection->selected_code(), "");

    connection->select(2);
    std::string code = connection->selected_code();
    code += "X";
    EXPECT_EQ(connection->selected_code(), "F");
    EXPECT_EQ(connection->option_list().option_code(2), "F");
}

TEST_F(CategoryTest, WideDropDownsFollowTheLongestDescription)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::in_line_vortex);
    const auto row = [&](std::string_view name) -> const ModelSpecificationCategory& {
        for (const auto& category : meter_type.categories) {
            if (category->category_name() == name)
                return *category;
        }
        throw KorvandeError("no row " + std::string(name));
    };
    EXPECT_FALSE(row("Connection Type").has_wide_options());
    EXPECT_FALSE(row("Fluid Type").has_wide_options());
    EXPECT_TRUE(row("Sensor Wires (Internal)").has_wide_options());
    EXPECT_TRUE(row("Wetted Parts").has_wide_options());

    // Exactly 29 characters is still narrow.
    const auto clamp = ModelSpecificationCategory::create<CommonModelCategory>(
        meter_type, "Sanitary Clamp", FixedOrderCodeList::make_new(OrderCodeListId::mass_sanitary_clamp_list));
    EXPECT_FALSE(clamp->has_wide_options());
}

// Once registered, a selection change is recorded at the category's place and
// the order code is built again before the category's own listeners hear of it.
TEST_F(CategoryTest, ARegisteredCategoryRecordsItsSelectionAndRebuildsTheOrderCode)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_vortex);
    meter_type.register_and_rebuild();
    EXPECT_EQ(meter_type.order_code, "XX-XXX-LOC-TOT");
    EXPECT_EQ(meter_type.record, std::vector<int>({0, 0, 1, 1, 1, 0, 0, 0}));

    ModelSpecificationCategory& model = meter_type.category(1);
    struct OrderCodeReader final : Notifiable {
        const MeterTypeDouble* meter_type = nullptr;
        std::vector<std::string> seen;
        void on_notification() override { seen.push_back(meter_type->order_code); }
    } reader;
    reader.meter_type = &meter_type;
    reader.register_with(model);

    model.select_by_text_and_notify("Q-Rod-700: Liquid, gas, or steam serice, 500 F (260 C)");
    EXPECT_EQ(model.selected_option_number(), 3);
    EXPECT_EQ(meter_type.record[0], 3);
    EXPECT_EQ(meter_type.order_code, "Q-Rod-700-XX-XXX-LOC-TOT");
    EXPECT_EQ(reader.seen, std::vector<std::string>({"Q-Rod-700-XX-XXX-LOC-TOT"}));

    meter_type.category(7).select_and_notify(2);
    EXPECT_EQ(meter_type.record[6], 2);
    EXPECT_EQ(meter_type.order_code, "Q-Rod-700-XX-XXX-LOC-TOT-CSA");

    // The blank entry of the drop-down: 0 recorded, the position leaves the code.
    model.select_by_text_and_notify("");
    EXPECT_EQ(model.selected_option_number(), 0);
    EXPECT_EQ(meter_type.record[0], 0);
    EXPECT_EQ(meter_type.order_code, "XX-XXX-LOC-TOT-CSA");
    EXPECT_EQ(reader.seen.back(), "XX-XXX-LOC-TOT-CSA");

    // A reset to the default is a change like any other.
    meter_type.category(3).select_and_notify(4);
    meter_type.category(3).reset_to_default();
    EXPECT_EQ(meter_type.record[2], 1);
    EXPECT_EQ(meter_type.order_code, "XX-XXX-LOC-TOT-CSA");
    EXPECT_EQ(meter_type.record_count, 5);
    EXPECT_EQ(meter_type.rebuild_count, 5);
}

TEST_F(CategoryTest, NothingIsRecordedBeforeRegistrationNorWhileAStoredListIsApplied)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_vortex);
    meter_type.category(1).select_and_notify(2);
    meter_type.category(3).reset_to_default();
    EXPECT_EQ(meter_type.record_count, 0);
    EXPECT_EQ(meter_type.rebuild_count, 0);
    EXPECT_EQ(meter_type.category(1).selected_code(), "Q-Rod-60S");

    meter_type.register_and_rebuild();
    EXPECT_EQ(meter_type.record[0], 2);

    // Applying a stored order list: the code follows, the record keeps the list.
    meter_type.live = false;
    meter_type.category(2).select_and_notify(1);
    EXPECT_EQ(meter_type.record_count, 0);
    EXPECT_EQ(meter_type.record[1], 0);
    EXPECT_EQ(meter_type.rebuild_count, 1);
    EXPECT_EQ(meter_type.order_code, "Q-Rod-60S-" + meter_type.category(2).selected_code() + "-XX-XXX-LOC-TOT");
}

// A selection number from outside (a stored order list) that lies beyond a
// category's entries is refused before it is stored, so nothing indexes past
// the list, nothing is recorded and nobody is told.
TEST_F(CategoryTest, ASelectionNumberOutsideTheEntriesIsRefusedAndChangesNothing)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_turbine, gas_rotors);
    meter_type.register_and_rebuild();
    const std::string code_before = meter_type.order_code;
    const std::vector<int> record_before = meter_type.record;

    struct Case {
        int position;
        int number;
    };
    const Case cases[] = {
        {1, 8},  // seven models
        {1, -1},
        {3, 6},  // five gas rotors
        {4, 2},  // one literal entry
        {9, 14},  // thirteen temperature sensors
        {7, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + ": " + std::to_string(c.number));
        ModelSpecificationCategory& category = meter_type.category(c.position);
        CountingListener listener;
        listener.register_with(category);
        const int selected_before = category.selected_option_number();
        EXPECT_THROW(category.select_and_notify(c.number), KorvandeError);
        EXPECT_EQ(category.selected_option_number(), selected_before);
        EXPECT_EQ(listener.count, 0);
    }
    EXPECT_EQ(meter_type.record_count, 0);
    EXPECT_EQ(meter_type.rebuild_count, 0);
    EXPECT_EQ(meter_type.record, record_before);
    EXPECT_EQ(meter_type.order_code, code_before);

    // The last entry itself is fine.
    meter_type.category(1).select_and_notify(7);
    EXPECT_EQ(meter_type.category(1).selected_code(), "RQS-960");
}

// Position tests of the meter types' rules on the insertion turbine's models:
// RQS-600, RQS-60S, RQS-700, RQS-800, RQS-80S, RQS-910, RQS-960.
TEST_F(CategoryTest, PositionTestsCompareTheSelectionWithTheEntriesOfCodes)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_turbine, gas_rotors);
    ModelSpecificationCategory& model = meter_type.category(1);

    struct Row {
        int selection;
        bool before_700;
        bool after_60s;
        bool between_800_80s;
        bool between_910_910;
    };
    const Row rows[] = {
        {0, false, false, false, false},  // no selection: every test false
        {1, true, false, false, false},
        {2, true, false, false, false},
        {3, false, true, false, false},
        {4, false, true, true, false},
        {5, false, true, true, false},
        {6, false, true, false, true},
        {7, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selection);
        model.select(row.selection);
        EXPECT_EQ(model.selection_before("RQS-700"), row.before_700);
        EXPECT_EQ(model.selection_after("RQS-60S"), row.after_60s);
        EXPECT_EQ(model.selection_between("RQS-800", "RQS-80S"), row.between_800_80s);
        EXPECT_EQ(model.selection_between("RQS-910", "RQS-910"), row.between_910_910);
        EXPECT_EQ(model.selection_after("RQS-960"), false);
        EXPECT_EQ(model.selection_before("RQS-600"), false);
        EXPECT_EQ(model.code_is("RQS-700"), row.selection == 3);
        EXPECT_EQ(model.has_code(), row.selection != 0);
    }

    EXPECT_EQ(model.code_position("RQS-910"), 6);
    EXPECT_EQ(model.code_position("RQS-9"), 0);
    // A rule naming a code the list does not hold is a program error, also
    // while nothing is selected.
    model.select(0);
    EXPECT_THROW(model.selection_before("RQS-9"), KorvandeError);
    EXPECT_THROW(model.selection_after("rqs-700"), KorvandeError);
    EXPECT_THROW(model.selection_between("RQS-600", "T13"), KorvandeError);
}

TEST_F(CategoryTest, NamedCategoriesShareTheirListAndNameGenericOnesHaveTheirOwn)
{
    MeterTypeDouble vortex;
    vortex.build(CategorySequenceId::insertion_vortex);
    MeterTypeDouble turbine;
    turbine.build(CategorySequenceId::insertion_turbine, gas_rotors);

    const ModelSpecificationCategory& vortex_remote = vortex.category(6);
    const ModelSpecificationCategory& turbine_remote = turbine.category(6);
    EXPECT_EQ(vortex_remote.category_name(), "Remote Mount Electronics");
    EXPECT_EQ(&vortex_remote.option_list(), &turbine_remote.option_list());
    EXPECT_EQ(&vortex_remote.option_list(), &FixedOrderCodeList::shared(OrderCodeListId::remote_mount_list));

    MeterTypeDouble second_turbine;
    second_turbine.build(CategorySequenceId::insertion_turbine, gas_rotors);
    EXPECT_NE(&turbine.category(1).option_list(), &second_turbine.category(1).option_list());
    EXPECT_NE(
        &turbine.category(1).option_list(), &FixedOrderCodeList::shared(OrderCodeListId::insertion_turbine_model_list));
}

TEST_F(CategoryTest, TheFluidTypeStartsFromTheFluidOfTheApplicationTheUserEdits)
{
    struct Row {
        int fluid_type;  // 0: none chosen
        std::string_view text;
        std::string_view code;
    };
    const Row rows[] = {
        {0, "Steam or gas", "S"}, {1, "Steam or gas", "S"},  // saturated steam
        {3, "Steam or gas", "S"},  // air
        {5, "Steam or gas", "S"},  // gas
        {6, "Liquid", "L"},  // water
        {7, "Liquid", "L"},  // other liquid
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fluid_type);
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_and_notify(row.fluid_type);
        MeterTypeDouble meter_type;
        const auto category = ModelSpecificationCategory::create<FluidTypeCategory>(meter_type);
        EXPECT_EQ(category->selected_option_text(), row.text);
        EXPECT_EQ(category->selected_code(), row.code);
        EXPECT_EQ(category->default_option_number(), 0);

        // A later change of fluid leaves the category where it is.
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_and_notify(
            row.fluid_type == 6 ? 3 : 6);
        EXPECT_EQ(category->selected_code(), row.code);
    }
}

// The rotor category takes a new rotor list at every recalculation of the
// insertion turbine and keeps the rotor the user chose while it exists.
TEST_F(CategoryTest, TheRotorCategoryKeepsItsRotorAcrossNewRotorLists)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_turbine, gas_rotors);
    meter_type.register_and_rebuild();
    auto& rotor = dynamic_cast<InsertionTurbineRotorCategory&>(meter_type.category(3));
    CountingListener listener;
    listener.register_with(rotor);
    rotor.select_by_text_and_notify("G3 rotor");
    EXPECT_EQ(meter_type.record[2], 3);
    EXPECT_EQ(meter_type.order_code, "G3-XX-XXX");
    listener.count = 0;
    meter_type.record_count = 0;
    meter_type.rebuild_count = 0;

    // The same rotors again: nothing moves, the order code is not rebuilt.
    rotor.refresh_options(gas_rotors);
    EXPECT_EQ(rotor.selected_code(), "G3");
    EXPECT_EQ(meter_type.rebuild_count, 0);

    // G3 at another place: the new number is recorded, the code stays.
    const std::vector<OrderCodeEntry> reordered = {{"G5 rotor", "G5"}, {"G3 rotor", "G3"}, {"G1 rotor", "G1"}};
    rotor.refresh_options(reordered);
    EXPECT_EQ(rotor.selected_option_number(), 2);
    EXPECT_EQ(rotor.selected_code(), "G3");
    EXPECT_EQ(meter_type.record[2], 2);
    EXPECT_EQ(meter_type.rebuild_count, 0);

    // A liquid has no G3: its first rotor, recorded, and a new order code.
    rotor.refresh_options(liquid_rotors);
    EXPECT_EQ(rotor.selected_option_number(), 1);
    EXPECT_EQ(rotor.selected_code(), "L1");
    EXPECT_EQ(meter_type.record[2], 1);
    EXPECT_EQ(meter_type.rebuild_count, 1);
    EXPECT_EQ(meter_type.order_code, "L1-XX-XXX");
    EXPECT_EQ(listener.count, 0);
}

// From the first gas rotor to the liquid rotor the selection number stays 1,
// but the code changes: the order code must not keep "G1".
TEST_F(CategoryTest, ANewRotorAtTheSameNumberStillRebuildsTheOrderCode)
{
    MeterTypeDouble meter_type;
    meter_type.build(CategorySequenceId::insertion_turbine, gas_rotors);
    meter_type.register_and_rebuild();
    auto& rotor = dynamic_cast<InsertionTurbineRotorCategory&>(meter_type.category(3));
    EXPECT_EQ(meter_type.order_code, "G1-XX-XXX");

    rotor.refresh_options(liquid_rotors);
    EXPECT_EQ(meter_type.record_count, 0);
    EXPECT_EQ(meter_type.rebuild_count, 1);
    EXPECT_EQ(meter_type.order_code, "L1-XX-XXX");

    // Before the categories are registered a refresh tells the meter type nothing.
    MeterTypeDouble unregistered;
    unregistered.build(CategorySequenceId::insertion_turbine, liquid_rotors);
    auto& fresh = dynamic_cast<InsertionTurbineRotorCategory&>(unregistered.category(3));
    fresh.refresh_options(gas_rotors);
    EXPECT_EQ(fresh.selected_code(), "G1");
    EXPECT_EQ(unregistered.record_count + unregistered.rebuild_count, 0);
}

// ---- With the meter-type frame ----

// A technology whose only business is its order code: the categories of one
// sequence, the rotors above for the rotor category.
class SequenceMeterType final : public MeterType {
public:
    explicit SequenceMeterType(CategorySequenceId id)
        : MeterType(nullptr)
        , id_(id)
    {
    }

    int column_count() const override { return 1; }
    std::string column_unit_text(int) const override { return {}; }
    int category_count() const override { return static_cast<int>(category_sequence(id_).size()); }
    int model_count() const override { return 0; }
    double minimum_temperature_limit() const override { return 0.0; }
    double maximum_temperature_limit() const override { return 0.0; }
    double maximum_pressure_limit() const override { return 0.0; }
    std::span<const OrderCodeRule> order_code_rules() const override { return {}; }

protected:
    void prepare_constants() override { }
    void build_models() override { }
    void add_type_notes() override { }
    void create_categories() override
    {
        for (auto& category : make_categories(id_, *this, gas_rotors))
            append_category(std::move(category));
        register_categories();
    }

private:
    CategorySequenceId id_;
};

std::unique_ptr<SequenceMeterType> made_meter_type(CategorySequenceId id)
{
    auto meter_type = std::make_unique<SequenceMeterType>(id);
    meter_type->make();
    return meter_type;
}

TEST_F(CategoryTest, TheFrameRecordsTheCategoriesAndBuildsTheirOrderCode)
{
    const auto meter_type = made_meter_type(CategorySequenceId::insertion_turbine);
    meter_type->build_categories();
    ASSERT_TRUE(meter_type->categories_ready());
    EXPECT_EQ(meter_type->order_code(), "G1-XX-XXX");
    EXPECT_EQ(meter_type->order_list_text(), "{0 0 0 0 0 0 0 0 0 0 0}");

    CountingListener code_listener;
    code_listener.register_with(meter_type->order_code_dispatcher());
    meter_type->category_array()[0]->select_by_text_and_notify("RQS-700, Liquid, gas, or steam service, 600 F (316 C)");
    meter_type->category_array()[3]->select_and_notify(1);
    EXPECT_EQ(meter_type->order_code(), "RQS-700-G1-B-XX-XXX");
    EXPECT_EQ(meter_type->order_list_text(), "{3 0 0 1 0 0 0 0 0 0 0}");
    EXPECT_EQ(code_listener.count, 2);
    EXPECT_FALSE(meter_type->has_been_checked());
    EXPECT_TRUE(meter_type->category_selection_between(1, "RQS-700", "RQS-80S"));
    EXPECT_FALSE(meter_type->category_selection_before(2, "2F300"));
}

// An order list from a sizing file may hold numbers no entry has (a gas
// file's rotor 6 of another catalogue, a typed file): they select nothing, no
// list is read past, and they are no choice: the record holds 0 for them.
TEST_F(CategoryTest, AStoredOrderListNeverSelectsPastAList)
{
    const auto meter_type = made_meter_type(CategorySequenceId::insertion_turbine);
    meter_type->set_order_code("{8 2 6 1 0 0 2 1 14 1 1}");
    meter_type->build_categories();

    const auto code
        = [&](int i) { return meter_type->category_array()[static_cast<std::size_t>(i) - 1]->selected_code(); };
    EXPECT_EQ(code(1), "");  // 8 of 7 models
    EXPECT_EQ(code(2), "2F150");
    EXPECT_EQ(code(3), "G1");  // 6 of 5 rotors: the first rotor stays
    EXPECT_EQ(code(4), "B");
    EXPECT_EQ(code(7), "");  // 2 of 1 entry
    EXPECT_EQ(code(9), "XXX");  // 14 of 13 sensors
    EXPECT_EQ(meter_type->order_list_text(), "{0 2 0 1 0 0 0 1 0 1 1}");
    EXPECT_TRUE(meter_type->selections_are_live());
}

// The fluid-type preselection of the in-line vortex survives a stored 0.
TEST_F(CategoryTest, AStoredZeroLeavesTheFluidTypeOnItsPreselection)
{
    SizingSpecification::customer_application().fluid_factory().fluid_type().select_by_text_and_notify("Water");
    const auto fresh = made_meter_type(CategorySequenceId::in_line_vortex);
    fresh->build_categories();
    EXPECT_EQ(fresh->order_list_text(), "{0 0 0 0 0 0 0 0 0 0 0}");
    EXPECT_EQ(fresh->order_code(), "L");

    const auto stored = made_meter_type(CategorySequenceId::in_line_vortex);
    stored->set_order_code("{1 0 3 2 0 0 0 0 0 1 0}");
    stored->build_categories();
    EXPECT_EQ(stored->category_array()[1]->selected_code(), "L");
    EXPECT_EQ(stored->order_list_text(), "{1 0 3 2 0 0 0 0 0 1 0}");
    EXPECT_EQ(stored->order_code(), "Ixo-90-L-20-F-DUAL");
}

}  // namespace
}  // namespace korvande
