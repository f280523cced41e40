/*
 * Keeps one run-wide list of technology names, built lazily by the first factory that asks, and
 * the meter-type option that reads from it.
 */
#include "sizing/meters/meter_type_option.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/meters/meter_type_factory.h"

namespace korvande {

namespace {

std::unique_ptr<MeterTypeList>& shared_list()
{
    static std::unique_ptr<MeterTypeList> list;
    return list;
}

}  // namespace

const MeterTypeList& MeterTypeList::shared(MeterTypeFactory* factory)
{
    auto& list = shared_list();
    if (!list) {
        if (factory == nullptr)
            throw KorvandeError("MeterTypeList::shared: no factory to make the list");
        list = create<MeterTypeList>(*factory);
        // Filled: the factory, whose order may go before the list, is not needed again.
        list->factory_ = nullptr;
    }
    return *list;
}

void MeterTypeList::reset_shared_for_testing() { shared_list().reset(); }

MeterTypeList::MeterTypeList(MeterTypeFactory& factory)
    : factory_(&factory)
    , option_count_(factory.meter_list_option_count())
{
}

void MeterTypeList::fill_options() { factory_->fill_meter_type_list(*this); }

MeterTypeOption::MeterTypeOption(MeterTypeFactory& factory)
    : factory_(&factory)
{
    initialize();
}

std::unique_ptr<MeterTypeOption> MeterTypeOption::read_only_copy() const
{
    // The copy shares this option's factory; make_read_only_copy gives it the selection.
    return make_read_only_copy(std::make_unique<MeterTypeOption>(*factory_));
}

}  // namespace korvande
