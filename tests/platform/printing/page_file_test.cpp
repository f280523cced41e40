// The page file cairo's PostScript surface is handed in place of the C library's temporary file.
// This file is built twice: as the program builds it, and (with the page file itself) with
// large-file offsets, where the C library's header names tmpfile64 by tmpfile.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/scoped_environment.h"
#include "support/temporary_directory.h"
#include "platform/printing/page_file.h"

// The C library's two functions, each by its symbol however this file is built.
extern "C" FILE* tmpfile_symbol() __asm__("tmpfile");
extern "C" FILE* tmpfile64_symbol() __asm__("tmpfile64");

namespace platform::printing {
namespace {

using korvande::test_support::ScopedEnvironment;
using korvande::test_support::TemporaryDirectory;

// A stream reads back what was written to it, and takes an offset past 32 bits.
void expect_read_back(FILE* stream)
{
    EXPECT_GE(std::fputs("kept", stream), 0);
    constexpr off_t far = off_t{3} << 30;
    EXPECT_EQ(::fseeko(stream, far, SEEK_SET), 0);
    EXPECT_EQ(::ftello(stream), far);
    std::rewind(stream);
    char kept[5] = {};
    EXPECT_EQ(std::fread(kept, 1, 4, stream), 4u);
    EXPECT_STREQ(kept, "kept");
}

// The page file is what the next tmpfile() or tmpfile64() opens while one is lent: a file without
// a name in the temporary folder, or the folder's failure. Any other call of either is the
// system's own, which heeds no TMPDIR.
TEST(PageFileTest, EitherTmpfileOpensThePageFileOnlyWhileOneIsLent)
{
    const TemporaryDirectory folder;
    const std::string missing = folder.path().string() + "/none";
    const struct {
        const char* name;
        FILE* (*open)();
    } functions[] = {
        {"tmpfile", tmpfile_symbol},
        {"tmpfile64", tmpfile64_symbol},
        {"std::tmpfile", [] { return std::tmpfile(); }},
    };
    for (const auto& function : functions) {
        SCOPED_TRACE(function.name);
        {
            const ScopedEnvironment temporary("TMPDIR", folder.path().string() + "/");
            FILE* lent = nullptr;
            const auto page_file = PageFile::lend_while([&] { lent = function.open(); });
            ASSERT_NE(lent, nullptr);
            expect_read_back(lent);
            EXPECT_EQ(page_file->failure(), "");
            EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
            std::fclose(lent);
        }

        const ScopedEnvironment gone("TMPDIR", missing);
        FILE* lent = nullptr;
        const auto page_file = PageFile::lend_while([&] { lent = function.open(); });
        ASSERT_NE(lent, nullptr);
        EXPECT_EQ(page_file->failure(), "No such file or directory in the temporary folder " + missing);
        std::fclose(lent);

        FILE* other = function.open();
        ASSERT_NE(other, nullptr);
        expect_read_back(other);
        std::fclose(other);
    }
}

}  // namespace
}  // namespace platform::printing
