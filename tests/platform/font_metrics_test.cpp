#include <gtest/gtest.h>

#include "platform/font_metrics.h"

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
    EXPECT_EQ(FontMetrics::em_64_for(200, 96), 853);  // 10 pt on the screen: 13 1/3 pixels
    EXPECT_EQ(FontMetrics::em_64_for(240, 96), 1024);  // 12 pt: 16 pixels
    EXPECT_EQ(FontMetrics::em_64_for(200, 600), 5333);
    EXPECT_EQ(FontMetrics::em_64_for(200, 72), 640);

    // At 16 pixels an em, 1/128 of the em's units to the 1/64 pixel, rounded.
    const ScaledFont font = FontMetrics::shared().font("Arial", false, false, 1024);
    EXPECT_EQ(font.advance_64('W'), 967);
    EXPECT_EQ(font.advance_64('i'), 228);
    // A text's advances add up in font units and the sum is scaled once: (1933 + 455 + 1933) / 2
    // rounded, where the rounded advances would add up to 2162.
    EXPECT_EQ(font.width_64("WiW"), 2161);
    EXPECT_EQ(font.width_64(""), 0);
    EXPECT_EQ(font.ascent(), 14);  // 14.5 pixels
    EXPECT_EQ(font.descent(), 3);  // 3.4
    EXPECT_EQ(font.height(), 17);
}

}  // namespace
}  // namespace platform::testing
