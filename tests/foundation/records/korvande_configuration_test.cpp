/*
 * Tests how KorvandeConfiguration picks its data directory. The working directory is used when it
 * holds CONFIG.TXT, DEFAULT.SIZ and ZAVOLOGO.BMP in any letter case; otherwise the fallback
 * directory is used. A missing fallback is created along with a default CONFIG.TXT, and each
 * creation is reported in the shared error log. A failure to create or read leaves one report and
 * raises KorvandeError. Further tests check the case-insensitive file lookup, path joining and the
 * version text.
 */
#include "foundation/records/korvande_configuration.h"

#include "foundation/records/data_directory.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/records/korvande_version.h"
#include "support/file_size_limit.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvande {
namespace {

namespace fs = std::filesystem;
using test_support::FileSizeLimit;
using test_support::read_bytes;
using test_support::TemporaryDirectory;

// Each entry becomes "class routine description", so a whole log compares against one vector of
// strings.
std::vector<std::string> logged_descriptions()
{
    std::vector<std::string> descriptions;
    for (ErrorLogEntry const& entry : ErrorLogEntry::shared_error_log().entries())
        descriptions.push_back(entry.class_name() + " " + entry.routine_name() + " " + entry.description());
    return descriptions;
}

class KorvandeConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
    void TearDown() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }

    // The working directory and the parent of the fallback data directory.
    TemporaryDirectory work;
    TemporaryDirectory other;
    // The fallback lies inside other but is not created, so each test decides whether it exists.
    std::string const fallback = other.text() + "share/korvande/";
};

// The path is passed without its final "/", yet data_directory returns work.text() with one.
// Mixed-case names still count as found, and the fallback is never touched.
TEST_F(KorvandeConfigurationTest, WorkingDirectoryWithAllThreeFilesInAnyLetterCase)
{
    work.write("config.txt", "PACKAGE: Standard\r\n");
    work.write("Default.Siz", "");
    work.write("zavologo.bmp", "");
    // Without the final "/", as a caller might pass it.
    KorvandeConfiguration configuration(work.path().string(), fallback);
    EXPECT_EQ(configuration.data_directory(), work.text());
    EXPECT_TRUE(configuration.supporting_files_found());
    EXPECT_EQ(configuration.string_table().item("PACKAGE"), "Standard");
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
    EXPECT_FALSE(fs::exists(fallback));
}

// The working directory lacks the bitmap, so the fallback's table is read instead, including MODE,
// which only the fallback file holds.
TEST_F(KorvandeConfigurationTest, AnIncompleteWorkingDirectoryFallsBackToTheDataDirectory)
{
    work.write("CONFIG.TXT", "PACKAGE: Standard\r\n");
    work.write("DEFAULT.SIZ", "");
    other.write("share/korvande/CONFIG.TXT", "PACKAGE: In-House\r\nMODE: Test\r\n");
    other.write("share/korvande/DEFAULT.SIZ", "");
    other.write("share/korvande/ZAVOLOGO.BMP", "");
    KorvandeConfiguration configuration(work.text(), fallback);
    EXPECT_EQ(configuration.data_directory(), fallback);
    EXPECT_EQ(configuration.string_table().item("PACKAGE"), "In-House");
    EXPECT_EQ(configuration.string_table().item("MODE"), "Test");
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// Neither directory exists. The fallback is created and given exactly "PACKAGE: Unknown\r\n". Only
// that file exists there, so supporting files count as not found. The directory is logged first,
// then the file.
TEST_F(KorvandeConfigurationTest, AMissingDataDirectoryIsCreatedWithItsConfigurationFile)
{
    KorvandeConfiguration configuration(work.text(), fallback);
    EXPECT_EQ(configuration.data_directory(), fallback);
    EXPECT_FALSE(configuration.supporting_files_found());
    EXPECT_EQ(read_bytes(fallback + "CONFIG.TXT"), "PACKAGE: Unknown\r\n");
    EXPECT_EQ(configuration.string_table().item("PACKAGE"), "Unknown");
    EXPECT_EQ(logged_descriptions(),
        (std::vector<std::string>{
            "NEW_CONFIG_TEXT_FILE create_directory Had to create a new directory",
            "NEW_CONFIG_TEXT_FILE create_file Had to create a default CONFIG.TXT file",
        }));
    auto const& directory_report = ErrorLogEntry::shared_error_log().item(0);
    ASSERT_EQ(directory_report.context_count(), 1u);
    // The directory report names the path without its trailing "/", and the file report carries no
    // context.
    EXPECT_EQ(directory_report.context_list()[0]->display_text(), "Directory: " + other.text() + "share/korvande");
    EXPECT_EQ(ErrorLogEntry::shared_error_log().item(1).context_count(), 0u);
}

// The lower-case "config.TXT" is found and read on each of three starts. It stays unchanged, no
// upper-case copy is made, and nothing is logged.
TEST_F(KorvandeConfigurationTest, AnExistingConfigurationIsKeptOverAnyNumberOfStarts)
{
    other.write("share/korvande/config.TXT", "PACKAGE: Standard\n");
    for (int start = 0; start < 3; ++start) {
        KorvandeConfiguration configuration(work.text(), fallback);
        EXPECT_EQ(configuration.string_table().item("PACKAGE"), "Standard");
    }
    EXPECT_EQ(read_bytes(fallback + "config.TXT"), "PACKAGE: Standard\n");
    EXPECT_FALSE(fs::exists(fallback + "CONFIG.TXT"));
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// The directory already exists, so only the file creation is reported.
TEST_F(KorvandeConfigurationTest, AnEmptyDataDirectoryGetsOnlyTheConfigurationFile)
{
    fs::create_directories(fallback);
    KorvandeConfiguration configuration(work.text(), fallback);
    EXPECT_EQ(configuration.string_table().item("PACKAGE"), "Unknown");
    EXPECT_EQ(logged_descriptions(),
        (std::vector<std::string>{"NEW_CONFIG_TEXT_FILE create_file Had to create a default CONFIG.TXT file"}));
}

// Each case ends in one report naming the failure and a KorvandeError, never a silent retry.
TEST_F(KorvandeConfigurationTest, ADataDirectoryThatCannotBeMadeOrReadIsReportedAndRaised)
{
    struct Case {
        char const* name;
        std::string data_directory;
        char const* report;
        // Files may not grow beyond a few bytes: a write fails even for a privileged user.
        bool tiny_files = false;
    };
    // A regular file where a directory should be stops even a privileged user.
    other.write("blocker", "");
    // CONFIG.TXT here is a directory holding a file, so the configuration path exists but cannot
    // be loaded.
    other.write("config-is-a-directory/CONFIG.TXT/x", "");
    // This directory is writable. Its write fails only through the file-size limit of the third
    // case.
    fs::create_directories(other.path() / "unwritable");
    // With "blocker/" itself as the data directory, the step that fails is creating CONFIG.TXT
    // inside a regular file.
    Case const cases[] = {
        {"the directory cannot be created", other.text() + "blocker/korvande/",
            "NEW_CONFIG_TEXT_FILE create_directory Could not create the data directory"},
        {"the configuration file cannot be created", other.text() + "blocker/",
            "NEW_CONFIG_TEXT_FILE create_file Could not create the default CONFIG.TXT file"},
        {"the configuration file cannot be written", other.text() + "unwritable/",
            "NEW_CONFIG_TEXT_FILE create_file Could not create the default CONFIG.TXT file", true},
        {"the configuration file is a directory", other.text() + "config-is-a-directory/",
            "KEYWORD_FILE load_table Exception -- probably in trying to open a file"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLogEntry::shared_error_log().reset_for_testing();
        {
            // The limit lives inside the braces, so it is lifted before the log is checked and
            // before the next case. The 18-byte default configuration exceeds the 4-byte limit.
            std::optional<FileSizeLimit> limit;
            if (c.tiny_files)
                limit.emplace(4);
            EXPECT_THROW(KorvandeConfiguration(work.text(), c.data_directory), KorvandeError);
        }
        EXPECT_EQ(logged_descriptions(), std::vector<std::string>{c.report});
    }
    // No half-written configuration is left to be read at the next start.
    EXPECT_FALSE(fs::exists(other.path() / "unwritable" / "CONFIG.TXT"));
}

// Given both "Default.siz" and "default.SIZ", an exact-case query returns its own file, and
// "DEFAULT.SIZ" yields "Default.siz". A directory path without a trailing "/" still gives a joined
// path, and a missing directory gives nullopt instead of raising.
TEST(DataDirectoryTest, FilesAreFoundWithoutRegardToLetterCase)
{
    TemporaryDirectory directory;
    directory.write("Default.siz", "");
    directory.write("default.SIZ", "");
    directory.write("ZAVOLOGO.BMP", "");
    EXPECT_EQ(find_file_ignoring_case(directory.text(), "DEFAULT.SIZ"), directory.text() + "Default.siz");
    EXPECT_EQ(find_file_ignoring_case(directory.text(), "default.SIZ"), directory.text() + "default.SIZ");
    EXPECT_EQ(find_file_ignoring_case(directory.path().string(), "zavologo.bmp"), directory.text() + "ZAVOLOGO.BMP");
    EXPECT_EQ(find_file_ignoring_case(directory.text(), "CONFIG.TXT"), std::nullopt);
    EXPECT_EQ(find_file_ignoring_case(directory.text() + "missing/", "CONFIG.TXT"), std::nullopt);
}

// A separator is added only when the directory lacks one. An empty directory stays "" and does not
// become "/", and the built data directory ends in "/".
TEST(DataDirectoryTest, PathsJoinWithOneSeparator)
{
    EXPECT_EQ(join_path("/data/", "zavologo.bmp"), "/data/zavologo.bmp");
    EXPECT_EQ(join_path("/data", "zavologo.bmp"), "/data/zavologo.bmp");
    EXPECT_EQ(with_trailing_separator(""), "");
    EXPECT_EQ(KorvandeConfiguration::build_data_directory().back(), '/');
}

TEST(KorvandeVersionTest, VersionText) { EXPECT_EQ(KorvandeVersion::version_text(), "KORVANDE Version 3.23"); }

}  // namespace
}  // namespace korvande
