#pragma once
#include "ui/bridges/child_interface.h"
#include "ui/screens/fluid_interface.h"

namespace korvande {

class MeterTypeWindow;
class MultiColumnList;
class PublicTripleMeasure;

// One row of the "Meter Type" screen's conditions table: the minimum, nominal and maximum of one
// of the customer application's triples, and its unit.
class FlowDisplayInterface : public ChildInterface {
public:
    FlowDisplayInterface(MeterTypeWindow& window, CustomerApplication& customer_application, int row);

    MultiColumnList& grid() const;
    int row() const { return row_; }
    // The triple the row shows, taken when the bridges are made.
    virtual PublicTripleMeasure& triple() const = 0;

protected:
    void make_bridges() override;
    CustomerApplication& customer_application() const { return *customer_application_; }

private:
    MeterTypeWindow* window_;
    CustomerApplication* customer_application_;
    int row_;
};

class PressureDisplayInterface : public FlowDisplayInterface {
public:
    PressureDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
        : FlowDisplayInterface(window, application, 1)
    {
    }
    PublicTripleMeasure& triple() const override;
};

class TemperatureDisplayInterface : public FlowDisplayInterface {
public:
    TemperatureDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
        : FlowDisplayInterface(window, application, 2)
    {
    }
    PublicTripleMeasure& triple() const override;
};

class ReynoldsDisplayInterface : public FlowDisplayInterface {
public:
    ReynoldsDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
        : FlowDisplayInterface(window, application, 5)
    {
    }
    PublicTripleMeasure& triple() const override;
};

class VelocityDisplayInterface : public FlowDisplayInterface {
public:
    VelocityDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
        : FlowDisplayInterface(window, application, 6)
    {
    }
    PublicTripleMeasure& triple() const override;
};

class FlowRateDisplayInterface : public FlowDisplayInterface {
public:
    FlowRateDisplayInterface(MeterTypeWindow& window, CustomerApplication& application)
        : FlowDisplayInterface(window, application, 7)
    {
    }
    PublicTripleMeasure& triple() const override;
};

// Row 3, the current fluid's densities; built anew when the fluid type changes.
class DensityDisplayInterface : public FluidInterface {
public:
    static constexpr int row = 3;
    DensityDisplayInterface(MeterTypeWindow& window, CustomerApplication& application);

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
};

// Row 4, the current fluid's viscosities (centipoise); built anew when the fluid type changes.
class ViscosityDisplayInterface : public FluidInterface {
public:
    static constexpr int row = 4;
    ViscosityDisplayInterface(MeterTypeWindow& window, CustomerApplication& application);

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
};

}  // namespace korvande
