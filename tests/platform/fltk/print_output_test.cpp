// Where a print job goes, without a screen: the PostScript file and the print spooler's lp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device_context.h"
#include "platform/fltk/cairo_print_surface.h"
#include "platform/platform_error.h"
#include "program_fixture.h"

namespace screen_test {
namespace {

using platform::fltk::CairoPrintSurface;
using platform::fltk::PrintFile;
using platform::fltk::PrintQueue;

class PrintOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::string(KORVANDE_BINARY_DIR) + "/print-output-test/"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        if (!path_.empty())
            setenv("PATH", path_.c_str(), 1);
    }

    // An lp on the PATH that keeps its arguments, one a line, and what it reads, then exits with
    // the status given.
    void fake_spooler(int status)
    {
        const std::string lp = folder_ + "/lp";
        write_file(lp,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + folder_ + "/arguments'\ncat > '" + folder_ + "/job'\nexit "
                + std::to_string(status) + "\n");
        std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
        path_ = std::getenv("PATH");
        setenv("PATH", (folder_ + ":" + path_).c_str(), 1);
    }

    // A job of one page with a word on it.
    static void print_a_page(platform::PrinterDc& dc)
    {
        dc.start_document("Report");
        ASSERT_TRUE(dc.start_page());
        const platform::Font font(platform::LogFont{-10, 0, platform::FW_NORMAL, false, false, 0, "Arial"});
        dc.select_font(&font);
        dc.text_out(72, 72, "Order code: RQS-700");
    }

    std::string folder_;
    std::string path_;
};

TEST_F(PrintOutputTest, AFileHoldsTheWholeJobOrNothing)
{
    const std::string file = folder_ + "/report.ps";
    write_file(file, "an earlier print");
    {
        platform::PrinterDc dc(
            std::make_unique<CairoPrintSurface>(std::make_unique<PrintFile>(file), CairoPrintSurface::a4));
        EXPECT_EQ(read_file(file), "") << "emptied when the job starts";
        print_a_page(dc);
        EXPECT_EQ(read_file(file), "") << "nothing before the document is whole";
        dc.end_document();
    }
    const std::string printed = read_file(file);
    EXPECT_TRUE(printed.starts_with("%!PS-Adobe-3.0")) << printed.substr(0, 40);
    EXPECT_NE(printed.find("%%Title: Report"), std::string::npos);
    EXPECT_NE(printed.find("%%Pages: 1"), std::string::npos);

    // A job that an exception leaves (its device context goes with it) is dropped.
    write_file(file, "an earlier print");
    {
        platform::PrinterDc dc(
            std::make_unique<CairoPrintSurface>(std::make_unique<PrintFile>(file), CairoPrintSurface::a4));
        print_a_page(dc);
    }
    EXPECT_EQ(read_file(file), "");
}

TEST_F(PrintOutputTest, APrinterGetsTheJobThroughLpWithItsNameCopiesAndPaper)
{
    fake_spooler(0);
    {
        platform::PrinterDc dc(std::make_unique<CairoPrintSurface>(
            std::make_unique<PrintQueue>("Office 'Laser'", 2, "Letter"), CairoPrintSurface::letter));
        print_a_page(dc);
        dc.end_document();
    }
    EXPECT_EQ(read_file(folder_ + "/arguments"), "-s\n-d\nOffice 'Laser'\n-n\n2\n-t\nReport\n-o\nmedia=Letter\n");
    const std::string job = read_file(folder_ + "/job");
    EXPECT_TRUE(job.starts_with("%!PS-Adobe-3.0"));
    EXPECT_NE(job.find("%%DocumentMedia: Letter 612 792"), std::string::npos) << job.substr(0, 600);

    // A spooler that refuses the job fails it; a job dropped never reaches it.
    fake_spooler(1);
    platform::PrinterDc refused(
        std::make_unique<CairoPrintSurface>(std::make_unique<PrintQueue>("Office", 1, "A4"), CairoPrintSurface::a4));
    print_a_page(refused);
    EXPECT_THROW(refused.end_document(), platform::PlatformError);
    std::filesystem::remove(folder_ + "/job");
    {
        platform::PrinterDc dropped(std::make_unique<CairoPrintSurface>(
            std::make_unique<PrintQueue>("Office", 1, "A4"), CairoPrintSurface::a4));
        print_a_page(dropped);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/job"));
}

}  // namespace
}  // namespace screen_test
