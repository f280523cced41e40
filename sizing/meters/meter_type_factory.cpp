/*
 * Turns a chosen technology name into its meter-type class and hands the result to the work order.
 * A fixed table lists the nine technologies in option order, each with a maker and a
 * group-one-only flag; the run's edition decides which entries are offered and counted. The
 * selection lives in a MeterTypeOption owned here; selecting or resetting notifies the dispatcher
 * and then calls manufacture, which reuses, replaces or falls back to Service Conditions Only.
 * Replaced meter types wait in outgoing_meter_types_ until the order no longer holds them, and a
 * test-only map can override any maker.
 */
#include "sizing/meters/meter_type_factory.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/records/package.h"
#include "foundation/records/package_info.h"
#include "sizing/meters/in_line_magnetic_meter_type.h"
#include "sizing/meters/in_line_turbine_meter_type.h"
#include "sizing/meters/in_line_vortex_meter_type.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/insertion_vortex_meter_type.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/meters/positive_displacement_meter_type.h"
#include "sizing/meters/service_conditions_only_meter_type.h"
#include "sizing/meters/single_tube_mass_meter_type.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>

namespace korvande {

namespace {

using meter_group_constants::meter_group_one;
using meter_group_constants::meter_group_two;

// Used both as the first table entry and in fill_meter_type_list, which offers it whatever the
// meter group.
constexpr std::string_view service_conditions_only_name = "Service Conditions Only";

template <class T>
std::unique_ptr<MeterType> make_technology(ZavoOrder* order)
{
    return MeterType::create<T>(order);
}

struct Technology {
    std::string_view name;
    // The technology is offered in meter group 1 only.
    bool group_one_only;
    // Null while the technology's class is not part of the program.
    MeterTypeFactory::Maker maker;
};

// The technologies in list order: option numbers 1 to 9 mean the same in every edition.
constexpr std::array<Technology, 9> technologies{{
    {service_conditions_only_name, false, &make_technology<ServiceConditionsOnlyMeterType>},
    {"In-Line Vortex", false, &make_technology<InLineVortexMeterType>},
    {"Insertion Vortex", false, &make_technology<InsertionVortexMeterType>},
    {"In-Line Turbine", false, &make_technology<InLineTurbineMeterType>},
    {"Insertion Turbine", false, &make_technology<InsertionTurbineMeterType>},
    {"Positive Displacement Piston", false, &make_technology<PositiveDisplacementPistonMeterType>},
    {"Positive Displacement Helix", false, &make_technology<PositiveDisplacementHelixMeterType>},
    {"In-Line Magnetic", true, &make_technology<InLineMagneticMeterType>},
    {"Single Tube Mass Meter", true, &make_technology<SingleTubeMassMeterType>},
}};

// Computed at compile time from the table: seven of the nine entries are not group-one-only.
constexpr int group_two_count = static_cast<int>(
    std::count_if(technologies.begin(), technologies.end(), [](const Technology& t) { return !t.group_one_only; }));

std::map<std::string, MeterTypeFactory::Maker, std::less<>>& makers_for_testing()
{
    // Created on first use and shared by all factories; std::less<> lets find take a string_view
    // without building a string.
    static std::map<std::string, MeterTypeFactory::Maker, std::less<>> makers;
    return makers;
}

// The meter type of a technology name; null for a name that is no technology (nothing chosen).
std::unique_ptr<MeterType> make_meter_type(std::string_view name, ZavoOrder* order)
{
    auto const& replaced = makers_for_testing();
    // A test replacement is looked up before the table, so it overrides the name's own maker.
    if (auto found = replaced.find(name); found != replaced.end())
        return found->second(order);
    for (Technology const& technology : technologies) {
        if (technology.name != name)
            continue;
        // Every entry in the table above has a maker, so this throw is reached only if one is set
        // to null.
        if (technology.maker == nullptr)
            throw KorvandeError("MeterTypeFactory: the meter type \"" + std::string(name) + "\" cannot be made");
        return technology.maker(order);
    }
    // A name outside the table, as when nothing is chosen, yields null rather than an error.
    return nullptr;
}

}  // namespace

// The option is built from *this while the factory is still being constructed; meter_type_list_ is
// declared before the option, so its null default is already in place if the option fills the
// shared list through fill_meter_type_list.
MeterTypeFactory::MeterTypeFactory(ZavoOrder& order)
    : zavo_order_(&order)
    , secret_meter_type_option_(std::make_unique<MeterTypeOption>(*this))
{
}

MeterTypeFactory::~MeterTypeFactory() = default;

const Package* MeterTypeFactory::package() { return PackageInfo::package(); }

int MeterTypeFactory::meter_list_option_count() const
{
    const Package* edition = package();
    if (edition == nullptr || edition->meter_group() == meter_group_one)
        return static_cast<int>(technologies.size());
    if (edition->meter_group() == meter_group_two)
        return group_two_count;
    ErrorLogEntry entry("METER_TYPE_FACTORY", "meter_list_option_count", "Unhandled PACKAGE meter_group");
    entry.add_integer_context("Meter group", edition->meter_group());
    ErrorLogEntry::show_internal_error_box();
    entry.record();
    // One option, matching fill_meter_type_list, which for an unknown group puts only Service
    // Conditions Only in the list.
    return 1;
}

void MeterTypeFactory::fill_meter_type_list(MeterTypeList& list)
{
    meter_type_list_ = &list;
    const Package* edition = package();
    int const group = edition == nullptr ? meter_group_one : edition->meter_group();
    for (Technology const& technology : technologies) {
        // Service Conditions Only is always offered; group 1 takes everything and group 2 drops
        // the two group-one-only entries.
        bool offered = technology.name == service_conditions_only_name || group == meter_group_one
            || (group == meter_group_two && !technology.group_one_only);
        if (offered)
            list.put_option(technology.name);
    }
}

std::unique_ptr<MeterTypeOption> MeterTypeFactory::meter_type_option() const
{
    // Callers get a copy, so reading the choice cannot change it.
    return secret_meter_type_option_->read_only_copy();
}

bool MeterTypeFactory::meter_type_is_selected() const
{
    // Option 1 is Service Conditions Only, so any higher number is a real technology.
    return secret_meter_type_option_->selected_option_number() >= 2;
}

bool MeterTypeFactory::same_meter_type_selection(const MeterTypeFactory& other) const
{
    return meter_type_option()->same_selection(*other.meter_type_option());
}

void MeterTypeFactory::select_meter_type(std::string_view text)
{
    secret_meter_type_option_->select_by_text(text);
    // Listeners are told of the new choice before the meter type is rebuilt.
    meter_type_option_dispatcher_.notify_all();
    manufacture();
}

void MeterTypeFactory::reset()
{
    secret_meter_type_option_->reset_to_default();
    meter_type_option_dispatcher_.notify_all();
    // A new sizing starts with a meter type of its own, never with one calculated for the sizing
    // before (its service check and grid would show in a report of the new one).
    if (product_meter_type_)
        outgoing_meter_types_.push_back(std::move(product_meter_type_));
    // The current product was moved out above, so manufacture_once makes a new one even when the
    // name is unchanged.
    manufacture();
}

void MeterTypeFactory::manufacture()
{
    try {
        // If the retry after the fallback throws too, the exception leaves here and the outgoing
        // meter types are not released.
        manufacture_once();
    } catch (const std::exception& failure) {
        // A failure is recorded before the choice falls back, so it is not mistaken for the user's.
        ErrorLogEntry entry("METER_TYPE_FACTORY", "manufacture", "Meter type failed; Service Conditions Only selected");
        entry.add_string_context("Meter type", secret_meter_type_option_->selected_option_text());
        entry.add_string_context("Exception", failure.what());
        entry.record();
        secret_meter_type_option_->select(1);
        meter_type_option_dispatcher_.notify_all();
        manufacture_once();
    }
    release_outgoing_meter_types();
}

void MeterTypeFactory::manufacture_once()
{
    std::string const name = secret_meter_type_option_->selected_option_text();
    bool const unchanged = product_meter_type_ && name == product_meter_type_->meter_type_name();
    // If the new name makes nothing, product_meter_type_ becomes null and the order keeps its
    // previous meter type, which stays in outgoing_meter_types_ because release keeps the one the
    // order holds.
    if (!unchanged) {
        // The order may still hold the meter type made before: it stays alive until released.
        if (product_meter_type_)
            outgoing_meter_types_.push_back(std::move(product_meter_type_));
        product_meter_type_ = make_meter_type(name, zavo_order_);
    }
    if (product_meter_type_) {
        product_meter_type_->set_meter_type_name(name);
        zavo_order_->set_meter_type(product_meter_type_.get());
    }
}

void MeterTypeFactory::release_outgoing_meter_types()
{
    MeterType const* held = zavo_order_->meter_type();
    // Frees each outgoing meter type except the one the order still points to; when the order
    // holds the current product, all of them are freed.
    std::erase_if(outgoing_meter_types_, [held](const std::unique_ptr<MeterType>& m) { return m.get() != held; });
}

void MeterTypeFactory::replace_maker_for_testing(std::string_view name, Maker maker)
{
    auto& makers = makers_for_testing();
    // A null maker removes the override so the table's maker applies again; removing a name that
    // was never overridden does nothing.
    if (maker == nullptr) {
        if (auto found = makers.find(name); found != makers.end())
            makers.erase(found);
    } else {
        makers.insert_or_assign(std::string(name), maker);
    }
}

}  // namespace korvande
