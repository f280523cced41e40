/*
 * Tests the MeterType base class through TestMeterType in four areas: the model grid, the order
 * code built from categories, the rule conditions that check it, and the braced order list that
 * saves and restores selections. The grid has two heading rows and shows up to six valid models,
 * in a window placed by the last undersized model. Categories must be built before selections are
 * live. An order list read earlier is held and applied at that build. Bad lists go to the shared
 * error log, and failed rules go to the static compatibility_exceptions. The fixture clears the
 * log before and after each test and calculates an air sizing first, so the models can be sized.
 */
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"

#include "sizing/counting_listener.h"
#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::FakeMainWindow;
using testing::FakeMeterTypeScreen;
using testing::Log;
using testing::TestMeterType;
using testing::TestModelRow;

// No order is attached. The name appears in the screen log as "add Test Type RxC".
std::unique_ptr<TestMeterType> make_type(std::vector<TestModelRow> rows = {}, int categories = 3)
{
    auto meter_type = std::make_unique<TestMeterType>(nullptr);
    meter_type->model_rows = std::move(rows);
    meter_type->categories = categories;
    meter_type->make();
    meter_type->set_meter_type_name("Test Type");
    return meter_type;
}

// `count` valid models; those numbered in `undersized` (from 1) are undersized.
std::vector<TestModelRow> valid_models(int count, std::vector<int> undersized = {})
{
    // A default TestModelRow is a valid, not undersized model, so these rows are all valid.
    std::vector<TestModelRow> rows(static_cast<std::size_t>(count));
    for (int n : undersized)
        rows[static_cast<std::size_t>(n - 1)].undersized = true;
    return rows;
}

// The model names in grid rows 3 to 8, "" for an empty row.
std::vector<std::string> shown_models(const MeterType& meter_type)
{
    std::vector<std::string> shown;
    for (int row = 3; row <= 8; ++row) {
        // A model cell reads like "M3/3". The text before the slash is the name, and an empty cell
        // stays "".
        std::string const cell = meter_type.grid_text(row, 1);
        shown.push_back(cell.substr(0, cell.find('/')));
    }
    return shown;
}

class MeterTypeTest : public ::testing::Test {
protected:
    MeterTypeTest()
    {
        ErrorLogEntry::shared_error_log().reset_for_testing();
        // Models are sized only for an application that can be computed: air in a 2-inch bore.
        CustomerApplication& user = SizingSpecification::customer_application();
        // Fluid, pipe and flow are set on the shared customer application, then calculated once,
        // before any type is made.
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(2.0, "inches");
        user.flow_rate().set_minimum(100.0);
        sizing.calculate();
    }
    ~MeterTypeTest() override
    {
        // The destructor also resets the static application parts, so the air entered above does
        // not reach the next test.
        ErrorLogEntry::shared_error_log().reset_for_testing();
        SizingSpecification::reset_parts_for_testing();
    }

    SizingSpecification sizing;
    Log log;
    FakeMainWindow main_window{log};
    FakeMeterTypeScreen screen{log};
};

// ---- Grid ----

TEST_F(MeterTypeTest, GridRowCountIsTwoHeadingRowsAndAtMostSixModels)
{
    struct Case {
        int models;
        int rows;
    };
    // Two heading rows plus one per model, capped at eight: 0 gives 2, 1 gives 3, and 6, 7 and 31
    // all give 8.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{6, 8}, Case{7, 8}, Case{31, 8}}) {
        auto meter_type = make_type(valid_models(c.models));
        EXPECT_EQ(meter_type->grid_row_count(), c.rows) << c.models << " models";
    }
}

TEST_F(MeterTypeTest, CellsNeverWrittenAreEmptyAndCellsOutsideTheGridAreProgramErrors)
{
    auto meter_type = make_type(valid_models(2));
    // A grid that was never loaded reads "" everywhere inside its bounds. Row 8, column 3 is
    // inside even with two models, because the bounds are rows 1 to 8 and columns 1 to 3. Row 0 or
    // 9 and column 0 or 4 throw.
    EXPECT_EQ(meter_type->grid_text(1, 1), "");
    EXPECT_EQ(meter_type->grid_text(8, 3), "");
    EXPECT_THROW((void)meter_type->grid_text(0, 1), KorvandeError);
    EXPECT_THROW((void)meter_type->grid_text(9, 1), KorvandeError);
    EXPECT_THROW((void)meter_type->grid_text(1, 4), KorvandeError);
    EXPECT_THROW((void)meter_type->grid_text(1, 0), KorvandeError);
}

TEST_F(MeterTypeTest, GridLoadWritesHeadingsUnitsAndValidModelsAndPlacesTheGrid)
{
    // Rows valid, invalid, valid. The screen gets 5 rows: two headings plus one per model row, the
    // invalid one included. Only two model rows are filled, so row 5 stays empty.
    auto meter_type = make_type({{true, false}, {false, false}, {true, false}});
    meter_type->calculate();
    meter_type->load_model_grid(screen);

    EXPECT_EQ(meter_type->grid_text(1, 2), "Head 2");
    EXPECT_EQ(meter_type->grid_text(2, 3), "unit 3");
    EXPECT_EQ(meter_type->grid_text(3, 1), "M1/1");
    EXPECT_EQ(meter_type->grid_text(4, 3), "M3/3");  // the invalid M2 is skipped
    EXPECT_EQ(meter_type->grid_text(5, 1), "");
    EXPECT_EQ(meter_type->valid_model_array().size(), 2u);
    EXPECT_TRUE(meter_type->is_loaded());
    EXPECT_EQ(log, (Log{"add Test Type 5x3"}));

    // Unloading with a screen removes the grid from it. Unloading with nullptr clears the loaded
    // state without touching any screen.
    meter_type->unload(&screen);
    EXPECT_FALSE(meter_type->is_loaded());
    meter_type->load_model_grid(screen);
    meter_type->unload(nullptr);
    EXPECT_FALSE(meter_type->is_loaded());
    EXPECT_EQ(log, (Log{"add Test Type 5x3", "remove", "add Test Type 5x3"}));
}

TEST_F(MeterTypeTest, TheWindowCentresOnTheLastUndersizedModel)
{
    struct Case {
        int valid;
        std::vector<int> undersized;
        std::vector<std::string> shown;
    };
    // The window starts two rows above the last undersized model and is held inside the list. With
    // undersized {2, 5}, model 5 gives a start at M3. Model 8 would start at M6 and run past M10,
    // so it is pulled back to M5, as is model 10. With no undersized model it starts at M1. With
    // four valid models all are shown and the rest stay empty.
    std::vector<Case> const cases{
        {10, {}, {"M1", "M2", "M3", "M4", "M5", "M6"}},
        {10, {2, 5}, {"M3", "M4", "M5", "M6", "M7", "M8"}},
        {10, {8}, {"M5", "M6", "M7", "M8", "M9", "M10"}},
        {10, {10}, {"M5", "M6", "M7", "M8", "M9", "M10"}},
        {4, {}, {"M1", "M2", "M3", "M4", "", ""}},
        {4, {4}, {"M1", "M2", "M3", "M4", "", ""}},
    };
    for (auto const& c : cases) {
        auto meter_type = make_type(valid_models(c.valid, c.undersized));
        meter_type->calculate();
        meter_type->load_model_grid(screen);
        EXPECT_EQ(shown_models(*meter_type), c.shown) << c.valid << " valid models";
    }
}

TEST_F(MeterTypeTest, EveryLoadEmptiesTheModelRowsOfTheLoadBefore)
{
    auto meter_type = make_type(valid_models(6));
    meter_type->calculate();
    meter_type->load_model_grid(screen);
    EXPECT_EQ(shown_models(*meter_type), (std::vector<std::string>{"M1", "M2", "M3", "M4", "M5", "M6"}));

    // Only two of six are valid now. The rows that held M3 to M6 must read empty, not keep the
    // last load's text.
    meter_type->model_rows
        = {{true, false}, {true, false}, {false, false}, {false, false}, {false, false}, {false, false}};
    meter_type->calculate();
    meter_type->load_model_grid(screen);
    EXPECT_EQ(shown_models(*meter_type), (std::vector<std::string>{"M1", "M2", "", "", "", ""}));

    // With no valid model every model row is cleared, while the heading and unit rows are
    // rewritten.
    meter_type->model_rows = std::vector<TestModelRow>(6, TestModelRow{false, false});
    meter_type->calculate();
    meter_type->load_model_grid(screen);
    EXPECT_EQ(shown_models(*meter_type), (std::vector<std::string>(6, "")));
    EXPECT_EQ(meter_type->grid_text(1, 1), "Head 1");
    EXPECT_EQ(meter_type->grid_text(2, 1), "unit 1");
}

TEST_F(MeterTypeTest, CalculationPreparesAndRebuildsTheModels)
{
    auto meter_type = make_type(valid_models(3));
    // Each calculation prepares the constants again and replaces the models: two runs give
    // prepare_count 2 and still three models, not six.
    meter_type->calculate();
    meter_type->calculate();
    EXPECT_EQ(meter_type->prepare_count, 2);
    EXPECT_EQ(meter_type->model_array().size(), 3u);
}

TEST_F(MeterTypeTest, MoreCategoriesThanTheScreenHoldsAreRefusedWhenTheTypeIsMade)
{
    TestMeterType meter_type(nullptr);
    // The limit is checked when the type is made: 15 categories throw, 14 are accepted.
    meter_type.categories = 15;
    EXPECT_THROW(meter_type.make(), KorvandeError);
    meter_type.categories = 14;
    EXPECT_NO_THROW(meter_type.make());
}

// ---- Order code ----

TEST_F(MeterTypeTest, CategoriesAreBuiltRegisteredAndShowTheirDefaultsWithoutStoringThem)
{
    auto meter_type = make_type();
    EXPECT_FALSE(meter_type->categories_ready());
    // Before the build, the list text already has one 0 per declared category.
    EXPECT_EQ(meter_type->order_list_text(), "{0 0 0}");

    meter_type->build_categories();
    ASSERT_TRUE(meter_type->categories_ready());
    ASSERT_EQ(meter_type->category_array().size(), 3u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(meter_type->category_array()[static_cast<std::size_t>(i - 1)]->category_sequence_number(), i);
    // The category with default 1 is in the code from the first build on; it holds no choice.
    EXPECT_EQ(meter_type->order_code(), "O1");
    // The list records only explicit choices, so the default O1 shows in the code but writes 0.
    EXPECT_EQ(meter_type->order_list_text(), "{0 0 0}");
    EXPECT_FALSE(meter_type->holds_order_choice());
}

TEST_F(MeterTypeTest, SelectionsRebuildTheCodeAndRecordEveryChange)
{
    auto meter_type = make_type();
    meter_type->build_categories();
    // Per the conditions' note below: Body is B1 to B3, Size is S1 and S2, and Output is O1 and
    // O2, defaulting to O1.
    auto& body = *meter_type->category_array()[0];
    auto& size = *meter_type->category_array()[1];
    auto& output = *meter_type->category_array()[2];

    testing::CountingListener code_listener;
    // The dispatcher fires once for each selection made with notify, which is what the count of 3
    // below checks.
    meter_type->order_code_dispatcher().add_notifiable(code_listener);
    // A listener of the category already sees the new code.
    struct CodeReader final : Notifiable {
        const MeterType* meter_type = nullptr;
        std::string seen;
        void on_notification() override { seen = meter_type->order_code(); }
    } reader;
    reader.meter_type = meter_type.get();
    body.add_notifiable(reader);

    body.select_by_text_and_notify("Body two");
    EXPECT_EQ(meter_type->order_code(), "B2-O1");  // codes B2, none, O1: no doubled separator
    EXPECT_EQ(reader.seen, "B2-O1");
    size.select_and_notify(2);
    output.select_and_notify(2);
    // The list holds each category's selected position, here 2 in all three.
    EXPECT_EQ(meter_type->order_code(), "B2-S2-O2");
    EXPECT_EQ(meter_type->order_list_text(), "{2 2 2}");
    EXPECT_EQ(code_listener.count, 3);

    // The blank drop-down entry selects nothing: 0 recorded, the position leaves the code.
    size.select_by_text_and_notify("");
    EXPECT_EQ(meter_type->order_code(), "B2-O2");
    EXPECT_EQ(meter_type->order_list_text(), "{2 0 2}");

    // Only empty codes give an empty order code.
    auto without_default = make_type({}, 2);
    without_default->build_categories();
    EXPECT_EQ(without_default->order_code(), "");
    EXPECT_EQ(without_default->order_list_text(), "{0 0}");
}

TEST_F(MeterTypeTest, ACleanCheckMarksTheCodeCheckedUntilTheNextChange)
{
    auto meter_type = make_type();
    // Rule 1 fails while Body has no code. Rule 2 fails while Size is S2.
    meter_type->rules.push_back({order_code_terms::has_no_code(1), "A body must be selected."});
    meter_type->rules.push_back({order_code_terms::is(2, "S2"), "Large size is not offered"});
    meter_type->build_categories();
    testing::CountingListener checked_listener;
    meter_type->has_been_checked_dispatcher().add_notifiable(checked_listener);

    // Body is unset, so only the first rule fires. The check is not marked clean, and the
    // exceptions window is shown.
    meter_type->check_order_code();
    EXPECT_FALSE(meter_type->has_been_checked());
    EXPECT_EQ(MeterType::compatibility_exceptions().messages(), (std::vector<std::string>{"A body must be selected."}));
    EXPECT_EQ(log, (Log{"Compatibility Exceptions display"}));

    // Body is now B1 and Size is S2. The second check replaces the first message rather than
    // adding to it.
    meter_type->category_array()[0]->select_and_notify(1);
    meter_type->category_array()[1]->select_and_notify(2);
    meter_type->check_order_code();
    EXPECT_EQ(
        MeterType::compatibility_exceptions().messages(), (std::vector<std::string>{"Large size is not offered"}));

    meter_type->category_array()[1]->select_and_notify(1);
    // The count is reset so that only the clean check's own notification is counted.
    checked_listener.count = 0;
    meter_type->check_order_code();
    EXPECT_TRUE(meter_type->has_been_checked());
    EXPECT_TRUE(MeterType::compatibility_exceptions().is_empty());
    EXPECT_EQ(checked_listener.count, 1);
    EXPECT_EQ(log.back(), "Compatibility Exceptions destroyed");  // the window was closed

    // Any later selection, even in a category no rule names, clears the checked state.
    meter_type->category_array()[2]->select_and_notify(2);
    EXPECT_FALSE(meter_type->has_been_checked());
}

TEST_F(MeterTypeTest, RulesCompareTheSelectionWithPositionsOfCodes)
{
    auto meter_type = make_type();
    meter_type->build_categories();
    // Nothing selected: every position test is false.
    EXPECT_FALSE(meter_type->category_selection_before(1, "B3"));
    EXPECT_FALSE(meter_type->category_selection_after(1, "B1"));
    EXPECT_FALSE(meter_type->category_selection_between(1, "B1", "B3"));
    // Positions in a code list can be looked up with nothing selected. A code that is absent gives
    // 0 rather than an error.
    EXPECT_EQ(meter_type->category_code_position(1, "B3"), 3);
    EXPECT_EQ(meter_type->category_code_position(1, "X"), 0);

    meter_type->category_array()[0]->select_and_notify(2);
    EXPECT_EQ(meter_type->category_selection(1), 2);
    EXPECT_TRUE(meter_type->category_code_is(1, "B2"));
    EXPECT_TRUE(meter_type->category_selection_before(1, "B3"));
    // Before and after are strict and between is inclusive: with B2 selected, B2 is between B2 and
    // B3, but it is not between B3 and B3.
    EXPECT_FALSE(meter_type->category_selection_before(1, "B2"));
    EXPECT_TRUE(meter_type->category_selection_after(1, "B1"));
    EXPECT_FALSE(meter_type->category_selection_after(1, "B2"));
    EXPECT_TRUE(meter_type->category_selection_between(1, "B2", "B3"));
    EXPECT_FALSE(meter_type->category_selection_between(1, "B3", "B3"));
    // Only categories 1 to 3 exist, so asking about category 4 throws.
    EXPECT_THROW((void)meter_type->category_code_is(4, "B1"), KorvandeError);
    // A rule naming a code the list lacks is a program error, selected or not.
    EXPECT_THROW((void)meter_type->category_selection_before(1, "X"), KorvandeError);
    EXPECT_THROW((void)meter_type->category_selection_between(2, "S1", "X"), KorvandeError);
}

// Conditions as the technologies write their rules, on "Body" B1..B3, "Size" S1 S2 and "Output"
// O1 O2 (standing on O1).
TEST_F(MeterTypeTest, RuleConditionsJoinTestsOfCategoriesAndNameEveryCode)
{
    using namespace order_code_terms;
    // Only Body is selected, as B2. Size has no code, and Output shows its default O1.
    auto meter_type = make_type();
    meter_type->build_categories();
    meter_type->category_array()[0]->select_and_notify(2);
    struct Case {
        const char* what;
        CategoryCondition condition;
        bool holds;
        std::vector<NamedCode> codes;
    };
    // named_codes lists each code a condition names in the order it was written, repeats kept.
    // has_code and has_no_code name none. Unlike a position test, is() on a missing code such as
    // B9 is simply false.
    const Case cases[] = {
        {"has a code", has_code(1), true, {}},
        {"has no code", has_no_code(2), true, {}},
        {"is", is(1, "B2"), true, {{1, "B2"}}},
        {"is a code the list lacks", is(1, "B9"), false, {{1, "B9"}}},
        {"before", before(1, "B3"), true, {{1, "B3"}}},
        {"after", after(1, "B2"), false, {{1, "B2"}}},
        {"between, inclusive", between(1, "B1", "B2"), true, {{1, "B1"}, {1, "B2"}}},
        {"a position test without a code", before(2, "S2") | after(2, "S1") | between(2, "S1", "S2"), false,
            {{2, "S2"}, {2, "S1"}, {2, "S1"}, {2, "S2"}}},
        {"all", is(1, "B2") & is(3, "O1") & !has_code(2), true, {{1, "B2"}, {3, "O1"}}},
        {"all but one", is(1, "B2") & is(3, "O2"), false, {{1, "B2"}, {3, "O2"}}},
        {"any", is_one_of(1, {"B1", "B3"}) | has_no_code(2), true, {{1, "B1"}, {1, "B3"}}},
        {"none", !is_one_of(1, {"B1", "B2"}), false, {{1, "B1"}, {1, "B2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name is traced so a failure shows which condition broke.
        EXPECT_EQ(c.condition.holds(meter_type->category_array()), c.holds);
        EXPECT_EQ(c.condition.named_codes(), c.codes);
    }

    // The conditions of the rules stop at the first test that decides, as the rules are written.
    EXPECT_FALSE((has_code(2) & before(2, "X")).holds(meter_type->category_array()));
    // A position test on a code the list lacks, or a category the meter type does not have, is a
    // program error.
    EXPECT_THROW((void)before(1, "X").holds(meter_type->category_array()), KorvandeError);
    EXPECT_THROW((void)has_code(4).holds(meter_type->category_array()), KorvandeError);
}

// ---- Order list ----

TEST_F(MeterTypeTest, AnOrderListReadBeforeTheCategoriesIsAppliedWhenTheyAreBuilt)
{
    auto meter_type = make_type();
    // Before the build, the text is stored and echoed back unchanged. It is applied only once the
    // categories exist.
    meter_type->set_order_code("{3 2 0}");
    EXPECT_EQ(meter_type->order_list_text(), "{3 2 0}");
    EXPECT_FALSE(meter_type->selections_are_live());

    meter_type->build_categories();
    EXPECT_TRUE(meter_type->selections_are_live());
    // Body position 3 and Size position 2. Output's 0 leaves its default O1 in the code.
    EXPECT_EQ(meter_type->order_code(), "B3-S2-O1");
    // 0 for the category whose default is 1: it shows its default and still holds no choice.
    EXPECT_EQ(meter_type->order_list_text(), "{3 2 0}");
    // A list of the right length with positions in range logs nothing.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

TEST_F(MeterTypeTest, NumbersNoEntryHasChangeNothingAndAreNotSavedBack)
{
    struct Case {
        const char* list;
        const char* saved;
        const char* code;
    };
    // A position with no entry becomes 0 and is saved back as 0. Body 9 and Output 7 are past
    // their lists, negatives fall below, and INT_MAX is past the three Body codes. The default O1
    // fills Output's 0.
    for (Case c : {Case{"{9 2 7}", "{0 2 0}", "S2-O1"}, Case{"{-1 0 -5}", "{0 0 0}", "O1"},
             Case{"{2147483647 1 2}", "{0 1 2}", "S1-O2"}}) {
        auto meter_type = make_type();
        meter_type->set_order_code(c.list);
        meter_type->build_categories();
        EXPECT_EQ(meter_type->order_list_text(), c.saved) << c.list;
        EXPECT_EQ(meter_type->order_code(), c.code) << c.list;
    }
}

TEST_F(MeterTypeTest, AListOfTheWrongLengthIsReportedWithItsCounts)
{
    auto meter_type = make_type();
    meter_type->build_categories();
    meter_type->category_array()[0]->select_and_notify(1);
    // Two numbers for three categories: the list is rejected as a whole, and the earlier Body
    // choice stands.
    meter_type->set_order_code("{2 1}");
    EXPECT_TRUE(meter_type->selections_are_live());
    EXPECT_EQ(meter_type->order_list_text(), "{1 0 0}");

    auto const& log = ErrorLogEntry::shared_error_log();
    ASSERT_EQ(log.count(), 1u);
    auto const& entry = log.item(0);
    // The entry names the class and routine, then gives the text, the count found and the count
    // expected, in that order.
    EXPECT_EQ(entry.class_name(), "METER_TYPE");
    EXPECT_EQ(entry.routine_name(), "set_order_code");
    EXPECT_EQ(entry.description(), "Error loading order list");
    ASSERT_EQ(entry.context_count(), 3u);
    EXPECT_EQ(entry.context_list()[0]->display_text(), "Input string: {2 1}");
    EXPECT_EQ(entry.context_list()[1]->display_text(), "Integer count: 2");
    EXPECT_EQ(entry.context_list()[2]->display_text(), "Category count: 3");
}

TEST_F(MeterTypeTest, ATextThatIsNotABracedListIsReportedAsBadInput)
{
    // Empty braces, a list without braces, a word, and a number too large for an int are each
    // logged as one "Bad input string" entry, and all selections stay 0.
    for (const char* text : {"{}", "2 1 4", "{2 x 4}", "{99999999999 1 1}"}) {
        ErrorLogEntry::shared_error_log().reset_for_testing();
        auto meter_type = make_type();
        meter_type->set_order_code(text);
        EXPECT_TRUE(meter_type->selections_are_live()) << text;
        EXPECT_EQ(meter_type->order_list_text(), "{0 0 0}") << text;
        auto const& log = ErrorLogEntry::shared_error_log();
        ASSERT_EQ(log.count(), 1u) << text;
        ASSERT_EQ(log.item(0).context_count(), 1u) << text;
        EXPECT_EQ(log.item(0).context_list()[0]->display_text(), std::string("Bad input string: ") + text);
    }
}

TEST_F(MeterTypeTest, ATypeWithoutCategoriesWritesAnEmptyList)
{
    auto meter_type = make_type({}, 0);
    EXPECT_EQ(meter_type->order_list_text(), "{}");
    // With no categories, "{}" is the right length, so it is accepted with no log entry.
    meter_type->set_order_code("{}");
    meter_type->build_categories();
    EXPECT_TRUE(meter_type->categories_ready());
    EXPECT_EQ(meter_type->order_list_text(), "{}");
    EXPECT_EQ(meter_type->order_code(), "");
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

}  // namespace
}  // namespace korvande
