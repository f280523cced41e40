#pragma once

#include <string>

#include "sizing/order_code/category_sequences.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/order_code_lists.h"

namespace korvande {

// A category whose name and list belong to its class: one list object for the
// whole run, shared by every category of the class, made on first use. The
// name, the list and the default come from the table of named categories.
template <CategoryClass named_class>
class NamedModelCategory : public ModelSpecificationCategory {
public:
    explicit NamedModelCategory(CategoryOwner& meter_type)
        : ModelSpecificationCategory(meter_type)
    {
    }

    const ModelSpecificationCategoryList& option_list() const final
    {
        return FixedOrderCodeList::shared(named_category(named_class).list);
    }
    std::string category_name() const final { return std::string(named_category(named_class).category_name); }
    int default_option_number() const final { return korvande::default_option_number(named_class); }
};

using ApprovalsCategory = NamedModelCategory<CategoryClass::approvals_category>;
using ConnectionRatingCategory = NamedModelCategory<CategoryClass::connection_rating_category>;
using IntegralVacInputCategory = NamedModelCategory<CategoryClass::integral_vac_input_category>;
using LineSizeCategory = NamedModelCategory<CategoryClass::line_size_category>;
using RemoteMountCategory = NamedModelCategory<CategoryClass::remote_mount_category>;
using VortexPressureTransmitterCategory = NamedModelCategory<CategoryClass::vortex_pressure_transmitter_category>;
using VortexTemperatureSensorCategory = NamedModelCategory<CategoryClass::vortex_temperature_sensor_category>;
using VortexConnectionCategory = NamedModelCategory<CategoryClass::vortex_connection_category>;
using VortexModelCategory = NamedModelCategory<CategoryClass::vortex_model_category>;
using WettedPartsCategory = NamedModelCategory<CategoryClass::wetted_parts_category>;

// The in-line vortex's fluid type: "Liquid" when the user's application holds
// a liquid when the category is made, else "Steam or gas". A later change of
// fluid does not move it; the user can.
class FluidTypeCategory final : public NamedModelCategory<CategoryClass::fluid_type_category> {
public:
    using NamedModelCategory::NamedModelCategory;

protected:
    void initialize_selection() override;
};

}  // namespace korvande
