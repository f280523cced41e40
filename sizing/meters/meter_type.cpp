/*
 * Holds the work shared by all meter technologies: sizing and checking the grid and the
 * order-selection record, running a technology's calculation steps, filling the grid, building
 * categories, and assembling and checking the order code. Models flow from calculate through
 * model_array_ into fill_model_grid, which writes model_grid_data_ for grid_text and the screen.
 * An order list flows from set_order_code into order_selection_array_, then through
 * build_categories or apply_pending_order_list into the categories, whose selections
 * update_order_code joins into the code. make must run before any grid or record access, because
 * the column and position checks measure vectors that only make sizes.
 */
#include "sizing/meters/meter_type.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/notifications_list.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/text/space_delimited_integer_list.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <utility>

namespace korvande {

namespace {

// Grid rows 1 and 2 hold headings and units, so models start in row 3; as a zero-based index this
// is 2.
constexpr int first_model_row = 3;

}  // namespace

MeterType::MeterType(ZavoOrder* order)
    : zavo_order_(order)
{
}

MeterType::~MeterType() = default;

void MeterType::make()
{
    int const columns = column_count();
    int const categories = category_count();
    if (columns < 1)
        throw KorvandeError("MeterType::make: " + std::to_string(columns) + " grid columns");
    // Zero categories is allowed, for a technology without an order code; only a negative count or
    // one over the screen's rows throws.
    if (categories < 0 || categories > maximum_category_count)
        throw KorvandeError("MeterType::make: " + std::to_string(categories) + " order-code categories, at most "
            + std::to_string(maximum_category_count) + " fit the screen");
    // Every one of the 8 rows gets column_count cells, whatever grid_row_count later shows, so
    // grid_text can read any row without a size check.
    for (auto& row : model_grid_data_)
        row.assign(static_cast<std::size_t>(columns), std::string());
    column_heading_array_.assign(static_cast<std::size_t>(columns), std::string());
    order_selection_array_.assign(static_cast<std::size_t>(categories), 0);
}

// ---- Calculation ----

void MeterType::calculate()
{
    // Constants come first because the models the technology builds read them; clearing the array
    // drops models of the last calculation before the new ones are appended.
    prepare_constants();
    model_array_.clear();
    build_models();
    // Whatever a technology's formulas make of such an application (a reverse flow gives the
    // forward flow's numbers where the signs cancel, a catalogue range needs no pipe), none of
    // its models is a sizing of it.
    if (!application_is_computable()) {
        // Models stay in the array so the grid code still runs, but none passes the is_valid
        // filter.
        for (auto& model : model_array_)
            model->invalidate();
    }
}

void MeterType::add_no_models_note() { add_meter_type_note("According to model requirements, no models are valid."); }

void MeterType::set_column_heading(int column, std::string text)
{
    // checked_column measures against the heading array that make sizes, so a heading set before
    // make throws.
    column_heading_array_[checked_column(column)] = std::move(text);
}

void MeterType::append_model(std::unique_ptr<MeterModel> model)
{
    // A null model is refused here so fill_model_grid can dereference every entry.
    if (!model)
        throw KorvandeError("MeterType::append_model: no model");
    model_array_.push_back(std::move(model));
}

// ---- Model grid ----

int MeterType::grid_row_count() const { return std::min(model_count() + 2, maximum_grid_row_count); }

std::size_t MeterType::checked_column(int column) const
{
    // Columns are 1-based; column 3 of a 3-column grid maps to index 2, column 0 or 4 throws.
    if (column < 1 || column > static_cast<int>(column_heading_array_.size()))
        throw KorvandeError(
            "MeterType: grid column " + std::to_string(column) + " of " + std::to_string(column_heading_array_.size()));
    return static_cast<std::size_t>(column - 1);
}

std::string MeterType::grid_text(int row, int column) const
{
    // Rows are checked against 8, not grid_row_count, so a row below the shown grid returns its
    // empty text.
    if (row < 1 || row > maximum_grid_row_count)
        throw KorvandeError("MeterType::grid_text: row " + std::to_string(row));
    return model_grid_data_[static_cast<std::size_t>(row - 1)][checked_column(column)];
}

void MeterType::load_model_grid(MeterTypeScreen& screen)
{
    fill_model_grid();
    // The texts are filled before the screen receives the grid, so the screen reads current cells.
    screen.add_meter_type_selection(*this, grid_row_count(), column_count());
    is_loaded_ = true;
}

void MeterType::fill_model_grid()
{
    int const columns = column_count();
    for (int c = 1; c <= columns; ++c) {
        std::size_t const cell = checked_column(c);
        model_grid_data_[0][cell] = column_heading_array_[cell];
        model_grid_data_[1][cell] = column_unit_text(c);
    }
    // Rows of an earlier load would otherwise show models of an earlier application.
    for (std::size_t r = first_model_row - 1; r < model_grid_data_.size(); ++r)
        std::fill(model_grid_data_[r].begin(), model_grid_data_[r].end(), std::string());

    valid_model_array_.clear();
    // A 1-based position in valid_model_array_; it stays 0 when no valid model is undersized.
    int last_undersized = 0;
    for (auto const& model : model_array_) {
        if (!model->is_valid())
            continue;
        valid_model_array_.push_back(model.get());
        if (model->is_undersized())
            last_undersized = static_cast<int>(valid_model_array_.size());
    }

    // The last undersized model stands in model row h, the first large enough one right below it;
    // near the end of the list the window shows the last valid models instead.
    int const valid_count = static_cast<int>(valid_model_array_.size());
    // With 10 valid models, 6 model rows and h of 3, a last undersized model at 4 gives 4+3<10, so
    // first is 2 and rows show models 2 to 7 with model 4 third; at 8, 8+3 is not below 10, so
    // first is 10-6+1=5 and rows show 5 to 10.
    int const model_rows = grid_row_count() - 2;
    int const h = model_rows / 2;
    int first
        = last_undersized + (model_rows - h) < valid_count ? last_undersized - h + 1 : valid_count - model_rows + 1;
    // Few valid models or none undersized push first below 1: 2 valid models give 2-6+1=-3,
    // clamped to 1.
    if (first < 1)
        first = 1;

    int pointer = first;
    // The loop stops at the grid's last row or the last valid model, whichever comes first; rows
    // after it keep the empty texts written above.
    for (int r = first_model_row; r <= grid_row_count() && pointer <= valid_count; ++r, ++pointer) {
        MeterModel const& model = *valid_model_array_[static_cast<std::size_t>(pointer - 1)];
        for (int c = 1; c <= columns; ++c)
            model_grid_data_[static_cast<std::size_t>(r - 1)][checked_column(c)] = model.cell_text(c);
    }
}

void MeterType::unload(MeterTypeScreen* screen)
{
    // A null screen is allowed, for a grid filled without one; the loaded flag is cleared either
    // way.
    if (screen != nullptr)
        screen->remove_meter_type_selection();
    is_loaded_ = false;
}

// ---- Categories and order code ----

void MeterType::apply_pending_order_list()
{
    // With no list waiting there is nothing to apply. A waiting list of all zeros on never-built
    // categories is left for the first build.
    if (!categories_are_updated_from_order_list_)
        return;
    // Built anew, the categories show for each 0 what a new row shows, never an earlier choice.
    if (categories_built_ || holds_order_choice())
        build_categories();
}

void MeterType::build_categories()
{
    // Opening the order-code screen, or applying the list a file gave, is no change of the
    // sizing: the categories select their defaults, or the list, through their setters. Only a
    // record that comes out different (choices of categories built for another fluid dropped,
    // numbers no entry has) changes what a sizing file stores.
    const std::string stored = order_list_text();
    // The work order hears of a rebuild only when existing categories are about to be replaced.
    if (!category_array_.empty())
        announce_rebuild();
    {
        // The block bounds the Preserve object, so the comparison after it can still raise the
        // modified flag.
        const SizingModifiedFlag::Preserve unmodified;
        category_array_.clear();
        category_array_.reserve(static_cast<std::size_t>(category_count()));
        // Full stays false until register_categories finds every category appended.
        category_array_is_full_ = false;
        categories_built_ = true;
        create_categories();
        if (zavo_order_ != nullptr)
            ordered_fluid_watch_.register_with(
                SizingSpecification::customer_application().fluid_factory().fluid_type());
        // The waiting list is applied only after create_categories, since register_categories
        // leaves the record alone while a list waits.
        if (categories_are_updated_from_order_list_)
            apply_order_selection();
        // Runs after the selections are applied, so the code reflects the list a file gave.
        update_order_code();
    }
    if (order_list_text() != stored)
        SizingModifiedFlag::raise();
}

void MeterType::announce_rebuild()
{
    // Without a work order nobody is told.
    if (zavo_order_ != nullptr)
        zavo_order_->meter_type_rebuild_dispatcher().notify_all();
}

void MeterType::OrderedFluidWatch::on_notification()
{
    // A meter type the order has let go of waits to be released.
    if (meter_type_.zavo_order_ != nullptr && meter_type_.zavo_order_->meter_type() == &meter_type_)
        meter_type_.follow_ordered_fluid();
}

void MeterType::follow_ordered_fluid()
{
    // Categories never built stay unbuilt; built ones are rebuilt only when a technology's
    // categories_ready says they no longer fit.
    if (categories_built_ && !categories_ready())
        build_categories();
}

void MeterType::append_category(std::unique_ptr<ModelSpecificationCategory> category)
{
    if (!category)
        throw KorvandeError("MeterType::append_category: no category");
    // The category count is a hard capacity: appending one more than category_count throws instead
    // of growing the array.
    if (static_cast<int>(category_array_.size()) >= category_count())
        throw KorvandeError(
            "MeterType::append_category: more than " + std::to_string(category_count()) + " categories");
    category_array_.push_back(std::move(category));
}

void MeterType::register_categories()
{
    bool const full = static_cast<int>(category_array_.size()) == category_count();
    // Positions are numbered only when every category is present; a short array gets no sequence
    // numbers and is not full.
    if (full) {
        int position = 0;
        for (auto const& category : category_array_)
            category->set_category_sequence_number(++position);
        // The choices made on categories that are gone do not carry over to new ones.
        if (selections_are_live())
            std::ranges::fill(order_selection_array_, 0);
    }
    category_array_is_full_ = full;
}

void MeterType::apply_order_selection()
{
    // The shorter of the two bounds the loop, so categories without a record slot, or slots
    // without a category, are skipped.
    int const count
        = std::min(static_cast<int>(category_array_.size()), static_cast<int>(order_selection_array_.size()));
    for (int i = 1; i <= count; ++i) {
        ModelSpecificationCategory& category = category_at(i);
        // A reference into the record, so clearing an out-of-range number writes 0 back: a stored
        // 6 for a category of 4 options becomes 0.
        int& n = order_selection_array_[static_cast<std::size_t>(i - 1)];
        // A number from a file that no entry has is no choice: the category shows its default, and
        // the next save writes no number the screen does not show.
        if (n >= 1 && n <= category.option_count())
            category.select_and_notify(n);
        else
            n = 0;
    }
    // From here selections are live, so later category changes are recorded.
    categories_are_updated_from_order_list_ = false;
}

void MeterType::record_category_selection(int number, int position)
{
    // Positions are 1-based; a position beyond the record throws rather than growing it.
    if (position < 1 || position > static_cast<int>(order_selection_array_.size()))
        throw KorvandeError("MeterType::record_category_selection: position " + std::to_string(position) + " of "
            + std::to_string(order_selection_array_.size()));
    order_selection_array_[static_cast<std::size_t>(position - 1)] = number;
}

bool MeterType::holds_order_choice() const
{
    return std::ranges::any_of(order_selection_array_, [](int n) { return n != 0; });
}

int MeterType::order_selection(int i) const
{
    if (i < 1 || i > static_cast<int>(order_selection_array_.size()))
        throw KorvandeError("MeterType::order_selection: position " + std::to_string(i));
    return order_selection_array_[static_cast<std::size_t>(i - 1)];
}

void MeterType::update_order_code()
{
    // Empty codes are skipped without a dash: codes "A", "" and "3" give "A-3".
    secret_order_code_.clear();
    for (auto const& category : category_array_) {
        std::string const code = category->selected_code();
        if (code.empty())
            continue;
        if (!secret_order_code_.empty())
            secret_order_code_ += '-';
        secret_order_code_ += code;
    }
    order_code_dispatcher_.notify_all();
    // The checked flag is cleared after the code's listeners hear of the new code, and its own
    // listeners are told next.
    has_been_checked_ = false;
    has_been_checked_dispatcher_.notify_all();
}

void MeterType::check_category_combinations()
{
    for (auto& message : broken_rule_messages(order_code_rules(), category_array_))
        add_compatibility_exception(std::move(message));
}

void MeterType::check_order_code()
{
    // The list is emptied first, so only this check's exceptions decide whether the code counts as
    // checked.
    NotificationsList& exceptions = compatibility_exceptions();
    exceptions.clear_messages();
    check_category_combinations();
    if (exceptions.is_empty()) {
        exceptions.close_window();
        has_been_checked_ = true;
        has_been_checked_dispatcher_.notify_all();
    } else {
        exceptions.display();
    }
}

std::string MeterType::order_list_text() const
{
    // Every slot is written, zeros included: a record of 1, 3 and 0 gives "{1 3 0}".
    SpaceDelimitedIntegerList list(static_cast<int>(order_selection_array_.size()));
    list.enable_braces();
    for (int n : order_selection_array_)
        list.extend(n);
    return list.as_text();
}

void MeterType::set_order_code(std::string_view text)
{
    SpaceDelimitedIntegerList list;
    list.enable_braces();
    if (list.is_valid_text(text)) {
        int const n = list.number_count(text);
        // A well-formed list of the wrong length is logged with both counts and not loaded.
        if (n == category_count())
            list.load_from_text(text);
        else
            report_order_list_error(text, n);
    } else {
        report_order_list_error(text, 0);
    }
    // A list that loaded replaces the record and waits; any failure clears the waiting flag, so an
    // earlier waiting list no longer applies.
    if (list.count() == category_count()) {
        order_selection_array_ = list.items();
        categories_are_updated_from_order_list_ = true;
    } else {
        categories_are_updated_from_order_list_ = false;
    }
}

void MeterType::report_order_list_error(std::string_view text, int count) const
{
    ErrorLogEntry entry("METER_TYPE", "set_order_code", "Error loading order list");
    // A count of 0 marks text that was not a braced list at all.
    if (count == 0) {
        entry.add_string_context("Bad input string", std::string(text));
    } else {
        entry.add_string_context("Input string", std::string(text));
        entry.add_integer_context("Integer count", count);
        entry.add_integer_context("Category count", category_count());
    }
    entry.record();
}

// ---- Notes ----

NotificationsList& MeterType::meter_type_notes()
{
    // A function-local static: every meter type writes to the same list, made on the first call.
    static NotificationsList list("Meter Type Notes");
    return list;
}

NotificationsList& MeterType::compatibility_exceptions()
{
    // Shared by every meter type in the same way as the notes list.
    static NotificationsList list("Compatibility Exceptions");
    return list;
}

void MeterType::add_meter_type_note(std::string text) { meter_type_notes().add_message(std::move(text)); }

void MeterType::add_blocking_note(std::string text)
{
    add_meter_type_note(std::move(text));
    // The note also forbids showing the grid; nothing here sets the permission back.
    model_display_permitted_ = false;
}

void MeterType::add_compatibility_exception(std::string text)
{
    compatibility_exceptions().add_message(std::move(text));
}

// ---- Category queries ----

ModelSpecificationCategory& MeterType::category_at(int i) const
{
    // Positions are 1-based against the categories present, so a query before build_categories
    // throws.
    if (i < 1 || i > static_cast<int>(category_array_.size()))
        throw KorvandeError(
            "MeterType: category " + std::to_string(i) + " of " + std::to_string(category_array_.size()));
    return *category_array_[static_cast<std::size_t>(i - 1)];
}

// Each query below goes through category_at, so an out-of-range position throws.
int MeterType::category_selection(int i) const { return category_at(i).selected_option_number(); }

bool MeterType::category_code_is(int i, std::string_view code) const { return category_at(i).code_is(code); }

bool MeterType::is_category_unselected(int i) const { return !category_at(i).has_code(); }

int MeterType::category_code_position(int i, std::string_view code) const { return category_at(i).code_position(code); }

bool MeterType::category_selection_before(int i, std::string_view code) const
{
    return category_at(i).selection_before(code);
}

bool MeterType::category_selection_after(int i, std::string_view code) const
{
    return category_at(i).selection_after(code);
}

bool MeterType::category_selection_between(int i, std::string_view first_code, std::string_view last_code) const
{
    return category_at(i).selection_between(first_code, last_code);
}

}  // namespace korvande
