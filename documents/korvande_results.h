#pragma once

#include "foundation/records/korvande_version.h"
#include "foundation/records/package_info.h"
#include "foundation/measures/triple_density.h"

#include <memory>

namespace korvande {

class Customer;
class CustomerApplication;
class ErrorLog;
class Fluid;
class FluidFactory;
class KorvandeFile;
class Package;
class Pipe;
class PublicTripleMeasure;
class RotorCalibration;
class SalesRep;
class SizingFileApplication;
class SizingSpecification;
class TripleFlowRate;
class TriplePressure;
class TripleTemperature;
class Viscosity;
class ZavoOrder;

// The one read-only way in to the current sizing for the sizing file, the report and the
// main-window displays. It holds nothing but the two links bound at start-up; every query forwards
// to the sizing or to the application.
//
// The objects behind the queries are made once for the run and reset in place by File New and
// Open, so a caller may keep what a query returns, except for the fluid (it changes with the
// fluid type), the velocity triple (each calculation makes one) and the density (a copy).
class KorvandeResults {
public:
    void set_application(SizingFileApplication& application) { application_ = &application; }
    // A restart binds the new SizingSpecification; until then, a destroyed one leaves the facade unbound.
    void set_sizing_specification(SizingSpecification& sizing);
    SizingFileApplication* application() const { return application_; }
    // Null until bound, and once the bound SizingSpecification is destroyed.
    SizingSpecification* sizing_specification() const;

    // ---- The entered application, the one the screens edit and the sizing file stores ----
    CustomerApplication& customer_application() const;
    Pipe& pipe() const;
    FluidFactory& fluid_factory() const;
    // Null while no fluid exists.
    Fluid* fluid() const;
    TripleTemperature& temperature() const;
    TriplePressure& pressure() const;
    TripleFlowRate& flow_rate() const;
    TripleFlowRate& velocity() const;
    PublicTripleMeasure& reynolds_number() const;
    // The current fluid's; callers ask only while fluid() is not null (KorvandeError otherwise).
    Viscosity& viscosity() const;
    Viscosity& fluid_viscosity() const { return viscosity(); }
    // A new copy at every call.
    std::unique_ptr<TripleDensity> density() const;
    std::unique_ptr<TripleDensity> fluid_density() const { return density(); }

    // ---- The calculation copy, in the engine's fixed units ----
    CustomerApplication& calculated_application() const;
    Pipe& calculated_pipe() const;
    FluidFactory& calculated_fluid_factory() const;
    Fluid* calculated_fluid() const;
    TripleTemperature& calculated_temperature() const;
    TriplePressure& calculated_pressure() const;
    TripleFlowRate& calculated_flow_rate() const;
    TripleFlowRate& calculated_velocity() const;
    PublicTripleMeasure& calculated_reynolds_number() const;

    // ---- The rest of the sizing and of the run ----
    Customer& customer() const;
    SalesRep& sales_rep() const;
    // The bound sizing's work order (KorvandeError while unbound).
    ZavoOrder& order() const;
    // The order's rotor calibration: only while its meter type is an insertion turbine, else null.
    RotorCalibration* rotor_calibration() const;
    // The edition; null while none is set.
    const Package* package() const { return PackageInfo::package(); }
    // The application's (KorvandeError while unbound).
    KorvandeFile& sizing_file() const;
    ErrorLog& error_log() const;

private:
    Fluid& current_fluid() const;

    SizingFileApplication* application_ = nullptr;
    std::weak_ptr<SizingSpecification> sizing_specification_;
};

// Gives any class the one results facade of the run.
class ResultUser : public PackageInfo, public KorvandeVersion {
public:
    static KorvandeResults& results();
};

// The application's and the sizing's way to the facade; nothing of its own.
class ResultsCoordinator : public ResultUser { };

}  // namespace korvande
