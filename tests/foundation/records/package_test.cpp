/*
 * Checks how a PackageFactory turns the PACKAGE key of a string table into an edition object, and
 * which edition PackageInfo reports afterwards. The first edition manufactured in a run becomes
 * the process-wide one; later factories build their own edition but do not replace it. The last
 * two tests read the key through KeywordFileWithStringTable from a real file instead of a
 * hand-built table. Every test resets SharedPackage before and after, so an edition never carries
 * over from one test to the next.
 */
#include "foundation/records/package.h"
#include "foundation/records/package_factory.h"
#include "foundation/records/package_info.h"

#include "foundation/records/keyword_file.h"
#include "foundation/records/producer_texts.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvande {
namespace {

// MODE is always present; PACKAGE is added only when a value is given, so std::nullopt tests a
// missing key, which is a different case from an empty value.
StringTable configuration_with(std::optional<std::string> package)
{
    StringTable table;
    table.put("MODE", "Test");
    if (package)
        table.put("PACKAGE", *package);
    return table;
}

class PackageTest : public ::testing::Test {
protected:
    // SharedPackage::shared() outlives each test, so without these resets the first test's edition
    // would still be reported in the next test.
    void SetUp() override { SharedPackage::shared().reset_for_testing(); }
    void TearDown() override { SharedPackage::shared().reset_for_testing(); }
};

TEST_F(PackageTest, TheConfiguredValueChoosesTheEdition)
{
    struct Case {
        std::optional<std::string> configured;
        int identifier;
        char const* package_name;
        int meter_group;
    };
    // Matching is exact. "standard" differs only in case and "In-House " only by a trailing space,
    // yet both fall to identifier 4, the unknown edition, just as the empty and missing values do.
    Case const cases[] = {
        {"Standard", 1, "Standard Package", 1},
        {"In-House", 2, "In-House Package", 1},
        {"International", 3, "International Package", 2},
        {"standard", 4, "Unknown Package", 1},
        {"In-House ", 4, "Unknown Package", 1},
        {"", 4, "Unknown Package", 1},
        {std::nullopt, 4, "Unknown Package", 1},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.configured.value_or("(no key)"));
        // Reset inside the loop as well, or the first case's edition would stay shared and every
        // later case would read Standard.
        SharedPackage::shared().reset_for_testing();
        PackageFactory factory(configuration_with(c.configured));
        // The factory repeats the configured text unchanged; only a missing key gives "Unknown",
        // while an empty value stays empty.
        EXPECT_EQ(factory.package_name(), c.configured.value_or("Unknown"));
        factory.manufacture();
        auto const* edition = PackageInfo::package();
        ASSERT_NE(edition, nullptr);
        EXPECT_EQ(edition, factory.package());
        EXPECT_EQ(edition->identifier(), c.identifier);
        EXPECT_EQ(edition->package_name(), c.package_name);
        EXPECT_EQ(edition->meter_group(), c.meter_group);
        // package_is compares against the shared edition, so it is true only in the In-House case.
        EXPECT_EQ(PackageInfo::package_is(2), c.identifier == 2);
        // The maker's lines are the same for every edition.
        EXPECT_EQ(edition->company_name(), producer_texts.company_name);
        EXPECT_EQ(edition->street_line(), producer_texts.street_line);
        EXPECT_EQ(edition->city_line(), producer_texts.city_line);
        EXPECT_EQ(edition->phone_fax_line(), producer_texts.phone_fax_line);
        EXPECT_EQ(edition->web_line(), producer_texts.web_line);
    }
}

TEST_F(PackageTest, TheFirstEditionStaysForTheRun)
{
    // Before any manufacture there is no shared edition, and package_is answers false even for the
    // unknown identifier 4.
    EXPECT_EQ(PackageInfo::package(), nullptr);
    EXPECT_FALSE(PackageInfo::package_is(4));

    PackageFactory first(configuration_with("In-House"));
    first.manufacture();
    // A restarted application makes a new factory, perhaps from a changed configuration.
    PackageFactory restarted(configuration_with("International"));
    restarted.manufacture();

    // The shared edition is still the one from the first factory, while the second factory's own
    // package is International (identifier 3).
    EXPECT_EQ(PackageInfo::package(), first.package());
    EXPECT_TRUE(PackageInfo::package_is(2));
    EXPECT_EQ(restarted.package()->identifier(), 3);
}

class ConfigurationFileTest : public PackageTest {
protected:
    // Loads the file's keyword table, manufactures from it, and compares the shared edition's
    // identifier.
    void expect_edition_from_file(const std::string& path, int identifier)
    {
        KeywordFileWithStringTable file(path);
        file.load_table();
        PackageFactory factory(file.table());
        factory.manufacture();
        EXPECT_EQ(PackageInfo::package()->identifier(), identifier);
    }
};

TEST_F(ConfigurationFileTest, TheShippedConfigurationNamesTheInHouseEdition)
{
    std::string const path = std::string(KORVANDE_SOURCE_DIR) + "/data/CONFIG.TXT";
    // The shipped file ends in CRLF. The exact match above rejects a trailing space, so reaching
    // the in-house edition means the reader leaves the '\r' out of the value.
    EXPECT_EQ(test_support::read_bytes(path), "PACKAGE: In-House\r\n");
    expect_edition_from_file(path, Package::in_house_identifier);
}

TEST_F(ConfigurationFileTest, AFinalLineWithoutALineEndStillNamesTheEdition)
{
    test_support::TemporaryDirectory directory;
    // write returns the path of the new file; here the only line has no line end at all.
    expect_edition_from_file(directory.write("CONFIG.TXT", "PACKAGE: In-House"), Package::in_house_identifier);
}

}  // namespace
}  // namespace korvande
