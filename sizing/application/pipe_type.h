#pragma once

#include <memory>

namespace korvande {

// The meter type a pipe type asks for its rotor code (the insertion turbine:
// 100, or 150 for every rotor but one).
class RotorCodeSource {
public:
    virtual int rotor_code() const = 0;

protected:
    ~RotorCodeSource() = default;
};

// A band of pipe inside diameters with the coefficients of the seven
// empirical profile-factor curves for gases and the Reynolds-number limits
// between them. Each coefficient has one value for rotor code 100 and one for
// every other code.
class PipeType {
public:
    // The band of a pipe of this inside diameter (inches), each bound
    // inclusive: up to 4.334 PipeTypeOne, 6.407 Two, 8.407 Three, 10.484 Four,
    // above Five. A diameter that is not a number gives PipeTypeOne. The new
    // pipe type has no meter type yet.
    static std::unique_ptr<PipeType> for_inside_diameter(double inches);

    PipeType(const PipeType&) = delete;
    PipeType& operator=(const PipeType&) = delete;
    virtual ~PipeType() = default;

    // Must be set before any coefficient is read; the meter type must outlive
    // this object.
    void set_meter_type(const RotorCodeSource& meter_type) { meter_type_ = &meter_type; }
    const RotorCodeSource* meter_type() const { return meter_type_; }
    // The meter type's rotor code, asked at every call. Without a meter type
    // it is a program error.
    int rotor_code() const;

    double reynolds_limit_1() const;
    double reynolds_limit_2() const;
    double reynolds_limit_3() const;
    double curve_1_value() const;
    double curve_2_constant() const;
    double curve_2_reynolds_factor() const;
    double curve_2_reynolds_squared_factor() const;
    double curve_3_value() const;
    double curve_4_constant() const;
    double curve_4_reynolds_factor() const;
    double curve_4_reynolds_squared_factor() const;
    double curve_5_value() const;
    double curve_6_constant() const;
    double curve_6_reynolds_factor() const;
    double curve_6_reynolds_squared_factor() const;
    double curve_7_value() const;

    // Whether curve 2, 4 or 6 gives way to another curve at this Reynolds
    // number (see curve_value). Unlike the coefficients, these tests name
    // their rotor code exactly.
    virtual bool curve_2_uses_fallback(double reynolds_number) const = 0;
    virtual bool curve_4_uses_fallback(double reynolds_number) const;
    virtual bool curve_6_uses_fallback(double reynolds_number) const;

    // Profile-factor curve k (1 to 7) at the Reynolds number: curves 1, 3, 5
    // and 7 are constants; 2, 4 and 6 are constant + factor x Re + squared
    // factor x Re^2 unless their fallback test holds, when curve 2 takes
    // curve 4 (rotor code 100) or curve 1 (other codes), curve 4 takes
    // curve 1 and curve 6 takes curve 4. Another k is a program error.
    double curve_value(int k, double reynolds_number) const;

    // 1 to 5, for PipeTypeOne to PipeTypeFive.
    virtual int pipe_class() const = 0;

protected:
    PipeType() = default;

private:
    const RotorCodeSource* meter_type_ = nullptr;
};

// Up to 4.334 in.
class PipeTypeOne final : public PipeType {
public:
    int pipe_class() const override { return 1; }
    bool curve_2_uses_fallback(double reynolds_number) const override;
};

// Above 4.334 up to 6.407 in.
class PipeTypeTwo final : public PipeType {
public:
    int pipe_class() const override { return 2; }
    bool curve_2_uses_fallback(double reynolds_number) const override;
};

// Above 6.407 up to 8.407 in.
class PipeTypeThree final : public PipeType {
public:
    int pipe_class() const override { return 3; }
    bool curve_2_uses_fallback(double reynolds_number) const override;
};

// Above 8.407 up to 10.484 in.
class PipeTypeFour final : public PipeType {
public:
    int pipe_class() const override { return 4; }
    bool curve_2_uses_fallback(double reynolds_number) const override;
    bool curve_6_uses_fallback(double reynolds_number) const override;
};

// Above 10.484 in.
class PipeTypeFive final : public PipeType {
public:
    int pipe_class() const override { return 5; }
    bool curve_2_uses_fallback(double reynolds_number) const override;
    bool curve_4_uses_fallback(double reynolds_number) const override;
};

}  // namespace korvande
