/*
 * Tests KeywordFile reading a file of keyword and value lines. KeywordFileWithStringTable fills a
 * StringTable on load_table. The tests cover trimming, splitting at the first separator, the
 * line-end forms, a reload replacing the table, and subclasses that choose their own separator and
 * receive each line. A file that cannot be read leaves one entry in the shared error log and
 * raises KorvandeError. The fixture resets that process-wide log around every test so entries
 * never leak between tests.
 */
#include "foundation/records/keyword_file.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvande {
namespace {

using Table = std::map<std::string, std::string>;

// Only the expected keys are looked up, and absent ones are left out. Together with the count
// check this proves the table holds exactly the expected pairs: a missing key shrinks the result,
// and an extra key changes the count.
Table contents(const StringTable& table, const Table& expected_keys_and_more)
{
    Table seen;
    for (auto const& [key, value] : expected_keys_and_more)
        if (auto const found = table.item(key))
            seen[key] = *found;
    return seen;
}

class KeywordFileTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
    void TearDown() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }

    test_support::TemporaryDirectory directory;
};

TEST_F(KeywordFileTest, ReadsKeywordLinesIntoTheTable)
{
    struct Case {
        char const* name;
        std::string bytes;
        Table expected;
    };
    // Space, tab, vertical tab and form feed are all trimmed. CR, LF and CR LF each end a line. In
    // "D: 4\n\rE: 5" the LF ends D, the CR ends an empty line that is skipped, and E ends at end
    // of file.
    Case const cases[] = {
        {"plain line", "PACKAGE: Standard\n", {{"PACKAGE", "Standard"}}},
        {"blanks around both sides", "  PACKAGE  :  Standard  \n", {{"PACKAGE", "Standard"}}},
        {"tabs and form feeds are white space too", "\tPACKAGE\t:\v Standard\f\n", {{"PACKAGE", "Standard"}}},
        {"separator at the end gives the empty value", "PACKAGE:\n", {{"PACKAGE", ""}}},
        {"only the first separator splits", "MODE: a:b\n", {{"MODE", "a:b"}}},
        {"empty keyword, no separator and empty lines are skipped", ": Standard\nPACKAGE Standard\n\n\n", {}},
        {"the last line of a key wins; keys are case-sensitive",
            "PACKAGE: Standard\npackage: Standard\nPACKAGE: In-House\n",
            {{"PACKAGE", "In-House"}, {"package", "Standard"}}},
        {"CR LF line ends", "PACKAGE: In-House\r\nMODE: Test\r\n", {{"PACKAGE", "In-House"}, {"MODE", "Test"}}},
        {"CR line ends", "PACKAGE: In-House\rMODE: Test\r", {{"PACKAGE", "In-House"}, {"MODE", "Test"}}},
        {"mixed line ends", "A: 1\r\nB: 2\nC: 3\rD: 4\n\rE: 5",
            {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}}},
        {"last line without a line end", "PACKAGE: In-House", {{"PACKAGE", "In-House"}}},
        {"last line without LF after CR LF lines", "MODE: Test\r\nPACKAGE: In-House\r",
            {{"MODE", "Test"}, {"PACKAGE", "In-House"}}},
        {"8-bit bytes are kept", "NAME: caf\xe9 \xa0x\n", {{"NAME", "caf\xe9 \xa0x"}}},
        {"empty file", "", {}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        KeywordFileWithStringTable file(directory.write("CONFIG.TXT", c.bytes));
        file.load_table();
        EXPECT_EQ(file.table().count(), c.expected.size());
        EXPECT_EQ(contents(file.table(), c.expected), c.expected);
    }
    // None of the successful loads logs an error.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// The second load clears the earlier table, so MODE, absent from the new file, disappears.
TEST_F(KeywordFileTest, ALoadReplacesWhatAnEarlierLoadStored)
{
    auto const path = directory.write("CONFIG.TXT", "PACKAGE: Standard\nMODE: Test\n");
    KeywordFileWithStringTable file(path);
    file.load_table();
    directory.write("CONFIG.TXT", "PACKAGE: In-House\n");
    file.load_table();
    EXPECT_EQ(file.table().count(), 1u);
    EXPECT_EQ(file.table().item("PACKAGE"), "In-House");
    EXPECT_FALSE(file.table().item("MODE").has_value());
}

// An heir with its own separator that keeps every line in order, as the sizing-file reader does.
class CommaFile : public KeywordFile {
public:
    using KeywordFile::KeywordFile;
    char keyword_separator() const override { return ','; }
    std::vector<std::pair<std::string, std::string>> lines;
    int prepared = 0;

protected:
    // Called once per load before any line, so lines from an earlier load are dropped.
    void prepare_table() override
    {
        ++prepared;
        lines.clear();
    }
    void process_keyword_line(const std::string& keyword, const std::string& value) override
    {
        lines.emplace_back(keyword, value);
    }
};

TEST_F(KeywordFileTest, HeirsChooseTheSeparatorAndGetEveryLineInFileOrder)
{
    // The first comma splits "CUSTNAME,Acme, Inc.", so the value keeps its comma. With ',' as
    // separator, "TIME: 12" becomes the key. "NOCOMMA" is skipped. Both CUSTNAME lines reach the
    // subclass, because keeping the last one is the string table's rule.
    CommaFile file(directory.write("a.siz", "CUSTNAME,Acme, Inc.\r\nTIME: 12,x\r\nCUSTNAME , B\r\nNOCOMMA\r\n"));
    file.load_table();
    EXPECT_EQ(file.prepared, 1);
    using Lines = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(file.lines, (Lines{{"CUSTNAME", "Acme, Inc."}, {"TIME: 12", "x"}, {"CUSTNAME", "B"}}));
}

// A missing file and a directory both fail. Each raises KorvandeError and logs one entry naming
// class, routine and description, with one context giving the file name.
TEST_F(KeywordFileTest, AFileThatCannotBeReadIsRecordedAndPassedOn)
{
    std::filesystem::create_directory(directory.path() / "CONFIG.TXT");
    std::string const paths[] = {
        (directory.path() / "missing.txt").string(),
        (directory.path() / "CONFIG.TXT").string(),  // a directory opens but cannot be read
    };
    for (auto const& path : paths) {
        SCOPED_TRACE(path);
        // The log is reset for each path so the count of one belongs to that path alone.
        ErrorLogEntry::shared_error_log().reset_for_testing();
        KeywordFileWithStringTable file(path);
        EXPECT_THROW(file.load_table(), KorvandeError);
        auto const& log = ErrorLogEntry::shared_error_log();
        ASSERT_EQ(log.count(), 1u);
        auto const& entry = log.item(0);
        EXPECT_EQ(entry.class_name(), "KEYWORD_FILE");
        EXPECT_EQ(entry.routine_name(), "load_table");
        EXPECT_EQ(entry.description(), "Exception -- probably in trying to open a file");
        ASSERT_EQ(entry.context_count(), 1u);
        EXPECT_EQ(entry.context_list()[0]->display_text(), "File name: " + path);
        EXPECT_TRUE(entry.has_display_lines());
    }
}

}  // namespace
}  // namespace korvande
