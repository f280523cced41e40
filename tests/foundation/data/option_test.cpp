/*
 * Tests options: a numbered choice over an option list, where 0 means nothing is selected and the
 * texts are numbered from 1. TextList supplies fixed texts; LoggingOption chooses the list and
 * default and logs its selection hook, so the tests can tell which selectors run the hook, which
 * ones notify listeners as public options do, and how drop-down entries line up with selection
 * numbers. GageOption and the bounds of OptionList itself are checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/drop_down_list.h"
#include "foundation/data/gage_option.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/option.h"
#include "foundation/data/option_list.h"
#include "foundation/data/public_option.h"
#include "foundation/listener_log.h"

namespace korvande {
namespace {

using Log = std::vector<std::string>;

// A list whose texts are given at creation.
class TextList final : public OptionList {
public:
    // A count of -1, the default, makes the places equal to the texts; a larger count leaves later
    // places empty.
    explicit TextList(std::vector<std::string> texts, int count = -1)
        : texts_(std::move(texts))
        , count_(count < 0 ? static_cast<int>(texts_.size()) : count)
    {
    }
    int option_list_count() const override { return count_; }
    int cursor_after_fill = 0;
    void rename(int n, const std::string& text) { replace_option(n, text); }

protected:
    void fill_options() override
    {
        for (const std::string& text : texts_)
            put_option(text);
        // Recorded so a test can see where the fill cursor stands after the last text.
        cursor_after_fill = cursor_position();
    }

private:
    std::vector<std::string> texts_;
    int count_;
};

const TextList& fluids()
{
    // Built once on first call and shared by every option that uses the default list; Steam, Water
    // and Air are numbers 1, 2 and 3.
    static const auto list = OptionList::create<TextList>(std::vector<std::string>{"Steam", "Water", "Air"});
    return *list;
}

// An option over `fluids` with a chosen default that logs its hook.
template <class Base>
class LoggingOption final : public Base {
public:
    LoggingOption(int default_number, Log& log, const OptionList& list = fluids())
        : default_number_(default_number)
        , log_(log)
        , list_(&list)
    {
        // initialize runs here, in the most derived constructor, because it calls option_list and
        // default_option_number; during a base constructor those virtual calls would not reach the
        // overrides below.
        this->initialize();
    }
    const OptionList& option_list() const override { return *list_; }
    int default_option_number() const override { return default_number_; }
    void use_list(const OptionList& list) { list_ = &list; }

protected:
    void on_selection_change() override
    {
        // The suffix marks a hook run from initialize before initialization_complete turns true.
        log_.push_back("hook " + std::to_string(this->selected_option_number())
            + (this->initialization_complete() ? "" : " (initialising)"));
    }

private:
    int default_number_;
    Log& log_;
    // A pointer rather than a reference so use_list can swap the list later.
    const OptionList* list_;
};

using PlainOption = LoggingOption<Option>;
using NotifyingOption = LoggingOption<PublicOption>;

class RecordingDropDown : public DropDownList {
public:
    void add_string(const std::string& text) override { entries.push_back(text); }
    std::vector<std::string> entries;
};

TEST(Option, InitializeSelectsTheDefaultAndRunsTheHookOnceBeforeCompletion)
{
    Log log;
    PlainOption option(2, log);
    // Default 2 is Water; the hook ran once, before the completion flag was set.
    EXPECT_EQ(log, (Log{"hook 2 (initialising)"}));
    EXPECT_TRUE(option.initialization_complete());
    EXPECT_EQ(option.selected_option_text(), "Water");
    EXPECT_FALSE(option.is_read_only());
}

TEST(Option, PlainSelectorsRunTheHookOnlyOnChangeButSelectAlways)
{
    struct Step {
        const char* name;
        void (*act)(PlainOption& option, const PlainOption& other);
        int number_after;
        bool hook_runs;
    };
    // The option starts each step where the previous one left it; "other"
    // stands on 3.
    const Step steps[] = {
        {"select the same number", [](PlainOption& o, const PlainOption&) { o.select(1); }, 1, true},
        {"select_by_text of the selected text", [](PlainOption& o, const PlainOption&) { o.select_by_text("Steam"); },
            1, false},
        {"select_by_text of another text", [](PlainOption& o, const PlainOption&) { o.select_by_text("Air"); }, 3,
            true},
        {"select_by_text in other letter case", [](PlainOption& o, const PlainOption&) { o.select_by_text("air"); }, 0,
            true},
        {"select_by_text of the empty text with none selected",
            [](PlainOption& o, const PlainOption&) { o.select_by_text(""); }, 0, false},
        {"copy_selection of a different number",
            [](PlainOption& o, const PlainOption& other) { o.copy_selection(other); }, 3, true},
        {"copy_selection of an equal number", [](PlainOption& o, const PlainOption& other) { o.copy_selection(other); },
            3, false},
        {"reset_to_default away from it", [](PlainOption& o, const PlainOption&) { o.reset_to_default(); }, 1, true},
        {"reset_to_default at it", [](PlainOption& o, const PlainOption&) { o.reset_to_default(); }, 1, false},
    };
    Log log, other_log;
    PlainOption option(1, log);
    PlainOption other(3, other_log);
    // Trace: starts on 1; select(1) runs the hook though nothing changes; matching is
    // case-sensitive, so "air" finds no text and selects 0; selecting the empty text at 0 changes
    // nothing; copy and reset run the hook only when the number moves.
    for (const Step& step : steps) {
        log.clear();
        step.act(option, other);
        EXPECT_EQ(option.selected_option_number(), step.number_after) << step.name;
        EXPECT_EQ(log.size(), step.hook_runs ? 1u : 0u) << step.name;
    }
}

TEST(Option, SelectOutsideTheListIsAProgramError)
{
    Log log;
    PlainOption option(1, log);
    EXPECT_NO_THROW(option.select(0));
    EXPECT_NO_THROW(option.select(3));
    log.clear();
    // Valid numbers run from 0 to the list count, 3 here; 4 and -1 throw, keep 3 and skip the
    // hook.
    EXPECT_THROW(option.select(4), KorvandeError);
    EXPECT_THROW(option.select(-1), KorvandeError);
    EXPECT_EQ(option.selected_option_number(), 3);
    EXPECT_TRUE(log.empty());
}

TEST(Option, SelectedTextIsEmptyWhenNothingOrNoTextOfTheCurrentListIsSelected)
{
    Log log;
    PlainOption option(0, log);
    // Default 0 leaves nothing selected, so the text is empty.
    EXPECT_EQ(option.selected_option_text(), "");
    EXPECT_FALSE(option.has_selection());

    // A category can be handed a shorter list while it stands on a later entry.
    const auto shorter = OptionList::create<TextList>(std::vector<std::string>{"Gas"});
    option.select(3);
    option.use_list(*shorter);
    // Number 3 is past the end of the one-entry list, so no text is found; option_count follows
    // the list now in use.
    EXPECT_EQ(option.selected_option_text(), "");
    EXPECT_EQ(option.option_count(), 1);
}

TEST(Option, SelectedTextIsACopy)
{
    Log log;
    PlainOption option(1, log);
    std::string text = option.selected_option_text();
    // Changing the returned string leaves the stored text untouched.
    text += " changed";
    EXPECT_EQ(option.selected_option_text(), "Steam");
    EXPECT_TRUE(option.has_option_text("Air"));
    // has_option_text matches exactly; a trailing space fails.
    EXPECT_FALSE(option.has_option_text("Air "));
}

TEST(Option, SameSelectionComparesNumbersOnly)
{
    Log log;
    const auto other_texts = OptionList::create<TextList>(std::vector<std::string>{"x", "y"});
    PlainOption a(2, log), b(2, log, *other_texts), c(1, log);
    // a and b both stand on 2 and count as equal though their lists hold different texts; c on 1
    // does not.
    EXPECT_TRUE(a.same_selection(b));
    EXPECT_FALSE(a.same_selection(c));
}

TEST(Option, FillComboBoxPutsABlankEntryFirstOnlyForDefaultZero)
{
    Log log;
    PlainOption without_default(0, log), with_default(1, log);
    RecordingDropDown blank_first, plain;
    without_default.fill_combo_box(blank_first);
    with_default.fill_combo_box(plain);
    // The blank entry gives number 0 a place when default 0 allows no selection.
    EXPECT_EQ(blank_first.entries, (std::vector<std::string>{"", "Steam", "Water", "Air"}));
    EXPECT_EQ(plain.entries, (std::vector<std::string>{"Steam", "Water", "Air"}));
}

// A public option on "Steam" with one listener; the log starts empty.
class ListenedOption : public ::testing::Test {
protected:
    ListenedOption()
    {
        listener.register_with(option);
        // Building option already logged its initialising hook; clearing here starts each test
        // with an empty log.
        log.clear();
    }

    Log log;
    NotifyingOption option{1, log};
    // Declared after option, so it is destroyed first while option still exists.
    testing::LoggingListener listener{"notified", log};
};

TEST(Option, ComboBoxPositionCountsTheBlankEntry)
{
    struct Case {
        int default_number;
        int selected;
        int position;
    };
    const Case cases[] = {
        {0, 2, 3},  // entries: "", Steam, Water, Air
        {0, 0, 1},  // the blank entry
        {1, 2, 2},  // entries: Steam, Water, Air
        {1, 0, 0},  // no entry stands for "none"
    };
    for (const Case& c : cases) {
        Log log;
        PlainOption option(c.default_number, log);
        option.select(c.selected);
        // Positions count from 1: with a blank entry, number n sits at n + 1 (2 gives 3); without
        // it, at n (2 gives 2), and 0 means no entry.
        EXPECT_EQ(option.combo_box_position(), c.position)
            << "default " << c.default_number << ", selected " << c.selected;
        // That place holds the selected text in the list fill_combo_box builds.
        RecordingDropDown drop_down;
        option.fill_combo_box(drop_down);
        if (c.position > 0) {
            // Skipped for position 0, which has no entry.
            EXPECT_EQ(drop_down.entries.at(static_cast<std::size_t>(c.position) - 1), option.selected_option_text());
        }
    }
}

TEST_F(ListenedOption, NotifyingSelectorsAlwaysNotifyAfterTheHook)
{

    option.select_by_text_and_notify("Air");
    option.select_by_text_and_notify("Air");
    option.select_and_notify(3);
    option.copy_selection_and_notify(option);
    // Trace from Steam: the first "Air" moves to 3 and runs the hook; the second changes nothing,
    // so only notifies; select_and_notify(3) runs the hook though unchanged, as plain select does;
    // copying its own selection only notifies. Each call notifies once, after any hook.
    EXPECT_EQ(log, (Log{"hook 3", "notified", "notified", "hook 3", "notified", "notified"}));

    // A text the list does not hold selects nothing, runs the hook and notifies.
    log.clear();
    option.select_by_text_and_notify("Gas");
    // "Gas" is not in the list, so the number falls from 3 to 0 with the hook and a notification.
    EXPECT_EQ(log, (Log{"hook 0", "notified"}));
}

TEST_F(ListenedOption, PlainSelectorsAndResetNotifyNobody)
{
    option.select(2);
    option.select_by_text("Air");
    option.reset_to_default();
    option.reset_to_default();
    // The hook follows the plain selector rules, so the second reset, already at the default, runs
    // nothing; the listener never hears.
    EXPECT_EQ(log, (Log{"hook 2", "hook 3", "hook 1"}));
}

TEST(GageOption, StartsOnGageAndSelectsByExactText)
{
    GageOption option;
    // Starts on number 1, "gage", of two entries.
    EXPECT_EQ(option.selected_option_number(), 1);
    EXPECT_EQ(option.selected_option_text(), "gage");
    EXPECT_EQ(option.option_count(), 2);
    option.select_by_text("abs");
    EXPECT_EQ(option.selected_option_number(), 2);
    option.select_by_text("ABS");
    // "ABS" differs in case, so nothing is selected and the text is empty.
    EXPECT_EQ(option.selected_option_number(), 0);
    EXPECT_EQ(option.selected_option_text(), "");

    RecordingDropDown drop_down;
    option.fill_combo_box(drop_down);
    // No blank entry precedes the two texts.
    EXPECT_EQ(drop_down.entries, (std::vector<std::string>{"gage", "abs"}));
}

TEST(GageOption, ReadOnlyCopyHoldsTheSelectionAndIsIndependent)
{
    GageOption option;
    option.select_by_text("abs");
    // The copy is read-only and already initialised, holding the same selection.
    const std::unique_ptr<GageOption> copy = option.read_only_copy();
    EXPECT_EQ(copy->selected_option_text(), "abs");
    EXPECT_TRUE(copy->is_read_only());
    EXPECT_TRUE(copy->initialization_complete());
    EXPECT_FALSE(option.is_read_only());

    copy->select(1);
    // Selecting on the copy leaves the original on "abs".
    EXPECT_EQ(option.selected_option_text(), "abs");
    copy->clear_read_only();
    // clear_read_only lifts the flag.
    EXPECT_FALSE(copy->is_read_only());
}

TEST(OptionList, FillsInOrderAndChecksItsBounds)
{
    // Four places, three texts: the last place stays empty.
    const auto list = OptionList::create<TextList>(std::vector<std::string>{"a", "b", "c"}, 4);
    EXPECT_EQ(list->option_list_count(), 4);
    EXPECT_EQ(list->option_text(3), "c");
    EXPECT_EQ(list->option_text(4), "");
    // Three texts placed, so the cursor stands on place 4, the next to fill.
    EXPECT_EQ(list->cursor_after_fill, 4);
    EXPECT_EQ(list->option_position("b"), 2);
    // Lookup is exact: "b" is at 2, while "B" is absent and gives 0.
    EXPECT_EQ(list->option_position("B"), 0);
    EXPECT_THROW(list->option_text(0), KorvandeError);
    // Valid places run from 1 to the count; 0 and 5 throw.
    EXPECT_THROW(list->option_text(5), KorvandeError);

    // replace_option fills the empty last place.
    list->rename(4, "d");
    EXPECT_EQ(list->option_text(4), "d");

    // More texts than places is a program error.
    EXPECT_THROW(OptionList::create<TextList>(std::vector<std::string>{"a", "b"}, 1), KorvandeError);
}

}  // namespace
}  // namespace korvande
