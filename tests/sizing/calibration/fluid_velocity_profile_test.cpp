/*
 * Checks how FluidVelocityProfile turns a Reynolds number into its profile exponent n and the
 * liquid profile factor Fp = 2n² / ((2n + 1)(n + 1)). n stays at 3.299 up to Re 1, follows 0.3257
 * ln Re + 3.299 above that, and a second fit takes over at 400000. Each profile is built with a
 * null second argument.
 */
#include <gtest/gtest.h>

#include "sizing/calibration/fluid_velocity_profile.h"

namespace korvande {
namespace {

// One expected row. EXPECT_DOUBLE_EQ compares the values, so each must match to within a few ulps.
struct ProfileCase {
    double reynolds_number;
    double exponent;
    double profile_factor;  // 0 where only the exponent is published
};

TEST(FluidVelocityProfile, ExponentAndProfileFactorFollowTheReynoldsNumber)
{
    // Row 10 traced: n = 0.3257 × ln 10 + 3.299 = 4.048952, and Fp = 2 × 4.048952² / (9.097904 ×
    // 5.048952) = 0.713794.
    const ProfileCase cases[] = {
        {-5.0, 3.299, 0.6663891117145518},  // no flow data
        {0.0, 3.299, 0.6663891117145518},
        {1.0, 3.299, 0.6663891117145518},
        {10.0, 4.048951964788161, 0.7137936157215606},
        {1000.0, 5.548855894364482, 0.7772634039279795},
        {100000.0, 7.048759823940803, 0.8177505591815979},
        // The second fit starts at 400000 itself, a little below the first.
        {399999.0, 7.5002750831065335, 0.0},
        {400000.0, 7.499959535525378, 0.8272050783540509},
        {1000000.0, 8.303692875902613, 0.8418259453045431},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.reynolds_number);
        const FluidVelocityProfile profile(c.reynolds_number, nullptr);
        EXPECT_EQ(profile.reynolds_number(), c.reynolds_number);
        EXPECT_DOUBLE_EQ(profile.reynolds_velocity_variant(), c.exponent);
        // A zero factor marks a row whose Fp is not pinned, so only n is compared for it.
        if (c.profile_factor != 0.0) {
            EXPECT_DOUBLE_EQ(profile.liquid_profile_factor(), c.profile_factor);
        }
    }
}

TEST(FluidVelocityProfile, LogarithmicFitStartsJustAboveOne)
{
    // At Re 1 the constant branch gives exactly 3.299, so an exact comparison is used.
    EXPECT_EQ(FluidVelocityProfile(1.0, nullptr).reynolds_velocity_variant(), 3.299);
    // ln 1.0000001 is about 1e-7, so n rises by only about 3.3e-8: above 3.299 yet still below
    // 3.2990001.
    const double just_above = FluidVelocityProfile(1.0000001, nullptr).reynolds_velocity_variant();
    EXPECT_GT(just_above, 3.299);
    EXPECT_LT(just_above, 3.2990001);
}

}  // namespace
}  // namespace korvande
