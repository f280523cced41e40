#include "sizing/order_code/named_categories.h"

#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/sizing.h"

namespace korvande {

void FluidTypeCategory::initialize_selection()
{
    // The application the user edits, not the calculation copy: the category
    // follows what the screens show now.
    const Fluid* fluid = SizingSpecification::customer_application().fluid();
    select_by_text_and_notify(fluid != nullptr && fluid->is_liquid() ? "Liquid" : "Steam or gas");
}

}  // namespace korvande
