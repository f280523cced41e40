#pragma once

#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"

#include <memory>

namespace korvande {

// A circle kept as its radius, which answers its area: the cross-section of a pipe. A value:
// copies are independent.
class MeasuredCircle {
public:
    // The radius takes radius's value and unit (not its null flag: a new radius is never null).
    explicit MeasuredCircle(const Length& radius);
    MeasuredCircle(const MeasuredCircle& other);
    MeasuredCircle& operator=(const MeasuredCircle& other);

    // A new radius of half the diameter, in the diameter's unit; a null diameter counts as 0.
    void set_radius_from_diameter(const Length& diameter);

    std::unique_ptr<Length> radius() const;
    MeasuredCircle duplicate() const { return *this; }
    // pi r r in the square of the radius's unit (square inches for a radius in inches), computed
    // at every call; the caller may switch conversion on and re-express it.
    std::unique_ptr<LengthSquared> area() const;
    // The radii are the same measure.
    bool same_circle(const MeasuredCircle& other) const;

private:
    std::unique_ptr<Length> secret_radius_;
};

}  // namespace korvande
