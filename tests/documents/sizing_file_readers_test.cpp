/*
 * Checks the keyword-line reader and the grammar-driven reader of sizing files against fixed
 * expectations and against each other. Each case writes bytes into a temporary directory, reads
 * them with both readers through read_sizing_file, and compares the name/value entry lists under a
 * trace naming the reader. Further tests cover the logged error and the exception for a file that
 * cannot be read, and how each reader treats a list that already holds entries. They also cover
 * the configuration value that selects the grammar reader and the agent that pairs strings into
 * entries. Seeded random round trips from the writer's line form and random malformed files
 * complete the checks.
 */
#include "documents/analyzer.h"
#include "documents/korvande_keyword_file.h"
#include "documents/sizing_file_reader.h"
#include "documents/sizing_keywords.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/records/string_table.h"
#include "support/temporary_directory.h"
#include "foundation/text/white_space.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace korvande {
namespace {

using Entries = SizingFileEntries;

// Both readers, run in turn by each comparison below.
constexpr SizingFileReader both_readers[] = {SizingFileReader::keyword_lines, SizingFileReader::grammar};

char const* reader_name(SizingFileReader reader)
{
    return reader == SizingFileReader::grammar ? "grammar-driven reader" : "keyword-line reader";
}

class SizingFileReadersTest : public ::testing::Test {
protected:
    // The error log is shared, so it is cleared at both ends; this keeps one test's entries out of
    // another's checks.
    void SetUp() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
    void TearDown() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }

    // Both readers on the same bytes; each must give the expected entries.
    void expect_both_read(const std::string& bytes, const Entries& expected)
    {
        // write returns the full path of the file it made, which both readers then read.
        auto const path = directory.write("case.siz", bytes);
        for (auto const reader : both_readers) {
            SCOPED_TRACE(reader_name(reader));
            EXPECT_EQ(read_sizing_file(path, reader), expected);
        }
    }

    test_support::TemporaryDirectory directory;
};

TEST_F(SizingFileReadersTest, BothReadersGiveTheSameEntries)
{
    struct Case {
        char const* name;
        std::string bytes;
        Entries expected;
    };
    // Read back whole by both readers, which shows neither one limits line length.
    std::string const long_value(200000, 'x');
    // Values split at the first comma only and are then trimmed at both ends, so ORDCODE ,,, keeps
    // ,, and three blanks become empty. A line feed before a carriage return is two line ends.
    // Empty lines, lines without a comma and lines with an empty keyword give no entry, which is
    // why the bare long line drops out. Explicit lengths keep the embedded zero bytes in the
    // binary case.
    Case const cases[] = {
        {"lines as written: names padded to 8, CR LF", "PIPESTD ,4 in. Sched 40\r\nPUNITS  ,psi\r\nADDRESS1,\r\n",
            {{"PIPESTD", "4 in. Sched 40"}, {"PUNITS", "psi"}, {"ADDRESS1", ""}}},
        {"LF alone reads as CR LF", "PIPESTD ,4 in. Sched 40\nPUNITS  ,psi\n",
            {{"PIPESTD", "4 in. Sched 40"}, {"PUNITS", "psi"}}},
        {"last line without a line end", "CITY    ,Boston\r\nZIP     ,02110", {{"CITY", "Boston"}, {"ZIP", "02110"}}},
        {"a value with commas stays whole and the file goes on",
            "CUSTNAME,Acme, Inc.\r\nROTORCAL,1,234.5\r\nCITY    ,Boston\r\n",
            {{"CUSTNAME", "Acme, Inc."}, {"ROTORCAL", "1,234.5"}, {"CITY", "Boston"}}},
        {"an empty value does not take the next line",
            "COMMENT2,\r\nCITY    ,Boston\r\nTAG     ,   \r\nZIP     ,02110\r\n",
            {{"COMMENT2", ""}, {"CITY", "Boston"}, {"TAG", ""}, {"ZIP", "02110"}}},
        {"a value of commas only", "ORDCODE ,,,\r\nCITY,Boston\r\n", {{"ORDCODE", ",,"}, {"CITY", "Boston"}}},
        {"white space around keyword and value goes, inside the value it stays",
            "  CITY \t,  New  York \t\r\n\tZIP\v,\f02110 \r\n", {{"CITY", "New  York"}, {"ZIP", "02110"}}},
        {"tabs and 8-bit bytes inside a value are kept", "CUSTNAME,M\xfcller\tGmbH\r\nCITY,K\xf6ln\r\n",
            {{"CUSTNAME", "M\xfcller\tGmbH"}, {"CITY", "K\xf6ln"}}},
        {"lines without a comma or with an empty keyword give nothing",
            "no comma here\r\n,value\r\n   ,value\r\n\r\n\r\nCITY,Boston\r\n", {{"CITY", "Boston"}}},
        {"repeated keywords and keywords outside the table stay, in file order",
            "CITY,Boston\r\nCOLOUR,red\r\nCITY,Salem\r\nLONGKEYWORD,x\r\ncity,lower\r\n",
            {{"CITY", "Boston"}, {"COLOUR", "red"}, {"CITY", "Salem"}, {"LONGKEYWORD", "x"}, {"city", "lower"}}},
        {"several carriage returns before the line feed", "CITY,Boston\r\r\n\r\rZIP,1\r\r",
            {{"CITY", "Boston"}, {"ZIP", "1"}}},
        {"carriage returns alone end lines", "CUSTNAME,Acme\rCITY,Boston\rZIP,02110\r",
            {{"CUSTNAME", "Acme"}, {"CITY", "Boston"}, {"ZIP", "02110"}}},
        {"line ends mixed in one file", "CUSTNAME,Acme\r\nCITY,Boston\nSTATE,MA\rZIP,02110\n\rTAG,T-1",
            {{"CUSTNAME", "Acme"}, {"CITY", "Boston"}, {"STATE", "MA"}, {"ZIP", "02110"}, {"TAG", "T-1"}}},
        {"a line feed before a carriage return is two line ends", "CITY,\n\rZIP,02110\n\r",
            {{"CITY", ""}, {"ZIP", "02110"}}},
        {"empty file", "", {}},
        {"line ends only", "\r\n\n\r\n\n", {}},
        {"binary bytes", std::string("\0\x01,\x02\0\n\xff\xfe,\x80\n\x7f", 11),
            {{std::string("\0\x01", 2), std::string("\x02\0", 2)}, {"\xff\xfe", "\x80"}}},
        {"very long lines", "CUSTNAME," + long_value + "\r\n" + long_value + "\r\nCITY,Boston\r\n",
            {{"CUSTNAME", long_value}, {"CITY", "Boston"}}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        expect_both_read(c.bytes, c.expected);
    }
    // None of these inputs, binary or malformed, may add anything to the error log.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

TEST_F(SizingFileReadersTest, AFileThatCannotBeReadIsLoggedAndRaised)
{
    struct Case {
        SizingFileReader reader;
        char const* class_name;
        char const* routine_name;
    };
    Case const cases[] = {
        {SizingFileReader::keyword_lines, "KEYWORD_FILE", "load_table"},
        {SizingFileReader::grammar, "ANALYZER", "make"},
    };
    // A path that does not exist fails at opening.
    std::string const missing = directory.text() + "missing.siz";
    // A directory opens and fails only at the first read.
    std::string const unreadable = directory.text() + "folder.siz";
    std::filesystem::create_directory(unreadable);
    for (auto const& c : cases) {
        for (auto const& path : {missing, unreadable}) {
            SCOPED_TRACE(std::string(reader_name(c.reader)) + " on " + path);
            auto& log = ErrorLogEntry::shared_error_log();
            // Cleared per path so the count of one holds for each reader and path on its own.
            log.reset_for_testing();
            // Each reader logs exactly one entry with its own class and routine names and the path
            // as its only context, then throws KorvandeError.
            EXPECT_THROW(read_sizing_file(path, c.reader), KorvandeError);
            ASSERT_EQ(log.count(), 1u);
            auto const& entry = log.item(0);
            EXPECT_EQ(entry.class_name(), c.class_name);
            EXPECT_EQ(entry.routine_name(), c.routine_name);
            EXPECT_EQ(entry.description(), "Exception -- probably in trying to open a file");
            ASSERT_EQ(entry.context_count(), 1u);
            EXPECT_EQ(entry.context_list()[0]->display_text(), "File name: " + path);
        }
    }
}

TEST_F(SizingFileReadersTest, ReadersAppendToAListAndTheKeywordFileEmptiesItFirst)
{
    auto const path = directory.write("a.siz", "CITY,Boston\r\n");
    // Analyzer::make appends after the entries the list already holds.
    // KorvandeKeywordFile::load_table empties the list first, so the same file gives two entries
    // with the first and one with the second.
    Entries list = {{"OLD", "entry"}};
    Analyzer::make(path, list);
    EXPECT_EQ(list, (Entries{{"OLD", "entry"}, {"CITY", "Boston"}}));

    KorvandeKeywordFile file(path, list);
    file.load_table();
    EXPECT_EQ(list, (Entries{{"CITY", "Boston"}}));
}

TEST_F(SizingFileReadersTest, TheConfigurationChoosesTheReader)
{
    struct Case {
        char const* value;
        SizingFileReader reader;
    };
    // Only the exact-case value Quonix Parse selects the grammar reader. Any other case, a partial
    // value, an empty value or a missing key falls back to keyword lines.
    Case const cases[] = {
        {"Quonix Parse", SizingFileReader::grammar},
        {"quonix parse", SizingFileReader::keyword_lines},
        {"QUONIX PARSE", SizingFileReader::keyword_lines},
        {"Quonix", SizingFileReader::keyword_lines},
        {"", SizingFileReader::keyword_lines},
        {nullptr, SizingFileReader::keyword_lines},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no PARSE key");
        StringTable configuration;
        configuration.put("PACKAGE", "In-House");
        // The lower-case key holds the selecting value in every case, yet without PARSE the result
        // stays keyword lines, so the key is matched by case too.
        configuration.put("parse", "Quonix Parse");
        if (c.value)
            configuration.put("PARSE", c.value);
        EXPECT_EQ(configured_sizing_file_reader(configuration), c.reader);
    }
}

TEST_F(SizingFileReadersTest, TheAgentTakesANameAndAValueAndReportsAThirdString)
{
    Entries list;
    KorvandeFileAgent agent;
    agent.set_output_list(&list);
    // The first string becomes the name and the second the value. A third is refused, leaving both
    // in place and logging one error whose context holds the refused text.
    agent.set_string("CITY");
    agent.set_string("Boston");
    agent.set_string("Salem");
    EXPECT_EQ(agent.name_string(), "CITY");
    EXPECT_EQ(agent.value_string(), "Boston");
    auto const& log = ErrorLogEntry::shared_error_log();
    ASSERT_EQ(log.count(), 1u);
    EXPECT_EQ(log.item(0).class_name(), "KORVANDE_FILE_AGENT");
    EXPECT_EQ(log.item(0).routine_name(), "set_string");
    EXPECT_EQ(log.item(0).description(), "Both strings were already set.");
    ASSERT_EQ(log.item(0).context_count(), 1u);
    EXPECT_EQ(log.item(0).context_list()[0]->display_text(), "New string: Salem");

    // put_entry adds the pair to the output list and clears both strings for the next entry.
    agent.put_entry();
    EXPECT_FALSE(agent.name_string().has_value());
    EXPECT_FALSE(agent.value_string().has_value());
    // A pair with an empty name is not added, so the list still holds only the first pair.
    agent.set_string("");
    agent.set_string("no keyword");
    agent.put_entry();
    EXPECT_EQ(list, (Entries{{"CITY", "Boston"}}));
}

// Entry lists as the writer makes them: keywords of the table and others, values with commas,
// blanks, tabs, 8-bit bytes or nothing; each written in its line form with CR LF. Both readers
// must give back exactly the entries, values less the white space at their ends.
TEST_F(SizingFileReadersTest, BothReadersReadBackWhatTheWriterWrote)
{
    // A fixed seed makes every run draw the same files, so a failure can be repeated.
    std::mt19937 random(20261214);
    // Mixes commas, blanks, tabs, quotes and high bytes, which the line form carries unescaped.
    std::string const alphabet = std::string("abcXYZ0189.-/{} ,,\t\"'\xe9\xfc\xa0", 25);
    // pick(n) draws uniformly from 0 to n-1; n must be at least one.
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    for (int file = 0; file < 200; ++file) {
        Entries written;
        std::string bytes;
        std::size_t const lines = pick(40);
        for (std::size_t k = 0; k < lines; ++k) {
            // About one name in ten is X followed by a number, outside the table; the rest come
            // from the zero-based sizing_keywords array.
            std::string const name = pick(10) == 0 ? "X" + std::to_string(pick(1000000))
                                                   : std::string(sizing_keywords[pick(keyword_count)]);
            std::string value;
            // One value in four is empty outright, and the rest take up to 29 characters, possibly
            // none.
            for (std::size_t length = pick(4) == 0 ? 0 : pick(30); length > 0; --length)
                value += alphabet[pick(alphabet.size())];
            KorvandeEntry const entry(name, value);
            bytes += entry.line_text();
            bytes += sizing_file_line_end;
            // The expected value is trimmed because the readers drop white space at a value's
            // ends, so a drawn value ending in a tab reads back without it.
            written.emplace_back(name, trimmed(value));
        }
        SCOPED_TRACE("file " + std::to_string(file) + ": " + bytes);
        expect_both_read(bytes, written);
    }
}

// Malformed lines in any order, with any line ends: the readers agree with each other.
TEST_F(SizingFileReadersTest, BothReadersAgreeOnMalformedLines)
{
    // Probes splitting with lines that have no comma, an empty keyword or only commas. Others hold
    // zero bytes kept by explicit length, a carriage return inside a line, a quoted comma, or very
    // long runs.
    std::string const malformed[] = {
        "",
        ",",
        ",,",
        "   ",
        "\t,\t",
        "no comma",
        "CITY",
        "CITY,",
        "CITY,,",
        " ,x",
        "\r",
        std::string("\0,\0", 3),
        "A,B\rC,D",
        "\xff,\xfe\x80",
        "  PIPEID  ,  2.067  ",
        "CUSTNAME,\"Acme, Inc.\"",
        std::string(5000, ','),
        std::string(5000, 'k') + "," + std::string(5000, 'v'),
    };
    // Includes no line end at all, which joins two malformed lines into one, and doubled ends that
    // leave empty lines between.
    std::string const line_ends[] = {"\r\n", "\n", "\r\r\n", "\r", "", "\n\n", "\n\r", "\r\r"};
    std::mt19937 random(1214);
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    auto const path = directory.text() + "malformed.siz";
    for (int file = 0; file < 500; ++file) {
        std::string bytes;
        for (std::size_t lines = pick(12); lines > 0; --lines)
            bytes += malformed[pick(std::size(malformed))] + line_ends[pick(std::size(line_ends))];
        directory.write("malformed.siz", bytes);
        SCOPED_TRACE("file " + std::to_string(file));
        // Only agreement is checked, not a fixed result, so any behaviour both readers share
        // passes.
        EXPECT_EQ(read_sizing_file_grammar(path), read_sizing_file_keyword_lines(path));
    }
    // Malformed lines are dropped without any logged error.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

}  // namespace
}  // namespace korvande
