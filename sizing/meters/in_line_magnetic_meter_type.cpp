/*
 * Builds the in-line magnetic meter's sizing grid and its order-code rules. prepare_constants
 * gathers the application's velocities, maximum flow and pipe diameter into constants_.
 * build_models then makes one model per entry of the size table. Each model computes its cells on
 * demand from the type's constants_ through a stored pointer, so its cells follow the last
 * prepared application. Gas applications get a blocking note, and four rules check the chosen
 * order code.
 */
#include "sizing/meters/in_line_magnetic_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>
#include <utility>

namespace korvande {

namespace {

// Order-code positions.
constexpr int nominal_size = 2;
constexpr int liner_material = 3;
constexpr int material = 6;

// Codes the rules name: the PTFE liner, the 24 inch and the 1/2 inch size.
constexpr std::string_view ptfe_liner = "3";
constexpr std::string_view largest_ptfe_size = "21";
constexpr std::string_view half_inch_size = "04";

}  // namespace

// The size table's length, the same count of models that build_models adds.
int InLineMagneticMeterType::model_count() const { return static_cast<int>(std::size(in_line_magnetic_sizes)); }

std::string InLineMagneticMeterType::column_unit_text(int column) const
{
    switch (column) {
    case 1:
        return "inches";
    case 2:
    case 3:
        return "ACCURACY *";
    case 4:
    case 5:
        return flow_rate().unit_text();
    default:
        // Columns are 1-based; 0 or anything past 5 is a program error.
        throw KorvandeError("InLineMagneticMeterType::column_unit_text: column " + std::to_string(column));
    }
}

std::string InLineMagneticMeterType::footnote_text() const
{
    const TripleFlowRate& flow = flow_rate();
    return "* Accuracy is at minimum flow rate: " + flow.displayed_minimum_text() + " " + flow.unit_text() + ".";
}

void InLineMagneticMeterType::prepare_constants()
{
    // The velocity triple is read through a TripleFlowRate; its minimum sets the bore velocities
    // and its maximum the flow constant.
    const TripleFlowRate& pipe_velocity = velocity();
    InLineMagneticApplication application;
    application.minimum_velocity = pipe_velocity.minimum_quantity();
    application.maximum_velocity = pipe_velocity.maximum_quantity();
    application.maximum_flow = flow_rate().maximum_quantity();
    application.pipe_inside_diameter = pipe_inside_diameter_quantity();
    // Replaced whole on each call; models built earlier read the new values through their pointer
    // to this type.
    constants_ = InLineMagneticConstants::prepare(application);
}

void InLineMagneticMeterType::build_models()
{
    set_column_heading(1, "SIZE");
    set_column_heading(2, "MCV 2500");
    set_column_heading(3, "MCV 2600");
    set_column_heading(4, "MIN LIN FLOW");
    set_column_heading(5, "MAX FLOW");
    for (const auto& size : in_line_magnetic_sizes)
        add_model(size);
}

void InLineMagneticMeterType::add_model(const InLineMagneticSize& size)
{
    auto model = std::make_unique<InLineMagneticMeterModel>(*this, size);
    // Without a pipe diameter or a forward velocity no size has a flow range.
    model->set_valid(constants_.is_computable(size.inside_diameter));
    append_model(std::move(model));
}

void InLineMagneticMeterType::add_type_notes()
{
    if (fluid_is_gas())
        add_blocking_note("Will not work for gas applications.");
}

void InLineMagneticMeterType::create_categories()
{
    for (auto& category : make_categories(CategorySequenceId::in_line_magnetic, *this))
        append_category(std::move(category));
    register_categories();
}

std::span<const OrderCodeRule> InLineMagneticMeterType::order_code_rules() const
{
    // Built once, on the first call, and shared by every instance. The 1/2 inch rule fires only
    // when some liner is chosen and it is not PTFE, so a 1/2 inch size with no liner yet passes
    // it; the PTFE rule fires for any nominal size coded after 21.
    static const std::vector<OrderCodeRule> rules = [] {
        using namespace order_code_terms;
        return std::vector<OrderCodeRule>{
            {has_no_code(nominal_size), "Some Nominal Size must be selected."},
            {has_no_code(material), "Some Material must be selected."},
            {is(liner_material, ptfe_liner) & after(nominal_size, largest_ptfe_size),
                "PTFE liner material is available only for meter sizes 24 inch and smaller."},
            {is(nominal_size, half_inch_size) & has_code(liner_material) & !is(liner_material, ptfe_liner),
                "Size 1/2 inch is available with PTFE liner material only."},
        };
    }();
    return rules;
}

InLineMagneticMeterModel::InLineMagneticMeterModel(InLineMagneticMeterType& meter_type, const InLineMagneticSize& size)
    : MeterModel(meter_type)
    , magnetic_(&meter_type)
    , inches_label_(size.inches_label)
    , dn_label_(size.dn_label)
    , inside_diameter_(size.inside_diameter)
{
    // Stays valid until add_model sets the flag from the constants.
    set_valid(true);
}

const PluvPercentageFormatter& InLineMagneticMeterModel::accuracy_formatter()
{
    // One formatter for all models, built on first use.
    static const PluvPercentageFormatter formatter = [] {
        PluvPercentageFormatter f;
        f.set_decimals(2);
        return f;
    }();
    return formatter;
}

std::string InLineMagneticMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        return inches_label_ + " (" + dn_label_ + ")";
    case 2:
        return accuracy_formatter().value_to_text(first_converter_accuracy());
    case 3:
        return accuracy_formatter().value_to_text(second_converter_accuracy());
    case 4:
        // Only the number is written; the unit appears in the column's unit text, so the flow and
        // its heading share flow_rate's unit.
        return format_manager().value_to_text(minimum_linear_flow().value());
    case 5:
        return format_manager().value_to_text(maximum_flow().value());
    default:
        throw KorvandeError("InLineMagneticMeterModel::cell_text: column " + std::to_string(column));
    }
}

}  // namespace korvande
