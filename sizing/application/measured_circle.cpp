/*
 * Stores a circle as one owned radius and builds a fresh Length from value and unit whenever that
 * radius is set, copied or handed out, so callers never hold the stored object; the area is
 * derived from the radius at each call.
 */
#include "sizing/application/measured_circle.h"

namespace korvande {

namespace {

std::unique_ptr<Length> new_length(double v, int unit) { return new_measure_with_value<Length>(v, unit); }

}  // namespace

MeasuredCircle::MeasuredCircle(const Length& radius)
    : secret_radius_(new_length(radius.value(), radius.unit_of_measure()))
{
}

MeasuredCircle::MeasuredCircle(const MeasuredCircle& other)
    : MeasuredCircle(*other.secret_radius_)
{
}

MeasuredCircle& MeasuredCircle::operator=(const MeasuredCircle& other)
{
    if (this != &other)
        secret_radius_ = new_length(other.secret_radius_->value(), other.secret_radius_->unit_of_measure());
    return *this;
}

void MeasuredCircle::set_radius_from_diameter(const Length& diameter)
{
    // Halving keeps the unit: a 3 in diameter gives a 1.5 in radius, and the area then comes out
    // in square inches.
    secret_radius_ = new_length(diameter.value() * 0.5, diameter.unit_of_measure());
}

std::unique_ptr<Length> MeasuredCircle::radius() const
{
    return new_length(secret_radius_->value(), secret_radius_->unit_of_measure());
}

std::unique_ptr<LengthSquared> MeasuredCircle::area() const { return LengthSquared::make_circle_area(*secret_radius_); }

bool MeasuredCircle::same_circle(const MeasuredCircle& other) const
{
    return secret_radius_->same_measure(*other.secret_radius_);
}

}  // namespace korvande
