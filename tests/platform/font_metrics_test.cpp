#include <gtest/gtest.h>

#include "platform/font_metrics.h"
#include "platform/rounding.h"

namespace platform::testing {
namespace {

// Faces are found by name as any program on the system finds them; the faces the program names
// are not installed here, their metric twins stand in for them.
TEST(FontMetricsTest, FacesResolveByNameToTheirMetricTwins)
{
    const struct {
        const char* name;
        bool bold;
        bool italic;
        const char* family;
    } cases[] = {
        {"Arial", false, false, "Liberation Sans"},
        {"arial", true, false, "Liberation Sans"},
        {"ARIAL", false, true, "Liberation Sans"},
        {"Courier New", false, false, "Liberation Mono"},
        {"Times New Roman", true, true, "Liberation Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontMetrics::shared().face(c.name, c.bold, c.italic).family, c.family);
    }
    // Letter case does not make another face.
    EXPECT_EQ(&FontMetrics::shared().face("ARIAL", false, false), &FontMetrics::shared().face("Arial", false, false));
}

// The advances are those of Arial's horizontal metrics, in units of its 2048-unit em; a byte
// above 127 is the Windows-1252 character.
TEST(FontMetricsTest, AdvancesAndCellAreArials)
{
    const struct {
        bool bold;
        char c;
        int units;
    } cases[] = {
        {false, ' ', 569},
        {false, 'a', 1139},
        {false, 'i', 455},
        {false, 'm', 1706},
        {false, 'W', 1933},
        {false, '0', 1139},
        {false, '.', 569},
        {false, '\x80', 1139},  // the euro sign
        {false, '\xE9', 1139},  // e acute
        {true, 'i', 569},
        {true, 'm', 1821},
        {true, 'W', 1933},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.c) + (c.bold ? " bold" : ""));
        const ScaledFont::Face& face = FontMetrics::shared().face("Arial", c.bold, false);
        EXPECT_EQ(face.units_per_em, 2048);
        EXPECT_EQ(face.advance[static_cast<unsigned char>(c.c)], c.units);
    }
    const ScaledFont::Face& arial = FontMetrics::shared().face("Arial", false, false);
    EXPECT_EQ(arial.ascender, 1854);  // the Windows ascent and descent
    EXPECT_EQ(arial.descender, 434);
}

TEST(FontMetricsTest, SizesScaleFromTwipsAndTheDeviceResolution)
{
    const auto em_64 = [](int twips, int pixels_per_inch) {
        return FontMetrics::shared().font("Arial", false, false, twips, pixels_per_inch).em_64();
    };
    EXPECT_EQ(em_64(200, 96), 853);  // 10 pt on the screen: 13 1/3 pixels
    EXPECT_EQ(em_64(240, 96), 1024);  // 12 pt: 16 pixels
    EXPECT_EQ(em_64(200, 600), 5333);
    EXPECT_EQ(em_64(200, 72), 640);
    EXPECT_EQ(em_64(21, 72), 67);  // 1.05 pt

    const ScaledFont font = FontMetrics::shared().font("Arial", false, false, 240, 96);
    EXPECT_EQ(font.ascent(), 14);  // 14.5 pixels
    EXPECT_EQ(font.descent(), 3);  // 3.4
    EXPECT_EQ(font.height(), 17);
}

// Advances as Writer lays them out, measured in its PDFs: at 10 pt on 8640 pixels to the inch an
// em is 1200 pixels, and each advance is the font's rounded to a pixel: "a" 667 (1139 of 2048
// units: 667.4), "m" 1000 (1706: 999.6), "i" 267 (455: 266.6), "x" 600 (1024) and the space 333
// (569: 333.4). At 12 pt, 1440 pixels: "a" 801 (800.9), "i" 320 (319.9).
TEST(FontMetricsTest, AdvancesAreTheWordProcessorsWholePixelsOfItsReferenceDevice)
{
    const struct {
        int twips;
        char c;
        long long reference;
    } cases[] = {
        {200, 'a', 667},
        {200, 'm', 1000},
        {200, 'i', 267},
        {200, 'x', 600},
        {200, ' ', 333},
        {240, 'a', 801},
        {240, 'i', 320},
        {240, 'W', 1359},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.c) + " at " + std::to_string(c.twips));
        EXPECT_EQ(FontMetrics::shared().font("Arial", false, false, c.twips, 96).reference_advance(c.c), c.reference);
    }

    // Forty "a" at 10 pt are 26680 reference pixels, 222 1/3 points, where the font's unhinted
    // advances make 222.46: on 72 pixels to the inch 14229 1/3 of a 1/64 pixel. The sum is scaled
    // once: each advance scaled (355.7, rounded) would add up to 14240.
    const ScaledFont print = FontMetrics::shared().font("Arial", false, false, 200, 72);
    EXPECT_EQ(print.width_64(std::string(40, 'a')), 14229);
    EXPECT_EQ(print.advance_64('a'), 356);
    EXPECT_EQ(print.width_64(""), 0);
    // (1359 + 320 + 1359) reference pixels at 96 pixels to the inch: 2160.4.
    EXPECT_EQ(FontMetrics::shared().font("Arial", false, false, 240, 96).width_64("WiW"), 2160);
}

// Sizes and positions are scaled in whole numbers rounded to the nearest, halves away from zero,
// alike on both sides of zero.
TEST(FontMetricsTest, DivisionsRoundToTheNearestHalvesAwayFromZero)
{
    const struct {
        long long value;
        long long divisor;
        long long rounded;
    } cases[] = {
        {0, 7, 0},
        {1, 2, 1},
        {-1, 2, -1},
        {3, 2, 2},
        {-3, 2, -2},
        {4, 3, 1},
        {-4, 3, -1},
        {5, 3, 2},
        {-5, 3, -2},
        {31, 64, 0},
        {32, 64, 1},
        {-32, 64, -1},
        {-33, 64, -1},
        {8640LL * 1440 * 64, 1440, 8640LL * 64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(divide_rounded(c.value, c.divisor), c.rounded) << c.value << " / " << c.divisor;
}

}  // namespace
}  // namespace platform::testing
