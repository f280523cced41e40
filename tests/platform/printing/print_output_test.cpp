// Where a print job goes, without a window system: the PostScript file and the print spooler.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/file_size_limit.h"
#include "support/scoped_environment.h"
#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/platform_error.h"
#include "platform/printing/cairo_print_surface.h"
#include "platform/printing/spooler.h"

namespace platform::printing {

void PrintTo(const PrinterList& list, std::ostream* out)
{
    *out << (list.answered ? "answered:" : "did not answer:");
    for (const std::string& queue : list.queues)
        *out << " \"" << queue << "\"";
}

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The files of a folder, by name.
std::vector<std::string> names_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using korvande::test_support::FileSizeLimit;

class PrintOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::string(KORVANDE_TEST_BINARY_DIR) + "/print-output-test/"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const char* path = std::getenv("PATH");
        path_ = path != nullptr ? path : "";
    }
    void TearDown() override { setenv("PATH", path_.c_str(), 1); }

    // Programs on the PATH before the system's, each a shell script.
    void fake_program(const std::string& name, const std::string& script)
    {
        const std::string bin = folder_ + "/bin";
        std::filesystem::create_directories(bin);
        write_file(bin + "/" + name, "#!/bin/sh\n" + script);
        std::filesystem::permissions(bin + "/" + name, std::filesystem::perms::owner_all);
        setenv("PATH", (bin + ":" + path_).c_str(), 1);
    }

    // An lp that keeps its arguments, one a line, and what it reads, then says `message` on its
    // standard error and exits with the status given.
    void fake_spooler(int status, const std::string& message = "")
    {
        fake_program("lp",
            "printf '%s\\n' \"$@\" > '" + folder_ + "/arguments'\ncat > '" + folder_ + "/job'\nprintf '" + message
                + "' >&2\nexit " + std::to_string(status) + "\n");
    }

    static std::unique_ptr<PrinterDc> file_printer(const std::string& path)
    {
        return std::make_unique<PrinterDc>(
            std::make_unique<CairoPrintSurface>(std::make_unique<PrintFile>(path), CairoPrintSurface::a4));
    }

    // A job of `pages` pages with a line of text on each.
    static void print_pages(PrinterDc& dc, int pages = 1)
    {
        dc.start_document("Report");
        const Font font(LogFont{-10, 0, FW_NORMAL, false, false, 0, "Arial"});
        for (int page = 0; page < pages; ++page) {
            ASSERT_TRUE(dc.start_page());
            dc.select_font(&font);
            dc.text_out(72, 72, "Order code: RQS-700, page " + std::to_string(page + 1));
            ASSERT_TRUE(dc.end_page());
        }
    }

    std::string folder_;
    std::string path_;
};

TEST_F(PrintOutputTest, AFileHoldsTheWholeJobOrNothing)
{
    const std::string file = folder_ + "/report.ps";
    write_file(file, "an earlier print");
    {
        const auto dc = file_printer(file);
        print_pages(*dc);
        EXPECT_EQ(read_file(file), "an earlier print") << "the old file whole while the job runs";
        dc->end_document();
    }
    const std::string printed = read_file(file);
    EXPECT_TRUE(printed.starts_with("%!PS-Adobe-3.0")) << printed.substr(0, 40);
    EXPECT_NE(printed.find("%%Title: Report"), std::string::npos);
    EXPECT_NE(printed.find("%%Pages: 1"), std::string::npos);
    EXPECT_TRUE(printed.find("%%EOF") != std::string::npos) << "the document whole";

    // A job that an exception leaves (its device context goes with it) is dropped: the file
    // stays as it was, and nothing of the job is left beside it.
    write_file(file, "an earlier print");
    {
        const auto dc = file_printer(file);
        print_pages(*dc);
    }
    EXPECT_EQ(read_file(file), "an earlier print");
    EXPECT_EQ(names_in(folder_), std::vector<std::string>{"report.ps"});
}

TEST_F(PrintOutputTest, AFileThatCannotBeWrittenFailsTheJobWithTheSystemsReason)
{
    std::filesystem::create_directories(folder_ + "/a folder");
    std::filesystem::create_directories(folder_ + "/locked");
    write_file(folder_ + "/locked/report.ps", "an earlier print");
    std::filesystem::permissions(
        folder_ + "/locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool privileged = ::geteuid() == 0;
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases = {
        {folder_ + "/nofolder/x.ps", "No such file or directory"},
        {folder_ + "/~/r.ps", "No such file or directory"},
        {folder_ + "/a folder", "Is a directory"},
    };
    // A privileged process may write into a read-only folder.
    if (!privileged)
        cases.push_back({folder_ + "/locked/report.ps", "Permission denied in the folder " + folder_ + "/locked"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto dc = file_printer(c.path);
        try {
            print_pages(*dc);
            dc->end_document();
            ADD_FAILURE() << "the job went through";
        } catch (const PrintError& error) {
            EXPECT_TRUE(error.to_file());
            EXPECT_EQ(error.destination(), c.path);
            EXPECT_EQ(error.reason(), c.reason);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder_ + "/a folder"));
    EXPECT_EQ(read_file(folder_ + "/locked/report.ps"), "an earlier print");
    std::filesystem::permissions(folder_ + "/locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(names_in(folder_ + "/locked"), std::vector<std::string>{"report.ps"});
    EXPECT_EQ(names_in(folder_ + "/a folder"), std::vector<std::string>{});
}

TEST_F(PrintOutputTest, AFullDiskLeavesTheOldFileWhole)
{
    const std::string file = folder_ + "/report.ps";
    write_file(file, "an earlier print");
    {
        const FileSizeLimit full(20000);
        const auto dc = file_printer(file);
        try {
            // Pages enough to pass the limit, whatever cairo keeps back until the end.
            print_pages(*dc, 40);
            dc->end_document();
            ADD_FAILURE() << "the job went through";
        } catch (const PrintError& error) {
            EXPECT_EQ(error.destination(), file);
            EXPECT_EQ(error.reason(), "File too large");
        }
    }
    EXPECT_EQ(read_file(file), "an earlier print");
    EXPECT_EQ(names_in(folder_), std::vector<std::string>{"report.ps"}) << "no temporary left";
}

// An output that takes the bytes up to the count given and refuses the rest, with the reason a
// full disk gives.
class FailingOutput : public PrintOutput {
public:
    FailingOutput(std::size_t accepted, int* discarded)
        : accepted_(accepted)
        , discarded_(discarded)
    {
    }
    bool write(std::string_view bytes) noexcept override
    {
        if (failure_.empty() && written_ + bytes.size() > accepted_)
            failure_ = "No space left on device";
        written_ += bytes.size();
        return failure_.empty();
    }
    void finish(std::string_view) override { ADD_FAILURE() << "a failed document handed over"; }
    void discard() noexcept override { ++*discarded_; }
    std::string failure() const override { return failure_; }
    PrintError error(std::string reason) const override { return PrintError(true, "/full/report.ps", reason); }

private:
    std::size_t accepted_;
    std::size_t written_ = 0;
    int* discarded_;
    std::string failure_;
};

// An output that fails, from the document's first byte or later, fails the job with its own
// reason when the document ends, and is dropped; the library that made the document is never
// told (it frees memory twice on a write error).
TEST_F(PrintOutputTest, AnOutputThatFailsFailsTheJobWithItsReasonWhenTheDocumentEnds)
{
    for (const std::size_t accepted : {0, 1, 5000}) {
        for (const int pages : {1, 40}) {
            SCOPED_TRACE(std::to_string(pages) + " pages, failing after byte " + std::to_string(accepted));
            int discarded = 0;
            PrinterDc dc(std::make_unique<CairoPrintSurface>(
                std::make_unique<FailingOutput>(accepted, &discarded), CairoPrintSurface::a4));
            print_pages(dc, pages);
            try {
                dc.end_document();
                ADD_FAILURE() << "the job went through";
            } catch (const PrintError& error) {
                EXPECT_EQ(error.destination(), "/full/report.ps");
                EXPECT_EQ(error.reason(), "No space left on device");
            }
            EXPECT_EQ(discarded, 1);
        }
    }
}

constexpr int lines_per_report_page = 60;

// Pages as full as a report's: lines of figures and words in several faces, and the logo drawn
// after `logo_line` of them.
void print_report_pages(PrinterDc& dc, int pages, int logo_line)
{
    const Bitmap logo = Bitmap::read_file(std::string(KORVANDE_SOURCE_DIR) + "/data/zavologo.bmp");
    std::vector<Font> fonts;
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
        for (const int height : {-9, -12})
            fonts.emplace_back(LogFont{height, 0, height == -12 ? FW_BOLD : FW_NORMAL, false, false, 0, face});
    dc.start_document("Report");
    for (int page = 0; page < pages; ++page) {
        ASSERT_TRUE(dc.start_page());
        for (int line = 0; line < lines_per_report_page; ++line) {
            if (line == logo_line)
                dc.draw_bitmap(logo, 36, 36);
            dc.select_font(&fonts[static_cast<std::size_t>(line) % fonts.size()]);
            dc.text_out(72, 120 + line * 11, "Phone (614) 555-0143, line " + std::to_string(line));
            dc.text_out(320, 120 + line * 11, "72.165  106.12  " + std::to_string(500 + line * 7) + ".77 kg/d");
        }
        ASSERT_TRUE(dc.end_page());
    }
}

// cairo keeps the pages in a temporary file until the document ends. That file failing (a file
// size limit, a full or missing temporary folder) fails the job with the system's reason and the
// folder, and leaves nothing beside the print file. cairo itself is never told of the failure: it
// frees memory twice when one meets it emitting the logo, so the limits are met with the logo at
// every place on the page.
TEST_F(PrintOutputTest, APageFileThatFailsFailsTheJobWithTheSystemsReason)
{
    namespace fs = std::filesystem;
    const std::string temporary = folder_ + "/temporary";
    fs::create_directories(temporary);
    write_file(folder_ + "/a file", "");
    struct Case {
        std::string folder;
        rlim_t limit;  // 0: none
        std::string reason;
    };
    const Case cases[] = {
        {temporary, 1024, "File too large in the temporary folder " + temporary},
        {temporary, 4096 + 512, "File too large in the temporary folder " + temporary},
        {temporary, 3 * 4096 + 512, "File too large in the temporary folder " + temporary},
        {folder_ + "/none/", 0, "No such file or directory in the temporary folder " + folder_ + "/none"},
        {folder_ + "/a file", 0, "Not a directory in the temporary folder " + folder_ + "/a file"},
    };
    const std::string file = folder_ + "/report.ps";
    write_file(file, "an earlier print");
    for (const Case& c : cases) {
        const korvande::test_support::ScopedEnvironment folder("TMPDIR", c.folder);
        for (int logo_line = 0; logo_line < (c.limit != 0 ? lines_per_report_page : 1); ++logo_line) {
            SCOPED_TRACE(
                c.folder + ", limit " + std::to_string(c.limit) + ", logo after line " + std::to_string(logo_line));
            std::optional<FileSizeLimit> limit;
            if (c.limit != 0)
                limit.emplace(c.limit);
            try {
                const auto dc = file_printer(file);
                print_report_pages(*dc, 4, logo_line);
                dc->end_document();
                ADD_FAILURE() << "the job went through";
            } catch (const PrintError& error) {
                EXPECT_EQ(error.destination(), file);
                EXPECT_EQ(error.reason(), c.reason);
            }
        }
    }
    EXPECT_EQ(read_file(file), "an earlier print");
    EXPECT_EQ(names_in(folder_), (std::vector<std::string>{"a file", "report.ps", "temporary"}));
    EXPECT_EQ(names_in(temporary), std::vector<std::string>{});

    // With room, the same pages print whole through the temporary folder.
    const korvande::test_support::ScopedEnvironment folder("TMPDIR", temporary);
    const auto dc = file_printer(file);
    print_report_pages(*dc, 4, 0);
    dc->end_document();
    EXPECT_NE(read_file(file).find("%%Pages: 4"), std::string::npos);
}

// The page cairo makes is the sheet in whole points, rounded (A4 595 by 842, as printers know it);
// the area text is laid out in is the points that lie whole on the sheet: A4's last point row
// stands partly off it, and a page's lines fit as a word processor fits them on the sheet.
TEST_F(PrintOutputTest, TheTextAreaIsThePointsWhollyOnTheSheet)
{
    const struct {
        CairoPrintSurface::Paper paper;
        int width, height;  // printable, points
        const char* media;
    } cases[] = {
        {CairoPrintSurface::a4, 595, 841, "%%DocumentMedia: A4 595 842"},
        {CairoPrintSurface::letter, 612, 792, "%%DocumentMedia: Letter 612 792"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.name);
        const std::string file = folder_ + "/" + c.paper.name + ".ps";
        {
            PrinterDc dc(std::make_unique<CairoPrintSurface>(std::make_unique<PrintFile>(file), c.paper));
            EXPECT_EQ(dc.device_caps(HORZRES), c.width);
            EXPECT_EQ(dc.device_caps(VERTRES), c.height);
            EXPECT_EQ(dc.device_caps(LOGPIXELSY), 72);
            print_pages(dc);
            dc.end_document();
        }
        EXPECT_NE(read_file(file).find(c.media), std::string::npos);
    }
}

TEST_F(PrintOutputTest, APrinterGetsTheJobThroughLpWithItsNameCopiesAndPaperAsTheyAre)
{
    fake_spooler(0);
    {
        PrinterDc dc(std::make_unique<CairoPrintSurface>(
            std::make_unique<PrintQueue>("Office 'Laser' $HOME|R&D", 2, "Letter"), CairoPrintSurface::letter));
        print_pages(dc);
        dc.end_document();
    }
    EXPECT_EQ(
        read_file(folder_ + "/arguments"), "-s\n-d\nOffice 'Laser' $HOME|R&D\n-n\n2\n-t\nReport\n-o\nmedia=Letter\n");
    const std::string job = read_file(folder_ + "/job");
    EXPECT_TRUE(job.starts_with("%!PS-Adobe-3.0"));
    EXPECT_NE(job.find("%%DocumentMedia: Letter 612 792"), std::string::npos) << job.substr(0, 600);

    // A spooler that refuses the job fails it with its own words; a job dropped never reaches it.
    fake_spooler(1, "lp: The printer or class does not exist.\\n");
    PrinterDc refused(
        std::make_unique<CairoPrintSurface>(std::make_unique<PrintQueue>("Office", 1, "A4"), CairoPrintSurface::a4));
    print_pages(refused);
    try {
        refused.end_document();
        ADD_FAILURE() << "the job went through";
    } catch (const PrintError& error) {
        EXPECT_FALSE(error.to_file());
        EXPECT_EQ(error.destination(), "Office");
        EXPECT_EQ(error.reason(), "lp: The printer or class does not exist.");
    }
    std::filesystem::remove(folder_ + "/job");
    {
        PrinterDc dropped(std::make_unique<CairoPrintSurface>(
            std::make_unique<PrintQueue>("Office", 1, "A4"), CairoPrintSurface::a4));
        print_pages(dropped);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/job"));

    // No spooler at all.
    setenv("PATH", (folder_ + "/nothing").c_str(), 1);
    PrinterDc nowhere(
        std::make_unique<CairoPrintSurface>(std::make_unique<PrintQueue>("Office", 1, "A4"), CairoPrintSurface::a4));
    print_pages(nowhere);
    EXPECT_THROW(nowhere.end_document(), PrintError);
}

// The spooler is asked in the C locale, whose sentences are the ones read: under another language
// the default printer still comes first.
TEST_F(PrintOutputTest, ThePrintersAreListedAsTheSpoolerNamesThemTheDefaultFirst)
{
    const char* language = std::getenv("LC_ALL");
    const std::string kept_language = language != nullptr ? language : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    fake_program("lpstat",
        "[ \"$1 $2\" = '-d -e' ] || exit 2\n"
        "[ \"$LC_ALL\" = C ] || { printf 'Standardziel des Systems: R&D\\nLab\\nR&D\\n'; exit 0; }\n"
        "printf 'system default destination: R&D\\nOffice|Annex\\nLab\\nR&D\\nA_b/c\\n'\n");
    const PrinterList listed = query_printers();
    if (language != nullptr)
        setenv("LC_ALL", kept_language.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(listed, (PrinterList{{"R&D", "Office|Annex", "Lab", "A_b/c"}, true}));

    fake_program("lpstat", "printf 'no system default destination\\nLab\\n'\n");
    EXPECT_EQ(query_printers(), (PrinterList{{"Lab"}, true}));
    fake_program("lpstat", "echo 'lpstat: No destinations added.' >&2\nexit 1\n");
    EXPECT_EQ(query_printers(), (PrinterList{{}, true}));
    setenv("PATH", (folder_ + "/nothing").c_str(), 1);
    EXPECT_EQ(query_printers(), (PrinterList{{}, true}));
}

// True once the process has ended (a zombie that no one has reaped yet has ended too), within a
// generous while: a process killed goes at once, a sleeping one left behind would stay.
bool ends(pid_t pid)
{
    for (int i = 0; i < 200; ++i) {
        const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t name_end = stat.rfind(')');
        if (stat.empty() || (name_end != std::string::npos && stat.substr(name_end + 2, 1) == "Z"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The time limit holds for the whole run, however the program holds on: the run ends at the limit
// and every program it started is killed with it. A spooler that does not answer is told apart
// from one without printers.
TEST_F(PrintOutputTest, AProgramThatDoesNotAnswerIsEndedAtTheLimitWithEveryProgramItStarted)
{
    const std::string pid_file = folder_ + "/pid";
    struct Case {
        const char* what;
        std::string script;
    };
    const Case cases[] = {
        {"prints, then sleeps", "echo $$ > '" + pid_file + "'\nprintf 'Lab\\n'\nexec sleep 600\n"},
        {"closes its output, then sleeps",
            "echo $$ > '" + pid_file + "'\nexec >/dev/null 2>&1 </dev/null\nexec sleep 30\n"},
        {"waits for a program it started", "sleep 600 &\necho $! > '" + pid_file + "'\nwait\n"},
        {"ends, its program holding the output", "sleep 600 &\necho $! > '" + pid_file + "'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(pid_file);
        fake_program("lpstat", c.script);
        const ProgramRun run = run_program({"lpstat"}, {}, std::chrono::milliseconds(300));
        EXPECT_TRUE(run.started);
        EXPECT_TRUE(run.timed_out);
        EXPECT_FALSE(run.succeeded());
        EXPECT_EQ(run.reason, "lpstat did not answer");
        const std::string pid = read_file(pid_file);
        ASSERT_FALSE(pid.empty());
        EXPECT_TRUE(ends(std::stoi(pid))) << "process " << pid << " lives on";
    }
    EXPECT_EQ(query_printers(std::chrono::milliseconds(300)), (PrinterList{{}, false}));
}

// How a run ended is told as it happened: an exit status, a signal, or an end that could not be
// followed (this process ignoring SIGCHLD, so that the system takes the program's status away).
TEST_F(PrintOutputTest, ARunTellsHowTheProgramEnded)
{
    struct Case {
        const char* what;
        const char* script;
        bool ignore_children;
        bool succeeded;
        int exit_status;
        int signal;
        std::string reason;
    };
    const Case cases[] = {
        {"exits", "exit 0\n", false, true, 0, 0, ""},
        {"fails, saying why", "echo 'lp: no such queue' >&2\nexit 1\n", false, false, 1, 0, "lp: no such queue"},
        {"fails silently", "exit 3\n", false, false, 3, 0, "lp ended with status 3"},
        {"killed", "kill -KILL $$\n", false, false, -1, SIGKILL, "lp was ended by signal 9 (Killed)"},
        {"terminated, having said something", "echo 'printing' >&2\nkill -TERM $$\n", false, false, -1, SIGTERM,
            "lp was ended by signal 15 (Terminated)"},
        {"exits, its end not followed", "exit 0\n", true, false, -1, 0,
            "the end of lp could not be followed: No child processes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake_program("lp", c.script);
        struct sigaction kept { };
        struct sigaction ignore { };
        ignore.sa_handler = c.ignore_children ? SIG_IGN : SIG_DFL;
        ::sigaction(SIGCHLD, &ignore, &kept);
        const ProgramRun run = run_program({"lp"}, {}, std::chrono::milliseconds(0));
        ::sigaction(SIGCHLD, &kept, nullptr);
        EXPECT_TRUE(run.started);
        EXPECT_FALSE(run.timed_out);
        EXPECT_EQ(run.succeeded(), c.succeeded);
        EXPECT_EQ(run.exit_status, c.exit_status);
        EXPECT_EQ(run.signal, c.signal);
        EXPECT_EQ(run.reason, c.reason);
    }
}

// Followed without waiting, lp that never takes the job leaves the program free: each take of the
// run comes back while lp goes on. A follower that gives the job up ends lp and every program it
// started, and the job fails as given up; one that follows it to its end gets the job through.
TEST_F(PrintOutputTest, AJobForLpIsFollowedWithoutWaitingAndCanBeGivenUp)
{
    const std::string pid_file = folder_ + "/pid";
    fake_program("lp", "sleep 600 &\necho $! > '" + pid_file + "'\nwait\n");
    int takes = 0;
    std::string pid;
    PrinterDc given_up(std::make_unique<CairoPrintSurface>(std::make_unique<PrintQueue>("Office", 1, "A4",
                                                               [&](RunningProgram& lp) {
                                                                   // Until lp has started its own program; a program
                                                                   // waited for would never come back.
                                                                   while (read_file(pid_file).empty() && takes < 5000) {
                                                                       EXPECT_FALSE(lp.advance());
                                                                       ++takes;
                                                                       std::this_thread::sleep_for(
                                                                           std::chrono::milliseconds(1));
                                                                   }
                                                                   pid = read_file(pid_file);
                                                                   EXPECT_FALSE(lp.advance());
                                                                   return false;
                                                               }),
        CairoPrintSurface::a4));
    print_pages(given_up);
    EXPECT_THROW(given_up.end_document(), PrintCancelled);
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(ends(std::stoi(pid))) << "lp's program " << pid << " lives on";
    EXPECT_FALSE(given_up.ended());

    fake_spooler(0);
    PrinterDc followed(std::make_unique<CairoPrintSurface>(std::make_unique<PrintQueue>("Office", 1, "A4",
                                                               [](RunningProgram& lp) {
                                                                   while (!lp.advance())
                                                                       std::this_thread::sleep_for(
                                                                           std::chrono::milliseconds(1));
                                                                   return true;
                                                               }),
        CairoPrintSurface::a4));
    print_pages(followed);
    followed.end_document();
    EXPECT_TRUE(followed.ended());
    EXPECT_TRUE(read_file(folder_ + "/job").starts_with("%!PS-Adobe-3.0"));
}

// The signals this program ignores take their usual effect in the programs it runs.
TEST_F(PrintOutputTest, AProgramRunDoesNotInheritIgnoredSignals)
{
    const FileSizeLimit limit(1 << 20);
    const auto kept = std::signal(SIGPIPE, SIG_IGN);
    const ProgramRun run = run_program({"grep", "^SigIgn:", "/proc/self/status"}, {}, std::chrono::milliseconds(0));
    std::signal(SIGPIPE, kept);
    ASSERT_TRUE(run.succeeded()) << run.reason;
    const unsigned long long ignored = std::stoull(run.output.substr(run.output.find(':') + 1), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << run.output;
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << run.output;
}

}  // namespace
}  // namespace platform::printing
