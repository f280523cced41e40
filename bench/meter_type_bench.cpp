// Meter types: every category change rebuilds the whole order code, every display of the "Meter
// Type" screen reloads the model grid, and opening a sizing file applies its order list.
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/order_code_lists.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace korvande;

// A category on a shared catalogue list.
class BenchCategory final : public ModelSpecificationCategory {
public:
    // list_ points at a catalogue list shared through FixedOrderCodeList::shared. The category
    // does not own it, and option_list hands it out.
    BenchCategory(MeterType& meter_type, OrderCodeListId list)
        : ModelSpecificationCategory(meter_type)
        , list_(&FixedOrderCodeList::shared(list))
    {
    }
    const ModelSpecificationCategoryList& option_list() const override { return *list_; }
    std::string category_name() const override { return "Bench"; }

private:
    const FixedOrderCodeList* list_;
};

class BenchModel final : public MeterModel {
public:
    BenchModel(MeterType& meter_type, int number)
        : MeterModel(meter_type)
        , number_(number)
    {
        // Models whose number is a multiple of 3 are marked invalid: 3, 6, …, 30, so 10 of the 31.
        set_valid(number % 3 != 0);
    }
    std::string cell_text(int column) const override
    {
        // The text is derived from the model number and column. For example, model 2, column 3
        // gives 2 × 1234.5678 + 3 = 2472.1356 before formatting.
        return format_manager().value_to_text(number_ * 1234.5678 + column);
    }
    // Models 1 to 11 report themselves undersized.
    bool is_undersized() const override { return number_ < 12; }

private:
    int number_;
};

// The most the screen holds: 14 categories on the longest catalogue lists, 5 columns, 31 models.
class BenchMeterType final : public MeterType {
public:
    using MeterType::MeterType;
    int column_count() const override { return 5; }
    std::string column_unit_text(int) const override { return "act cu-ft / min"; }
    int category_count() const override { return MeterType::maximum_category_count; }
    int model_count() const override { return 31; }
    double minimum_temperature_limit() const override { return -40.0; }
    double maximum_temperature_limit() const override { return 500.0; }
    double maximum_pressure_limit() const override { return 1400.0; }

protected:
    void prepare_constants() override { }
    void build_models() override
    {
        // Models are numbered 1 to model_count, matching the numbering BenchModel uses for
        // validity and undersizing.
        for (int n = 1; n <= model_count(); ++n)
            append_model(std::make_unique<BenchModel>(*this, n));
    }
    void add_type_notes() override { }
    void create_categories() override
    {
        // Even indices take mag_size_list and odd ones take line_size_list, so category 7 is on
        // line_size_list. register_categories runs only after all are appended.
        for (int i = 0; i < category_count(); ++i)
            append_category(ModelSpecificationCategory::create<BenchCategory>(
                *this, i % 2 ? OrderCodeListId::line_size_list : OrderCodeListId::mag_size_list));
        register_categories();
    }
    std::span<const OrderCodeRule> order_code_rules() const override { return {}; }
};

// The selection hooks do nothing, so grid-load timing leaves out any screen work.
class NullScreen final : public MeterTypeScreen {
public:
    void add_meter_type_selection(MeterType&, int, int) override { }
    void remove_meter_type_selection() override { }
};

void BM_OrderCodeRebuildOnSelection(benchmark::State& state)
{
    // No order is given; the category and order-list benchmarks need no calculated application.
    auto meter_type = MeterType::create<BenchMeterType>(nullptr);
    // Categories must be built before category_array is indexed.
    meter_type->build_categories();
    auto& category = *meter_type->category_array()[7];
    int n = 0;
    for (auto _ : state) {
        // n % 4 + 1 cycles through the selections 1, 2, 3, 4 (n = 5 gives 2), so every iteration
        // changes the choice.
        category.select_and_notify(n % 4 + 1);
        ++n;
        benchmark::DoNotOptimize(meter_type->order_code().size());
    }
}
BENCHMARK(BM_OrderCodeRebuildOnSelection);

void BM_OrderListAppliedAndWrittenBack(benchmark::State& state)
{
    auto meter_type = MeterType::create<BenchMeterType>(nullptr);
    for (auto _ : state) {
        // The order list holds one entry per category, fourteen in all. It is set before
        // build_categories on each pass, and order_list_text writes it back.
        meter_type->set_order_code("{1 2 3 4 1 2 3 4 1 2 3 4 1 2}");
        meter_type->build_categories();
        benchmark::DoNotOptimize(meter_type->order_list_text());
    }
}
BENCHMARK(BM_OrderListAppliedAndWrittenBack);

void BM_ModelGridLoad(benchmark::State& state)
{
    // Models are sized only for an application that can be computed.
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    // The application gets its fluid from the factory before the pipe and flow range are set.
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(4.026, "inches");
    user.flow_rate().set_minimum(100.0);
    user.flow_rate().set_maximum(1000.0);
    sizing.calculate();
    auto meter_type = MeterType::create<BenchMeterType>(&sizing.order());
    // The meter type is calculated once outside the loop, so only load_model_grid and one cell
    // read are timed.
    meter_type->calculate();
    NullScreen screen;
    for (auto _ : state) {
        meter_type->load_model_grid(screen);
        benchmark::DoNotOptimize(meter_type->grid_text(3, 1));
    }
    // Release the meter type, then clear the shared sizing parts.
    meter_type.reset();
    SizingSpecification::reset_parts_for_testing();
}
BENCHMARK(BM_ModelGridLoad);

}  // namespace
