#pragma once

#include "foundation/data/data_dispatcher.h"

#include <memory>
#include <string_view>
#include <vector>

namespace korvande {

class MeterType;
class MeterTypeList;
class MeterTypeOption;
class Package;
class ZavoOrder;

// The work order's choice of meter technology and the one meter type made for it. It decides
// which technologies the edition offers and is the only place where a technology name becomes a
// meter-type class.
//
// The factory owns the meter type it made. A meter type the order still holds is kept alive until
// the order has been given another, so the order can always unload the one it had.
class MeterTypeFactory {
public:
    // How one technology is made.
    using Maker = std::unique_ptr<MeterType> (*)(ZavoOrder* order);

    // The option over the technologies the edition offers, standing on "Service Conditions Only";
    // no meter type yet.
    explicit MeterTypeFactory(ZavoOrder& order);
    MeterTypeFactory(const MeterTypeFactory&) = delete;
    MeterTypeFactory& operator=(const MeterTypeFactory&) = delete;
    ~MeterTypeFactory();

    // 9 names for meter group 1 or without an edition, 7 for group 2; another group is an
    // internal error (logged, with its box) and gives 1.
    int meter_list_option_count() const;
    // Puts the names the edition offers into `list`, in their fixed order.
    void fill_meter_type_list(MeterTypeList& list);

    // A read-only copy of the choice.
    std::unique_ptr<MeterTypeOption> meter_type_option() const;
    // A technology other than "Service Conditions Only" is chosen.
    bool meter_type_is_selected() const;
    // Selects the name (a name not offered selects nothing), notifies, then manufacture.
    void select_meter_type(std::string_view text);
    // Back to "Service Conditions Only", notify, manufacture a fresh meter type.
    void reset();
    // Makes the meter type of the chosen name, or keeps the current one when the name is
    // unchanged, names it and hands it to the order (which recalculates it while the "Meter
    // Type" screen is open). A failure on the way is logged and the choice falls back once to
    // "Service Conditions Only"; a failure of that is passed on.
    void manufacture();

    // Both factories stand on the same technology.
    bool same_meter_type_selection(const MeterTypeFactory& other) const;

    DataDispatcher& meter_type_option_dispatcher() { return meter_type_option_dispatcher_; }
    // Null until a name that maps to a technology has been manufactured.
    MeterType* product_meter_type() const { return product_meter_type_.get(); }
    // The run's edition, read at every call (null while there is none).
    static const Package* package();

    // Test hook: `name` is made by `maker` instead of its own class (null: back to its own).
    static void replace_maker_for_testing(std::string_view name, Maker maker);

private:
    void manufacture_once();
    // Frees the meter types made before that the order no longer holds.
    void release_outgoing_meter_types();

    ZavoOrder* zavo_order_;
    DataDispatcher meter_type_option_dispatcher_;
    // Set while the option is made, when the option's list is filled (the first factory only).
    MeterTypeList* meter_type_list_ = nullptr;
    std::unique_ptr<MeterTypeOption> secret_meter_type_option_;
    std::unique_ptr<MeterType> product_meter_type_;
    std::vector<std::unique_ptr<MeterType>> outgoing_meter_types_;
};

}  // namespace korvande
