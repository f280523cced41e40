/*
 * Parses and formats the entry date, and holds the work order's texts, date and meter type.
 * set_entry_date_from_text and select_meter_type raise SizingModifiedFlag and notify their
 * dispatcher; steps that only recalculate hold a SizingModifiedFlag::Preserve guard instead. A
 * meter type installed with set_meter_type is calculated at once while the "Meter Type" screen is
 * open; otherwise meter_type_calculation_ records which sizing calculation its results follow, and
 * bring_meter_type_up_to_date recalculates when the sizing has calculated since. The queries from
 * has_order_code to grid_text answer false, null, zero or empty while no meter type is installed.
 */
#include "sizing/order_code/zavo_order.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/data/notifications_list.h"
#include "foundation/data/sizing_modified_flag.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_factory.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/application/sizing.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace korvande {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads one to `most` digits at `text[at]`, moving `at` past them; -1 when there are none or more.
int read_number(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most)
{
    std::size_t const start = at;
    int value = 0;
    // One digit past `most` is allowed so that an over-long run is read and then rejected by the
    // length test: "123" as a month stops at length 3 and gives -1.
    while (at < text.size() && is_digit(text[at]) && at - start < most + 1) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    std::size_t const length = at - start;
    return length >= fewest && length <= most ? value : -1;
}

}  // namespace

// ---- Entry date ----

EntryDate EntryDate::today()
{
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills `local` rather than a shared buffer; tm_year counts from 1900 and tm_mon
    // from 0, hence the offsets below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool EntryDate::is_valid_text(std::string_view text)
{
    std::size_t at = 0;
    int const month = read_number(text, at, 1, 2);
    // The separator is consumed only after the bounds check, so text ending right after the month
    // returns false without reading past its end.
    if (month < 0 || at >= text.size() || text[at++] != '/')
        return false;
    int const day = read_number(text, at, 1, 2);
    if (day < 0 || at >= text.size() || text[at++] != '/')
        return false;
    int const year = read_number(text, at, 4, 4);
    // The year must end the text exactly; any trailing character fails.
    if (year < 0 || at != text.size())
        return false;
    // year_month_day::ok rejects a day past its month's length and a month above 12, so month 2
    // with day 30 fails although its digits match the pattern.
    std::chrono::year_month_day const date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    return date.ok();
}

EntryDate EntryDate::from_text(std::string_view text)
{
    // Validating first lets the reads below skip their checks: each ++at steps over a '/' already
    // known to be there.
    if (!is_valid_text(text))
        throw KorvandeError("EntryDate::from_text: not a date: " + std::string(text));
    std::size_t at = 0;
    EntryDate date;
    date.month = read_number(text, at, 1, 2);
    ++at;
    date.day = read_number(text, at, 1, 2);
    ++at;
    date.year = read_number(text, at, 4, 4);
    return date;
}

std::string EntryDate::text() const
{
    char buffer[16];
    // Zero-padding widens one-digit fields: month 3 and day 7 print as "03/07" before the
    // four-digit year. Sixteen bytes hold the ten characters and the terminator.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
    return buffer;
}

// ---- Work order ----

ZavoOrder::ZavoOrder(SizingSpecification* sizing)
    : sizing_specification_(sizing)
    , secret_entry_date_(EntryDate::today())
    , secret_meter_type_factory_(std::make_unique<MeterTypeFactory>(*this))
{
}

// Defined here, where MeterTypeFactory is a complete type, so the unique_ptr can destroy the
// factory.
ZavoOrder::~ZavoOrder() = default;

void ZavoOrder::reset()
{
    purchase_order_number_.clear();
    zavo_order_number_.clear();
    entry_by_initials_.clear();
    meter_comment_.clear();
    secret_entry_date_ = EntryDate::today();
    tag_.clear();
    secret_meter_type_factory_->reset();
    // The notes and the exceptions of the sizing before go with it.
    for (NotificationsList* list : {&MeterType::meter_type_notes(), &MeterType::compatibility_exceptions()}) {
        list->clear_messages();
        list->close_window();
    }
    // Both dispatchers are notified after every field is reset, so listeners read the new state.
    // The modified flag is not raised here.
    entry_date_dispatcher_.notify_all();
    meter_type_option_dispatcher_.notify_all();
}

void ZavoOrder::set_entry_date_from_text(std::string_view text)
{
    // The flag is raised and listeners notified on every call, even when an invalid text leaves
    // the date as it was.
    if (text.empty())
        secret_entry_date_ = EntryDate::today();
    else if (EntryDate::is_valid_text(text))
        secret_entry_date_ = EntryDate::from_text(text);
    SizingModifiedFlag::raise();
    entry_date_dispatcher_.notify_all();
}

std::unique_ptr<MeterTypeOption> ZavoOrder::meter_type_option() const
{
    return secret_meter_type_factory_->meter_type_option();
}

// The option copy is a temporary, and its text is taken before the copy is destroyed.
std::string ZavoOrder::meter_type_name() const { return meter_type_option()->selected_option_text(); }

bool ZavoOrder::meter_type_is_selected() const { return secret_meter_type_factory_->meter_type_is_selected(); }

void ZavoOrder::select_meter_type(std::string_view text)
{
    secret_meter_type_factory_->select_meter_type(text);
    SizingModifiedFlag::raise();
    meter_type_option_dispatcher_.notify_all();
}

void ZavoOrder::manufacture_meter_type()
{
    // The screen makes the chosen meter type again at every display: no change of the user's.
    const SizingModifiedFlag::Preserve unmodified;
    // The guard lives until the function returns, so it covers the whole manufacture.
    secret_meter_type_factory_->manufacture();
}

MeterTypeScreen* ZavoOrder::meter_type_interface() const
{
    return sizing_specification_ == nullptr ? nullptr : sizing_specification_->meter_type_interface();
}

void ZavoOrder::set_meter_type(MeterType* meter_type)
{
    // Listeners hear of a replacement before the old meter type is unloaded, while it still
    // exists. Installing the first meter type, or the same pointer again, does not notify.
    if (secret_meter_type_ != nullptr && meter_type != secret_meter_type_)
        meter_type_rebuild_dispatcher_.notify_all();
    // Calculating the meter type and building its grid change nothing that a sizing file stores.
    const SizingModifiedFlag::Preserve unmodified;
    MeterTypeScreen* screen = meter_type_interface();
    // Only a loaded meter type is unloaded, and the screen passed may be null.
    if (secret_meter_type_ != nullptr && secret_meter_type_->is_loaded())
        secret_meter_type_->unload(screen);
    secret_meter_type_ = meter_type;
    // -1 marks the results as stale, so bring_meter_type_up_to_date calculates them later when no
    // screen did so here.
    meter_type_calculation_ = -1;
    if (screen != nullptr && meter_type != nullptr)
        calculate_meter_type(screen);
}

void ZavoOrder::calculate_meter_type(MeterTypeScreen* screen)
{
    MeterType& meter_type = *secret_meter_type_;
    meter_type.calculate();
    // The flag tells the check whether a screen is present.
    meter_type.check_service_conditions(screen != nullptr);
    // With a screen the grid is loaded onto it; without one only the grid texts are filled, for
    // the report.
    if (meter_type.models_can_be_displayed()) {
        if (screen != nullptr)
            meter_type.load_model_grid(*screen);
        else
            meter_type.fill_model_grid();
    }
    // Recording the sizing's calculation count lets bring_meter_type_up_to_date skip its work
    // until the sizing calculates again.
    meter_type_calculation_ = SizingSpecification::calculation_count();
}

bool ZavoOrder::bring_meter_type_up_to_date()
{
    // Returns false, with nothing to do, when no meter type is installed or it already follows the
    // latest calculation.
    if (secret_meter_type_ == nullptr || meter_type_calculation_ == SizingSpecification::calculation_count())
        return false;
    // Calculating the meter type changes nothing that a sizing file stores.
    const SizingModifiedFlag::Preserve unmodified;
    calculate_meter_type(nullptr);
    return true;
}

bool ZavoOrder::has_order_code() const { return secret_meter_type_ != nullptr && secret_meter_type_->has_order_code(); }

std::string ZavoOrder::order_code() const
{
    return has_order_code() ? secret_meter_type_->order_code() : std::string();
}

std::string ZavoOrder::stored_order_code() const
{
    // A file stores a code only once some category holds a choice, so categories showing only
    // their defaults store empty text.
    return has_order_code() && secret_meter_type_->holds_order_choice() ? secret_meter_type_->order_code()
                                                                        : std::string();
}

std::string ZavoOrder::order_list_text() const
{
    // "{}" stands for an empty list while there is no order code.
    return has_order_code() ? secret_meter_type_->order_list_text() : std::string("{}");
}

void ZavoOrder::set_order_list(std::string_view text)
{
    if (secret_meter_type_ == nullptr)
        throw KorvandeError("ZavoOrder::set_order_list: no meter type");
    // The list takes effect at once: the order code, the rotor and its calibration, the report
    // and the next save all read it, whether or not the order-code screen was ever opened.
    secret_meter_type_->set_order_code(text);
    // set_order_code reads the text, and apply_pending_order_list then applies it to the
    // categories, so the two must run in this order.
    secret_meter_type_->apply_pending_order_list();
}

bool ZavoOrder::has_calibration_info() const
{
    return secret_meter_type_ != nullptr && secret_meter_type_->has_calibration_info();
}

RotorCalibration* ZavoOrder::rotor_calibration() const
{
    return secret_meter_type_ != nullptr ? secret_meter_type_->rotor_calibration() : nullptr;
}

bool ZavoOrder::has_footnote() const { return secret_meter_type_ != nullptr && secret_meter_type_->has_footnote(); }

std::string ZavoOrder::footnote_text() const
{
    return secret_meter_type_ != nullptr ? secret_meter_type_->footnote_text() : std::string();
}

bool ZavoOrder::model_display_permitted() const
{
    return secret_meter_type_ != nullptr && secret_meter_type_->model_display_permitted();
}

bool ZavoOrder::has_been_checked() const
{
    return secret_meter_type_ != nullptr && secret_meter_type_->has_been_checked();
}

int ZavoOrder::grid_column_count() const
{
    return secret_meter_type_ != nullptr ? secret_meter_type_->column_count() : 0;
}

int ZavoOrder::grid_row_count() const
{
    return secret_meter_type_ != nullptr ? secret_meter_type_->grid_row_count() : 0;
}

std::string ZavoOrder::grid_text(int row, int column) const
{
    return secret_meter_type_ != nullptr ? secret_meter_type_->grid_text(row, column) : std::string();
}

}  // namespace korvande
