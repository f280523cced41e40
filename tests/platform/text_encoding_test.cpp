#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace platform::testing {
namespace {

std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(TextEncoding, EveryByteComesBackAsItself)
{
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = utf8_from_windows_1252(byte(b));
        EXPECT_EQ(windows_1252_from_utf8(utf8), byte(b)) << "byte " << b;
        EXPECT_EQ(file_name_for_display(utf8), byte(b)) << "byte " << b;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += byte(b);
    EXPECT_EQ(windows_1252_from_utf8(utf8_from_windows_1252(all)), all);
}

// The bytes 0x80 to 0x9F are the characters Windows-1252 puts there, not the control codes that
// Latin-1 has; the five it leaves undefined stay the control codes of their number.
TEST(TextEncoding, TheBytesFrom0x80To0x9FAreTheCharactersOfWindows1252)
{
    struct Case {
        int byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, "\u20AC"},  // euro sign
        {0x81, "\u0081"},  // undefined
        {0x82, "\u201A"},
        {0x83, "\u0192"},
        {0x84, "\u201E"},
        {0x85, "\u2026"},
        {0x86, "\u2020"},
        {0x87, "\u2021"},
        {0x88, "\u02C6"},
        {0x89, "\u2030"},
        {0x8A, "\u0160"},
        {0x8B, "\u2039"},
        {0x8C, "\u0152"},
        {0x8D, "\u008D"},  // undefined
        {0x8E, "\u017D"},
        {0x8F, "\u008F"},  // undefined
        {0x90, "\u0090"},  // undefined
        {0x91, "\u2018"},  // curly quotes
        {0x92, "\u2019"},
        {0x93, "\u201C"},
        {0x94, "\u201D"},
        {0x95, "\u2022"},
        {0x96, "\u2013"},
        {0x97, "\u2014"},
        {0x98, "\u02DC"},
        {0x99, "\u2122"},
        {0x9A, "\u0161"},
        {0x9B, "\u203A"},
        {0x9C, "\u0153"},
        {0x9D, "\u009D"},  // undefined
        {0x9E, "\u017E"},
        {0x9F, "\u0178"},
        {0xA0, "\u00A0"},
        {0xE9, "\u00E9"},  // e acute
        {0xFC, "\u00FC"},  // u diaeresis
        {0xFF, "\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_from_windows_1252(byte(c.byte)), c.utf8) << "byte " << c.byte;
        EXPECT_EQ(windows_1252_from_utf8(c.utf8), byte(c.byte)) << "byte " << c.byte;
    }
    std::string undefined;
    for (int b = 0; b < 256; ++b) {
        if (is_undefined_in_windows_1252(static_cast<unsigned char>(b)))
            undefined += byte(b);
    }
    EXPECT_EQ(undefined, "\x81\x8D\x8F\x90\x9D");
}

TEST(TextEncoding, WhatWindows1252LacksBecomesAQuestionMark)
{
    struct Case {
        const char* utf8;
        const char* text;
    };
    const Case cases[] = {
        {"\u0080", "?"},  // the control code whose byte is the euro sign
        {"\u009F", "?"},
        {"\u0100", "?"},  // A macron
        {"\u4E2D", "?"},  // a CJK character
        {"\U0001F600", "?"},  // beyond the basic plane
        {"a\u2013b\u20AC",
            "a\x96"
            "b\x80"},
        {"\xC3", "?"},  // cut short
        {"\xC3(", "?("},  // a lead byte without its follower
        {"\x80x", "?x"},  // a follower alone
        {"\xC0\xAF", "??"},  // an overlong form
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windows_1252_from_utf8(c.utf8), c.text) << c.utf8;
}

TEST(TextEncoding, AFileNameIsShownInTheProgramsTextAndKeepsBytesThatAreNotUtf8)
{
    EXPECT_EQ(file_name_for_display("/tmp/Z\xC3\xBCrich/x.siz"), "/tmp/Z\xFCrich/x.siz");
    EXPECT_EQ(file_name_for_display("/tmp/\xE2\x82\xAC.siz"), "/tmp/\x80.siz");
    EXPECT_EQ(file_name_for_display("/tmp/\xE4\xB8\xAD.siz"), "/tmp/?.siz");
    EXPECT_EQ(file_name_for_display("/tmp/Z\xFCrich/x.siz"), "/tmp/Z\xFCrich/x.siz") << "a Latin-1 name";
}

}  // namespace
}  // namespace platform::testing
