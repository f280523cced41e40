/*
 * Forwards the results facade's queries to the sizing's parts, to the bound sizing specification
 * and to the bound application. The entered and calculated applications, the customer and the
 * sales rep come through static SizingSpecification calls, which need no binding. order,
 * rotor_calibration and sizing_file throw KorvandeError until their link is bound.
 * ResultUser::results holds the single facade as a function-local static, made on the first call
 * and shared by every caller.
 */
#include "documents/korvande_results.h"

#include "documents/sizing_file_application.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/sizing.h"
#include "sizing/order_code/zavo_order.h"

namespace korvande {

// The sizing's parts are shared by every SizingSpecification object and live for the run, so the
// queries read them where they are: that is the caching the callers rely on.
CustomerApplication& KorvandeResults::customer_application() const
{
    return SizingSpecification::customer_application();
}
Pipe& KorvandeResults::pipe() const { return customer_application().pipe(); }
FluidFactory& KorvandeResults::fluid_factory() const { return customer_application().fluid_factory(); }
Fluid* KorvandeResults::fluid() const { return customer_application().fluid(); }
TripleTemperature& KorvandeResults::temperature() const { return customer_application().temperature(); }
TriplePressure& KorvandeResults::pressure() const { return customer_application().pressure(); }
TripleFlowRate& KorvandeResults::flow_rate() const { return customer_application().flow_rate(); }
TripleFlowRate& KorvandeResults::velocity() const { return customer_application().velocity(); }
PublicTripleMeasure& KorvandeResults::reynolds_number() const { return customer_application().reynolds_number(); }

// Throws rather than returning null, so that the viscosity and density queries, which return a
// reference or an owned copy, always have a fluid.
Fluid& KorvandeResults::current_fluid() const
{
    Fluid* current = fluid();
    if (current == nullptr)
        throw KorvandeError("KorvandeResults: no fluid");
    return *current;
}

Viscosity& KorvandeResults::viscosity() const { return current_fluid().viscosity(); }
// The caller owns the copy. The guard lasts only until the return, so it covers just the copy's
// creation.
std::unique_ptr<TripleDensity> KorvandeResults::density() const
{
    // Making the copy sets its values: no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    return current_fluid().density();
}

CustomerApplication& KorvandeResults::calculated_application() const
{
    return SizingSpecification::calculated_application();
}
Pipe& KorvandeResults::calculated_pipe() const { return calculated_application().pipe(); }
FluidFactory& KorvandeResults::calculated_fluid_factory() const { return calculated_application().fluid_factory(); }
Fluid* KorvandeResults::calculated_fluid() const { return calculated_application().fluid(); }
TripleTemperature& KorvandeResults::calculated_temperature() const { return calculated_application().temperature(); }
TriplePressure& KorvandeResults::calculated_pressure() const { return calculated_application().pressure(); }
TripleFlowRate& KorvandeResults::calculated_flow_rate() const { return calculated_application().flow_rate(); }
TripleFlowRate& KorvandeResults::calculated_velocity() const { return calculated_application().velocity(); }
PublicTripleMeasure& KorvandeResults::calculated_reynolds_number() const
{
    return calculated_application().reynolds_number();
}

Customer& KorvandeResults::customer() const { return SizingSpecification::customer(); }
SalesRep& KorvandeResults::sales_rep() const { return SizingSpecification::sales_rep(); }

// Only a weak link is kept, so the sizing's lifetime stays with its owner.
void KorvandeResults::set_sizing_specification(SizingSpecification& sizing) { sizing_specification_ = sizing.link(); }

// lock() yields a temporary shared pointer, so the raw pointer stays valid only while another
// owner keeps the sizing alive.
SizingSpecification* KorvandeResults::sizing_specification() const { return sizing_specification_.lock().get(); }

ZavoOrder& KorvandeResults::order() const
{
    SizingSpecification* sizing = sizing_specification();
    if (sizing == nullptr)
        throw KorvandeError("KorvandeResults::order: no sizing bound");
    return sizing->order();
}

// Throws through order() while no sizing is bound, instead of returning null.
RotorCalibration* KorvandeResults::rotor_calibration() const { return order().rotor_calibration(); }

KorvandeFile& KorvandeResults::sizing_file() const
{
    if (application_ == nullptr)
        throw KorvandeError("KorvandeResults::sizing_file: no application bound");
    return application_->sizing_file();
}

ErrorLog& KorvandeResults::error_log() const { return ErrorLogEntry::shared_error_log(); }

// The static is built on the first call, with initialization the language makes thread-safe.
// Bindings set on it last for the run.
KorvandeResults& ResultUser::results()
{
    static KorvandeResults shared;
    return shared;
}

}  // namespace korvande
