#pragma once

#include "foundation/data/option.h"
#include "foundation/data/option_list.h"

#include <memory>

namespace korvande {

class MeterTypeFactory;

// The technology names the edition offers, "Service Conditions Only" first. Made once for the
// run, on first use, by the factory of the option that first asks: the factory sizes and fills
// it (meter_list_option_count, fill_meter_type_list).
class MeterTypeList final : public OptionList {
public:
    // The run's list; `factory` makes it when it does not exist yet.
    static const MeterTypeList& shared(MeterTypeFactory* factory);
    // Test hook: the next use makes a new list (for another edition).
    static void reset_shared_for_testing();

    explicit MeterTypeList(MeterTypeFactory& factory);

    int option_list_count() const override { return option_count_; }

protected:
    void fill_options() override;

private:
    // Only while the list is made, then null: the list outlives the factory that made it.
    MeterTypeFactory* factory_;
    int option_count_;
};

// The choice of meter technology, standing on "Service Conditions Only" (1) when new.
class MeterTypeOption final : public Option {
public:
    explicit MeterTypeOption(MeterTypeFactory& factory);

    const OptionList& option_list() const override { return MeterTypeList::shared(factory_); }
    int default_option_number() const override { return 1; }

    // A new option of the same factory with the same selection, which cannot be changed.
    std::unique_ptr<MeterTypeOption> read_only_copy() const;

private:
    MeterTypeFactory* factory_;
};

}  // namespace korvande
