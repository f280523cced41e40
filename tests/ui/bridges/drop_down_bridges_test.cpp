/*
 * Tests of the drop-down bridges: each case builds its data, binds a bridge to a DropDownBox
 * through the fixture's bind (make, refresh, connect), then drives the box with driver::choose or
 * changes the data and notifies. It then checks the box's entries and text against the data's
 * selection. LetterList and LetterOption give a three-entry option whose default number decides
 * whether a blank entry leads the list. UnitBridgeTest adds a CustomerApplication, two boxes and
 * the OwnerViews it makes, and clears the views before the screen goes. The cases cover plain,
 * public and active options, pressure and flow units, a unit list with a blank first entry,
 * bridges bound to the wrong data class, the pipe's nominal size, the real gas name and the fluid
 * type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/option_list.h"
#include "foundation/data/public_option.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_pressure.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/real_gas_option.h"
#include "ui/bridges/active_drop_down_bridge.h"
#include "ui/bridges/fluid_type_option_bridge.h"
#include "ui/bridges/nominal_size_option_bridge.h"
#include "ui/bridges/option_bridge.h"
#include "ui/bridges/public_measure_unit_bridge.h"
#include "ui/bridges/public_option_bridge.h"
#include "ui/bridges/real_gas_name_bridge.h"
#include "ui/bridges/triple_flow_rate_denominator_bridge.h"
#include "ui/bridges/triple_pressure_gage_bridge.h"
#include "ui/controls/drop_down_box.h"
#include "bridge_fixture.h"

namespace korvande::testing {
namespace {

using Texts = std::vector<std::string>;

// Texts are read in index order; an empty box gives an empty vector.
Texts entries(const DropDownBox& box)
{
    Texts texts;
    for (int i = 0; i < box.count(); ++i)
        texts.push_back(box.item_text(i));
    return texts;
}

// The three texts are put in this order; the tests read them as option numbers 1, 2 and 3, for
// example select(3) shows "C" and choosing "B" stores 2.
class LetterList final : public OptionList {
public:
    int option_list_count() const override { return 3; }

protected:
    void fill_options() override
    {
        put_option("A");
        put_option("B");
        put_option("C");
    }
};

// A function-local static made on first use and shared by every LetterOption and PublicLetters.
const OptionList& letters()
{
    static const auto list = OptionList::create<LetterList>();
    return *list;
}

// An option over A, B, C with a chosen default number.
template <class Base>
class LetterOption final : public Base {
public:
    // this-> is required because Base is a dependent base; the call sits in the body, so
    // default_number_ is already set when initialize runs.
    explicit LetterOption(int default_number)
        : default_number_(default_number)
    {
        this->initialize();
    }
    const OptionList& option_list() const override { return letters(); }
    int default_option_number() const override { return default_number_; }

private:
    int default_number_;
};

// An option bridge over a plain option and the data item that speaks for it.
class LetterOptionBridge : public OptionBridge {
public:
    LetterOptionBridge(ui::Interface& view, DropDownBox& box, DataDispatcher& item, LetterOption<Option>& option)
        : OptionBridge(view, box, item)
        , option_(&option)
    {
    }
    // The bridge gets its own copy with the same default and selection instead of a pointer to the
    // tested option.
    std::unique_ptr<Option> data_option() const override
    {
        auto copy = std::make_unique<LetterOption<Option>>(option_->default_option_number());
        copy->select(option_->selected_option_number());
        return copy;
    }
    // The box's text selects the entry, and the notice then goes out through the bridge's
    // dispatcher, so the box and any other listener refresh.
    void control_to_data() override
    {
        option_->select_by_text(control_text());
        dispatcher()->notify_all();
    }

private:
    LetterOption<Option>* option_;
};

TEST_F(BridgeTest, AnOptionThatLosesItsSelectionShowsItsDefaultEntry)
{
    struct Case {
        int default_number;
        Texts list;
        std::string shown;
    };
    // A default of 0 puts a blank entry first and shows "" once the selection is lost; a default
    // of 1 lists only A, B, C and falls back to "A".
    const Case cases[] = {{0, {"", "A", "B", "C"}, ""}, {1, {"A", "B", "C"}, "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.default_number);
        BusinessTerminal terminal;
        DataDispatcher item;
        LetterOption<Option> option(c.default_number);
        option.select(3);
        PlainView view(terminal);
        DropDownBox box(*screen, 225, 15, 100);
        bind<LetterOptionBridge>(view, box, item, option);
        EXPECT_EQ(entries(box), c.list);
        EXPECT_EQ(box.text(), "C");
        EXPECT_EQ(box.selected_item(), 3);

        // Selection 0 clears the choice; the notice makes the bridge show the default entry.
        option.select(0);
        item.notify_all();
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(entries(box), c.list);  // filled once

        driver::choose(box, "B");
        EXPECT_EQ(option.selected_option_number(), 2);
        // The bridges are detached while the box, item and option of this loop pass still exist.
        view.detach_all_bridges();
    }
}

class PublicLetters final : public PublicOption {
public:
    explicit PublicLetters(int default_number)
        : default_number_(default_number)
    {
        initialize();
    }
    const OptionList& option_list() const override { return letters(); }
    int default_option_number() const override { return default_number_; }

private:
    int default_number_;
};

TEST_F(BridgeTest, APublicOptionStoresTheChosenTextAndNotifiesAtEveryChoice)
{
    for (const int default_number : {0, 1}) {
        SCOPED_TRACE(default_number);
        BusinessTerminal terminal;
        PublicLetters option(default_number);
        option.select(0);
        // A PublicOption is its own data item, so the counter listens to the option directly.
        NoticeCounter notices(option);
        PlainView view(terminal);
        DropDownBox box(*screen, 225, 15, 100);
        DropDownBox other(*screen, 225, 43, 100);
        PublicOptionBridge& bridge = bind<PublicOptionBridge>(view, box, option);
        EXPECT_EQ(box.text(), "");  // no selection: the empty text, with or without a blank entry
        EXPECT_EQ(box.count(), default_number == 0 ? 4 : 3);

        driver::choose(box, "B");
        EXPECT_EQ(option.selected_option_number(), 2);
        EXPECT_EQ(notices.count, 1);
        // The text already matches the data, so nothing is stored and no notice goes out.
        bridge.execute(&box);  // the entry already selected: its text equals the data's
        EXPECT_EQ(notices.count, 1);

        // The selection moves to entry 3, but execute acts only on its own box: the other box and
        // nullptr leave the option at 2.
        box.select_item(3);  // a message that is not from the bridge's box changes nothing
        bridge.execute(&other);
        bridge.execute(nullptr);
        EXPECT_EQ(option.selected_option_number(), 2);
        bridge.execute(&box);
        EXPECT_EQ(option.selected_option_number(), 3);
        EXPECT_EQ(notices.count, 2);

        // Clearing the selection from the data side rewrites the box to the empty text.
        option.select_and_notify(0);
        EXPECT_EQ(box.text(), "");
        view.detach_all_bridges();
    }
}

TEST_F(BridgeTest, AnActiveDropDownRefusesATextItsOptionDoesNotHaveSilently)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    LetterOption<Option> option(0);
    std::vector<std::string> stored;
    PlainView view(terminal);
    DropDownBox box(*screen, 225, 15, 100);
    // The first lambda hands the bridge a fresh copy of the option; the second is the store, and
    // stored records every text passed to it.
    bind<ActiveDropDownBridge>(
        view, box, item,
        [&option] {
            auto copy = std::make_unique<LetterOption<Option>>(0);
            copy->select(option.selected_option_number());
            return copy;
        },
        [&](std::string_view text) {
            stored.emplace_back(text);
            option.select_by_text(text);
            item.notify_all();
        });
    EXPECT_EQ(entries(box), (Texts{"", "A", "B", "C"}));
    driver::choose(box, "C");
    EXPECT_EQ(stored, (Texts{"C"}));
    EXPECT_EQ(box.text(), "C");
    // The blank entry matches no option text, so the store is never called and no message box
    // appears.
    driver::choose(box, 0);  // the blank entry is no text of the option
    EXPECT_EQ(stored, (Texts{"C"}));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(box.text(), "");  // refused, not rewritten: the box keeps the choice
    option.select(1);
    item.notify_all();
    EXPECT_EQ(box.text(), "A");
}

// The unit bridges on the application's own measures.
class UnitBridgeTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        box = std::make_unique<DropDownBox>(*screen, 225, 15, 100);
        second = std::make_unique<DropDownBox>(*screen, 330, 15, 100);
    }
    void TearDown() override
    {
        // The views and their bridges go before BridgeTest::TearDown resets the screen that holds
        // the boxes.
        views.clear();
        BridgeTest::TearDown();
    }
    OwnerView& view_of(BusinessTerminal& terminal)
    {
        // The returned reference stays valid as the vector grows, because each view is owned by
        // its unique_ptr.
        return *views.emplace_back(std::make_unique<OwnerView>(terminal));
    }

    CustomerApplication application;
    std::unique_ptr<DropDownBox> box, second;
    std::vector<std::unique_ptr<OwnerView>> views;
};

TEST_F(UnitBridgeTest, AChosenPressureUnitRelabelsTheNumbersAndTheReferenceIsGageOrAbs)
{
    TriplePressure& pressure = application.pressure();
    pressure.set_value(10.0);
    OwnerView& view = view_of(pressure);
    bind<PublicMeasureUnitBridge>(view, *box, pressure.unit_of_measure_dispatcher());
    bind<TriplePressureGageBridge>(view, *second, pressure.gage_dispatcher());
    // The unit list has no blank entry: it is as long as the unit list and starts with "psi".
    EXPECT_EQ(box->count(), pressure.unit_list_count());
    EXPECT_EQ(box->item_text(0), "psi");
    EXPECT_EQ(box->text(), "psi");
    EXPECT_EQ(entries(*second), (Texts{"gage", "abs"}));
    EXPECT_EQ(second->text(), "gage");

    driver::choose(*box, "bar");
    EXPECT_EQ(pressure.unit_abbreviation_text(), "bar");
    // Only the label changes: the nominal value stays 10 after the unit change and after the
    // switch to absolute.
    EXPECT_EQ(pressure.nominal_value(), 10.0);
    driver::choose(*second, "abs");
    EXPECT_TRUE(pressure.is_absolute());
    EXPECT_EQ(pressure.nominal_value(), 10.0);

    // Data-side changes rewrite both boxes, and the reference list keeps its two entries.
    pressure.set_unit_from_abbreviation("psi");
    pressure.set_gage_reference("gage");
    EXPECT_EQ(box->text(), "psi");
    EXPECT_EQ(second->text(), "gage");
    EXPECT_EQ(entries(*second), (Texts{"gage", "abs"}));
}

TEST_F(UnitBridgeTest, TheFlowUnitListFollowsTheUnitsTheFluidPermits)
{
    // Air comes first, so the first unit list is the one for a gas.
    application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::air);
    TripleFlowRate& flow = application.flow_rate();
    OwnerView& view = view_of(flow);
    bind<PublicMeasureUnitBridge>(view, *box, flow.unit_of_measure_dispatcher());
    bind<TripleFlowRateDenominatorBridge>(view, *second, flow.denominator_dispatcher());
    const Texts for_a_gas = entries(*box);
    EXPECT_EQ(static_cast<int>(for_a_gas.size()), flow.unit_list_count());
    EXPECT_EQ(box->text(), flow.unit_abbreviation_text());
    EXPECT_EQ(second->text(), flow.denominator_abbreviation_text());
    // The time-unit box has four entries.
    EXPECT_EQ(second->count(), 4);

    driver::choose(*box, "std cu-ft");
    EXPECT_EQ(flow.unit_abbreviation_text(), "std cu-ft");
    driver::choose(*second, "hr");
    EXPECT_EQ(flow.denominator_abbreviation_text(), "hr");

    // After the switch to water the unit list is shorter, and the box shows the data's unit rather
    // than a blank; the time unit stays "hr".
    application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::water);
    const Texts for_a_liquid = entries(*box);
    EXPECT_LT(for_a_liquid.size(), for_a_gas.size());
    EXPECT_EQ(static_cast<int>(for_a_liquid.size()), flow.unit_list_count());
    EXPECT_EQ(box->text(), flow.unit_abbreviation_text());
    EXPECT_NE(box->text(), "");
    EXPECT_EQ(second->text(), "hr");

    box->select_item(1);  // a time-unit notice reselects the data's entry whatever the box shows
    second->select_item(1);
    flow.denominator_dispatcher().notify_all();
    EXPECT_EQ(second->text(), "hr");
}

// Units 1 to 3 and no default unit: the list starts with a blank entry.
class BlankFirstMeasure : public PublicTripleMeasure {
public:
    // Units run from 1 to 3 with default 0, so the list gets a blank first entry; table_text with
    // base 1 maps code 1 to "g".
    int smallest_unit_of_measure() const override { return 1; }
    int largest_unit_of_measure() const override { return 3; }
    int default_unit_of_measure() const override { return 0; }
    std::string unit_name(int code) const override { return unit_abbreviation(code); }
    std::string unit_abbreviation(int code) const override
    {
        static const std::string_view names[] = {"g", "kg", "t"};
        return table_text(names, 1, code);
    }
    // duplicate_from fills a new BlankFirstMeasure, so a copy keeps this class and its unit table.
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_triple<BlankFirstMeasure>()); }
};

TEST_F(UnitBridgeTest, AUnitListWithABlankFirstEntrySelectsTheUnitsOwnEntry)
{
    auto measure = new_triple<BlankFirstMeasure>();
    OwnerView& view = view_of(*measure);
    bind<PublicMeasureUnitBridge>(view, *box, measure->unit_of_measure_dispatcher());
    EXPECT_EQ(entries(*box), (Texts{"", "g", "kg", "t"}));
    EXPECT_EQ(box->text(), "");
    for (const std::string unit : {"g", "kg", "t"}) {
        measure->set_unit_from_abbreviation(unit);
        EXPECT_EQ(box->text(), unit);
    }
    driver::choose(*box, "kg");
    EXPECT_EQ(measure->unit_of_measure(), 2);
    // Index 0 is the blank entry, and choosing it stores unit 0, unlike the active drop-down,
    // which refuses a blank.
    driver::choose(*box, 0);
    EXPECT_EQ(measure->unit_of_measure(), 0);
    view.detach_all_bridges();
}

TEST_F(UnitBridgeTest, BridgesOnADataObjectOfAnotherClassStoreNothing)
{
    // The view's data object is the pipe and the item is a bare DataDispatcher, so neither bridge
    // connects and the unit box stays empty.
    OwnerView& view = view_of(application.pipe());
    DataDispatcher item;
    auto& unit = bind<PublicMeasureUnitBridge>(view, *box, item);
    auto& gage = bind<TriplePressureGageBridge>(view, *second, item);
    EXPECT_FALSE(unit.is_connected());
    EXPECT_FALSE(gage.is_connected());
    EXPECT_EQ(box->count(), 0);
}

TEST_F(UnitBridgeTest, ThePipeSizeOpensTheInsideDiameterEntryAndFocusesItOnlyAfterAChoice)
{
    Pipe& pipe = application.pipe();
    // The pipe starts at actual size, so at binding was_actual is true.
    ASSERT_TRUE(pipe.is_actual_size());
    OwnerView& view = view_of(pipe);
    auto& bridge = bind<NominalSizeOptionBridge>(view, *box, pipe.nominal_size_dispatcher());
    EXPECT_TRUE(bridge.was_actual());
    EXPECT_EQ(box->text(), "Actual");
    EXPECT_TRUE(view.calls.empty());  // the interface opened the entry itself when it was made

    // Any listed size other than Actual serves; entry 2 is used.
    const std::string listed = box->item_text(2);
    driver::choose(*box, listed);
    EXPECT_FALSE(pipe.is_actual_size());
    // Choosing a size only disables the entry; going back to Actual enables it and then focuses
    // it.
    EXPECT_EQ(view.calls, (Texts{"disable_inside_diameter_entry"}));
    driver::choose(*box, "Actual");
    EXPECT_EQ(
        view.calls, (Texts{"disable_inside_diameter_entry", "enable_inside_diameter_entry", "focus_inside_diameter"}));

    view.calls.clear();
    pipe.set_nominal_size_by_text(listed);  // from the data side: no focus move
    pipe.set_nominal_size_by_text("Actual");
    EXPECT_EQ(view.calls, (Texts{"disable_inside_diameter_entry", "enable_inside_diameter_entry"}));
    EXPECT_EQ(box->text(), "Actual");
}

TEST_F(UnitBridgeTest, TheRealGasChoiceBindsTheIdealGasNameOnlyOnAChange)
{
    // Choosing other gas must make the application's fluid an OtherGasFluid, which the
    // dynamic_cast checks.
    application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::other_gas);
    auto* gas = dynamic_cast<OtherGasFluid*>(application.fluid());
    ASSERT_NE(gas, nullptr);
    OwnerView& view = view_of(*gas);
    auto& bridge = bind<RealGasNameBridge>(view, *box, gas->real_gas_name_dispatcher());
    EXPECT_FALSE(bridge.was_ideal_gas());
    ASSERT_GT(box->count(), 2);
    // Index 1 when the ideal-gas text sits at index 0, otherwise index 2.
    const std::string listed = box->item_text(box->item_text(0) == ideal_gas_text ? 1 : 2);

    driver::choose(*box, std::string(ideal_gas_text));
    EXPECT_TRUE(gas->is_ideal_gas());
    // Choosing ideal gas binds the name box and then focuses it.
    EXPECT_EQ(view.calls, (Texts{"add_ideal_gas_name_bridge", "focus_ideal_gas_name"}));
    driver::choose(*box, listed);
    EXPECT_EQ(gas->fluid_name(), listed);
    // Leaving ideal gas removes the name bridge once, after the earlier two calls.
    EXPECT_EQ(view.calls, (Texts{"add_ideal_gas_name_bridge", "focus_ideal_gas_name", "remove_ideal_gas_name_bridge"}));

    // Made while the gas is already ideal: the flags start from the data, so showing the list
    // binds nothing more (the interface binds the name itself).
    gas->set_real_gas_name(ideal_gas_text);
    // The old bridge is detached before a new one is bound to a fresh box.
    view.detach_all_bridges();
    view.calls.clear();
    DropDownBox fresh(*screen, 225, 43, 100);
    auto& again = bind<RealGasNameBridge>(view, fresh, gas->real_gas_name_dispatcher());
    EXPECT_TRUE(again.was_ideal_gas());
    EXPECT_EQ(fresh.text(), ideal_gas_text);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(UnitBridgeTest, AFluidTypeChoiceUpdatesTheGroupsOnceTheNewFluidIsIn)
{
    FluidFactory& factory = application.fluid_factory();
    factory.fluid_type().select_and_notify(fluid_type_constants::air);
    OwnerView& view = view_of(factory);
    std::vector<bool> liquid_when_called;
    // Each call records whether the fluid is a liquid at that moment, showing whether the new
    // fluid was already in place.
    view.on_call = [&](const std::string&) { liquid_when_called.push_back(application.fluid()->is_liquid()); };
    bind<FluidTypeOptionBridge>(view, *box, factory.fluid_type());
    EXPECT_EQ(box->text(), "Air");
    // The first refresh writes "Air" into the box, which calls update_fluid_groups once.
    EXPECT_EQ(view.calls, (Texts{"update_fluid_groups"}));  // the first refresh wrote the box
    view.calls.clear();
    liquid_when_called.clear();

    driver::choose(*box, "Water");
    EXPECT_TRUE(factory.fluid_type().selected_option_number() == fluid_type_constants::water);
    EXPECT_EQ(view.calls, (Texts{"update_fluid_groups"}));
    // true means the water fluid was already in place when the groups were updated.
    EXPECT_EQ(liquid_when_called, (std::vector<bool>{true}));

    factory.fluid_type().select_and_notify(fluid_type_constants::natural_gas);  // rewrites the box
    EXPECT_EQ(box->text(), "Natural Gas");
    EXPECT_EQ(view.calls, (Texts{"update_fluid_groups", "update_fluid_groups"}));
    factory.fluid_type().select_and_notify(fluid_type_constants::natural_gas);  // the box already shows it
    EXPECT_EQ(view.calls.size(), 2u);

    PlainView plain(factory);
    // PlainView lacks the owner interfaces these bridges call, and making either bridge on it
    // throws KorvandeError.
    EXPECT_THROW(Bridge::make<FluidTypeOptionBridge>(plain, *second, factory.fluid_type()), KorvandeError);
    EXPECT_THROW(Bridge::make<NominalSizeOptionBridge>(plain, *second, application.pipe().nominal_size_dispatcher()),
        KorvandeError);
}

}  // namespace
}  // namespace korvande::testing
