#include "documents/report/korvande_report.h"

#include "documents/sizing_file_fixture.h"
#include "foundation/records/customer.h"
#include "foundation/records/korvande_version.h"
#include "foundation/records/package.h"
#include "platform/font_metrics.h"
#include "platform/frame_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/rich_edit.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace korvande {
namespace {

using test_support::SizingFileTest;

// The report as lines, each column after a tab written "@n " where n is the measured stop the
// column's first character stands at (or "@?x " at a pixel x that is no stop); the blanks before a
// tab are left out.
std::vector<std::string> report_lines(const platform::RichEdit& edit, const KorvandeReport& report)
{
    const platform::RichText& doc = edit.document();
    std::vector<std::string> lines;
    for (int p = 0; p < doc.paragraph_count(); ++p) {
        const platform::RichText::Paragraph paragraph = doc.paragraph(p);
        const std::string text = doc.text_range(paragraph.start, paragraph.end);
        std::string line;
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t tab = text.find('\t', i);
            std::string field = text.substr(i, tab == std::string::npos ? std::string::npos : tab - i);
            if (tab != std::string::npos)
                field.erase(field.find_last_not_of(' ') + 1);
            line += field;
            if (tab == std::string::npos)
                break;
            i = std::min(text.find_first_not_of('\t', tab), text.size());
            const int x = edit.position_from_char(paragraph.start + static_cast<int>(i)).x;
            int stop = 1;
            while (stop <= 15 && report.tab_array()[static_cast<std::size_t>(stop)] != x)
                ++stop;
            line += stop <= 15 ? "@" + std::to_string(stop) + " " : "@?" + std::to_string(x) + " ";
        }
        lines.push_back(line);
    }
    return lines;
}

class KorvandeReportTest : public SizingFileTest {
protected:
    void SetUp() override
    {
        SizingFileTest::SetUp();
        platform::headless::install_headless_backend();
        window = std::make_unique<platform::FrameWindow>("Print Preview", 0, 0, 1000, 700);
        edit = std::make_unique<platform::RichEdit>(*window, 5, 5, 960, 600);
        report.set_edit_box(*edit);
    }
    void TearDown() override
    {
        edit.reset();
        window.reset();
        SharedPackage::shared().reset_for_testing();
        SizingFileTest::TearDown();
    }
    void use_edition(std::unique_ptr<Package> edition, int identifier)
    {
        edition->set_identifier(identifier);
        SharedPackage::shared().set_package(std::move(edition));
    }
    std::vector<std::string> built()
    {
        report.build_report();
        return report_lines(*edit, report);
    }

    testing::Log views;
    testing::FakeMainWindow main_window{views};
    std::unique_ptr<platform::FrameWindow> window;
    std::unique_ptr<platform::RichEdit> edit;
    KorvandeReport report;
};

std::vector<std::string> air_turbine_file()
{
    std::ifstream in(std::string(KORVANDE_SOURCE_DIR) + "/data/air_insertion_turbine.siz", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A file's lines with one keyword's line replaced (or added at the end).
std::vector<std::string> with_line(std::vector<std::string> lines, const std::string& line)
{
    const std::string keyword = line.substr(0, 9);
    for (std::string& l : lines) {
        if (l.compare(0, 9, keyword) == 0) {
            l = line;
            return lines;
        }
    }
    lines.push_back(line);
    return lines;
}

// The "Meter Type" screen, which only has the grid loaded.
class GridScreen final : public MeterTypeScreen {
public:
    void add_meter_type_selection(MeterType&, int, int) override { }
    void remove_meter_type_selection() override { }
};

// What the screens do before a report: the sizing calculated, the service conditions checked and
// the model grid loaded, the order code's categories built and, for an insertion turbine, the
// rotor calibration calculated.
void calculate_all(KorvandeResults& results)
{
    MeterType& meter_type = test_support::build_order_code(results);
    meter_type.check_service_conditions();
    GridScreen screen;
    meter_type.load_model_grid(screen);
    if (results.rotor_calibration() != nullptr)
        results.rotor_calibration()->calculate();
}

TEST_P(KorvandeReportTest, InHouseCalibratedInsertionTurbineReportsLineByLine)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    std::vector<std::string> expected = {
        "",
        "Date Printed:@?865 12/15/2026   ",  // right-aligned beside the edit's scroll bar
        "ZAVO",
        "RAZIZOVORE",
        "@7 KORVANDE Version 3.23",
        "ZAVO Flow Instruments, Inc.@7 File:@9 air.siz",
        "1200 Industrial Parkway@7 Work Order #:@9 260315",
        "Riverton, OH 45999@7 Purch. Ord.:@9 NCW-4471",
        "Phone: (555) 010-2400   Fax: (555) 010-2401@7 Entry By:@9 LO",
        "www.zavo.example",
        "",
        "Customer Information",
        "",
        "Customer:@2 Northfield Compressor Works@7 Contact:@9 Dana Whitcomb",
        "Address:@2 2200 Industrial Parkway@7 Phone:@9 614-555-0142 X31",
        "@2 Building 4@7 Fax:@9 614-555-0143",
        "@2 Columbus, OH 43215 USA@7 Email:@9 dwhitcomb@northfield.example",
        "",
        "Sales Rep Information",
        "",
        "Sales Rep:@2 Lee Okafor@7 Phone:@9 513-555-0177",
        "Address:@2 40 River Road@7 Fax:@9 ",
        "@2 Cincinnati, OH 45202@7 Email:@9 lokafor@reps.example",
        "",
        "Application Information",
        "",
        "Fluid type:@2 Air@7 Pipe size:@9 6 in. Sched 40",
        "Fluid name:@2 Air@7 Pipe ID:@9 6.0650 inches",
        "@7 Area:@9 28.890 square inches",
        "",
        "@3 Minimum@5       Nominal@8 Maximum@10       Units",
        "Pressure@3 80.00@5       100.0@8 120.0@10       psi gage",
        "Temperature@3 40.0@5       70.0@8 100.0@10       degrees F",
        "Density@3 0.4575@5       0.5863@8 0.7314@10       pounds / cu-ft",
        "Viscosity@3 0.0174@5       0.0182@8 0.0190@10       centipoise",
        "Reynolds Number@3 75,481.@5       236,222.@8 411,990.@10       ",
        "Avg. Velocity@3 2.6032@5       9.7425@8 20.809@10       feet / sec",
        "Flow Rate@3 300.00@5       900.00@8 1,500.0@10       std cu-ft / min",
        "",
        "Meter Information",
        "",
        "Meter type:@2 Insertion Turbine@7 Tag:@9 FT-2204",
        "",
        // The heading in Arial 10 pt runs past its column: one blank, and the next one follows it.
        "ROTOR@3 MIN MEAS FLOW       MIN LIN FLOW@8 MAX FLOW@10       MAX DELTA P",
        "ZAVO #@3 std cu-ft / min@5       std cu-ft / min@8 std cu-ft / min@10       psi",
        "G1@3 165.74@5       269.50@8 3,964.7@10       negligible",
        "G2@3 219.64@5       305.88@8 5,046.0@10       negligible",
        "G3@3 262.76@5       339.57@8 6,127.3@10       negligible",
        "G4@3 382.69@5       509.35@8 8,289.9@10       negligible",
        "G5@3 467.58@5       644.10@8 10,452.@10       negligible",
        "G6@3 745.16@5       745.16@8 12,615.@10       negligible",
        "",
        // The order code's line ends the first page.
        "Order code:@2 RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T\f",
        "Page 2",
        "Calibration Page",
        "",
        "Order Data",
        "",
        "Customer:@2 Northfield Compressor Works@7 Work Order #:@9 260315",
        "Contact:@2 Dana Whitcomb@7 Purch. Ord.:@9 NCW-4471",
        "Tag:@2 FT-2204@7 Entry By:@9 LO",
        "",
        "Application Notes",
        "",
        "DAS or LWS Calibration",
        "Standard insertion is to Centerline.",
        "",
        "Rotor Data",
        "",
        "Comments:@2 Wind tunnel run 5 points",
        "Rotor Model:@2 150-020-U-DEV@7 Serial #:@9 RQS7-10452",
        "Cal. Number:@2 WT-26-0118",
        "",
        "@1 Freq (Hz)@3 Vel (ft/sec)@8 Freq (Hz)@10 Vel (ft/sec)",
        "1@1       0.0@3       0.00@7 5@8       92.0@10       6.00",
        "2@1       0.0@3       0.00@7 6@8       185.3@10       12.00",
        "3@1       0.0@3       0.00@7 7@8       279.1@10       18.00",
        "4@1       45.5@3       3.00@7 8@8       372.6@10       24.00",
        "",
        "Cal. const. Kf (Mean lin-lnp):       15.520 pulses per foot",
        "System K Factor (Ks):@3       13.998 pulses per std cu-ft",
        "Obscuration Factor (Fo):       0.96981",
        "Profile Factor (Fp):@3       0.73900",
        "Probe Insertion Depth:@3       1.5163 in      1/4 ID - position",
        "Max Rotor Velocity:@3       29.034 feet / sec",
        "",
        "Electronics Scaling",
        "",
        "Electronics Model:@3       PAQ",
        "Max Scaling Freq (hz):@3       448.46",
        "PAQ Switch Setting:@3       00 448",
        "Full Scale Setting:@3       1,500.0 std cu-ft / min",
        "Scaling based on:@3       114.70 psiA and 70.000 degrees F",
    };
    expected[1] = "Date Printed:@?865 " + EntryDate::today().text() + "   ";
    const std::vector<std::string> lines = built();
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines.size(), expected.size());

    // The date is right-aligned on the full line; the first line is the empty one before it.
    EXPECT_EQ(report.tab_array()[16], 99999);
    EXPECT_EQ(report.tab_array()[17], 0);
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(report.tab_array()[static_cast<std::size_t>(i)], 48 * i) << i;  // half an inch at 96 dpi
}

TEST_P(KorvandeReportTest, FontsAlignmentAndHeaderWordEnds)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    report.build_report();
    const platform::RichText& doc = edit->document();
    const std::string text = edit->text();
    const auto position = [&](const std::string& what) {
        // Document positions count a line end as one character.
        const std::size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        int breaks = 0;
        for (std::size_t i = 0; i < at; ++i)
            breaks += text[i] == '\n' ? 1 : 0;
        return static_cast<int>(at) - breaks;
    };
    const int zavo = position("ZAVO\r\n");
    const int razizovore = position("RAZIZOVORE");
    EXPECT_EQ(report.zavo_word_end(), zavo + 4);
    EXPECT_EQ(report.flowmeters_word_end(), razizovore + 10);

    const struct {
        std::string text;
        int twips;
        int alignment;
    } cases[] = {
        {"Date Printed:", 200, platform::PFA_RIGHT},
        {"ZAVO\r\n", 520, platform::PFA_LEFT},
        {"RAZIZOVORE", 320, platform::PFA_LEFT},
        {"KORVANDE Version", 200, platform::PFA_LEFT},
        {"Customer Information", 320, platform::PFA_CENTER},
        {"Customer:", 200, platform::PFA_LEFT},
        {"Order code:", 200, platform::PFA_LEFT},
        {"Page 2", 200, platform::PFA_LEFT},
        {"Calibration Page", 320, platform::PFA_LEFT},
        {"Order Data", 320, platform::PFA_CENTER},
        {"Scaling based on:", 200, platform::PFA_LEFT},
    };
    for (const auto& c : cases) {
        const int at = position(c.text);
        const platform::CharFormat format = doc.char_format_at(at);
        EXPECT_EQ(format.face, "Arial") << c.text;
        EXPECT_EQ(format.height, c.twips) << c.text;
        EXPECT_EQ(format.charset, 0) << c.text;
        EXPECT_FALSE(format.bold) << c.text;
        EXPECT_EQ(doc.paragraph(doc.paragraph_of(at)).format.alignment, c.alignment) << c.text;
    }
    // The blank line after a section title is centred and in the normal font.
    const int after_title = position("Customer Information") + 21;
    EXPECT_EQ(doc.paragraph(doc.paragraph_of(after_title)).format.alignment, platform::PFA_CENTER);
    EXPECT_EQ(doc.paragraph(doc.paragraph_of(after_title)).start, doc.paragraph(doc.paragraph_of(after_title)).end);
}

TEST_P(KorvandeReportTest, OnlyTheInHouseEditionWithARotorCalibrationShowsOrderLinesAndTheCalibrationPage)
{
    const struct {
        int identifier;
        const char* meter;
        bool shown;
    } cases[] = {
        {Package::standard_identifier, "Insertion Turbine", false},
        {Package::international_identifier, "Insertion Turbine", false},
        {Package::unknown_identifier, "Insertion Turbine", false},
        {Package::in_house_identifier, "Insertion Vortex", false},
        {Package::in_house_identifier, "Insertion Turbine", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.identifier) + " " + c.meter);
        use_edition(std::make_unique<InHousePackage>(), c.identifier);
        ASSERT_TRUE(open("air.siz", with_line(air_turbine_file(), std::string("METER   ,") + c.meter)));
        calculate_all(results);
        const std::vector<std::string> lines = built();
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines[6], c.shown ? "1200 Industrial Parkway@7 Work Order #:@9 260315" : "1200 Industrial Parkway");
        EXPECT_EQ(lines[8].find("Entry By:") != std::string::npos, c.shown);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Page 2"), c.shown ? 1 : 0);
        // The text ends with its last line, no empty one after it.
        EXPECT_EQ(lines.back().rfind(c.shown ? "Scaling based on:" : "Order code:", 0), 0u) << lines.back();
    }
}

TEST_P(KorvandeReportTest, EveryTechnologyShowsItsTypeGridFootnoteAndOrderCodeInColumns)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    const std::vector<std::string> water = {
        "CUSTNAME,Harbor Water",
        "FLUID   ,Water",
        "PIPESTD ,Actual",
        "PIPEID  ,102.3",
        "PIPEUNIT,millimeters",
        "PMIN    ,2",
        "PNOM    ,3",
        "PMAX    ,4",
        "PUNITS  ,bar",
        "PUNITSGA,gage",
        "TMIN    ,10",
        "TNOM    ,20",
        "TMAX    ,30",
        "TUNITS  ,C",
        "FMIN    ,5000",
        "FNOM    ,20000",
        "FMAX    ,40000",
        "FUNITS  ,kg",
        "FTIME   ,hr",
        "TAG     ,FT-1",
    };
    int grids_shown = 0;
    int footnotes_shown = 0;
    for (const char* meter :
        {"In-Line Vortex", "Insertion Vortex", "In-Line Turbine", "Insertion Turbine", "Positive Displacement Piston",
            "Positive Displacement Helix", "In-Line Magnetic", "Single Tube Mass Meter", "Service Conditions Only"}) {
        SCOPED_TRACE(meter);
        ASSERT_TRUE(open("water.siz", with_line(water, std::string("METER   ,") + meter)));
        calculate_all(results);
        const std::vector<std::string> lines = built();
        ZavoOrder& order = results.order();
        const auto meter_line
            = std::find(lines.begin(), lines.end(), std::string("Meter type:@2 ") + meter + "@7 Tag:@9 FT-1");
        ASSERT_NE(meter_line, lines.end());
        auto line = meter_line + 1;
        if (order.model_display_permitted()) {
            EXPECT_EQ(*line++, "");
            grids_shown += order.grid_row_count() > 0 ? 1 : 0;
            // Each cell at its column's stop (and a gap), unless the text before it, in Arial
            // 10 pt, reaches within 4 pixels of that stop: then after one blank (and the gap).
            static const int column_stops[] = {0, 3, 5, 8, 10};
            static const char* const gaps[] = {"", "", "      ", "", "      "};
            const platform::ScaledFont arial = platform::FontMetrics::shared().font("Arial", false, false, 200, 96);
            for (int row = 1; row <= order.grid_row_count(); ++row, ++line) {
                std::string expected;
                long long x_64 = 0;
                for (int column = 1; column <= order.grid_column_count(); ++column) {
                    std::string cell = gaps[column - 1] + order.grid_text(row, column);
                    if (column > 1) {
                        const int stop = column_stops[column - 1];
                        const int stop_x = report.tab_array()[static_cast<std::size_t>(stop)];
                        if ((x_64 + 32) / 64 + 4 >= stop_x) {
                            cell = " " + cell;
                        } else {
                            expected += "@" + std::to_string(stop) + " ";
                            x_64 = stop_x * 64LL;
                        }
                    }
                    expected += cell;
                    x_64 += arial.width_64(cell);
                }
                ASSERT_NE(line, lines.end());
                EXPECT_EQ(*line, expected);
            }
            if (order.has_footnote()) {
                EXPECT_EQ(*line++, order.footnote_text());
                ++footnotes_shown;
            }
        }
        EXPECT_EQ(*line++, "");
        EXPECT_EQ(*line, "Order code:@2 " + order.order_code());
        EXPECT_EQ(lines.back(), *line) << "the last line";
    }
    EXPECT_GE(grids_shown, 5);
    EXPECT_GE(footnotes_shown, 2);
}

// The application notes of the calibration page follow the calibrated pipe's diameter, the rotor
// position and the profile-factor flag.
TEST_P(KorvandeReportTest, CalibrationNotesFollowDiameterPositionAndProfileFlag)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    const char* const centerline = "Standard insertion is to Centerline.";
    const char* const quarter = "Standard insertion is to ID/4.";
    const char* const no_auto = "FP = 1 - NO AUTO CALCULATION.";
    const char* const critical_1 = "No CEESI or ALDEN corrections.";
    const char* const critical_2 = "Insertion depth calculated via Schlichting.";
    const struct {
        const char* diameter;
        const char* position;
        const char* profile_flag;
        std::vector<std::string> notes;
    } cases[] = {
        {"10.484", "1/4 ID", "True", {centerline}},
        {"10.485", "Centerline", "True", {quarter}},
        {"10.485", "1/4 ID", "True", {}},
        {"6.065", "Centerline", "False", {no_auto}},
        {"8.0", "Critical (SCHLICHTING)", "True", {centerline, critical_1, critical_2}},
        {"12.0", "Critical (SCHLICHTING)", "False", {quarter, no_auto, critical_1, critical_2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.position + " " + c.profile_flag);
        std::vector<std::string> file = with_line(air_turbine_file(), "PIPESTD ,Actual");
        file = with_line(file, std::string("PIPEID  ,") + c.diameter);
        file = with_line(file, std::string("ROTORPOS,") + c.position);
        file = with_line(file, std::string("PFCALC  ,") + c.profile_flag);
        ASSERT_TRUE(open("air.siz", file));
        calculate_all(results);
        const std::vector<std::string> lines = built();
        const auto first = std::find(lines.begin(), lines.end(), "DAS or LWS Calibration");
        ASSERT_NE(first, lines.end());
        const auto end = std::find(first, lines.end(), "");
        EXPECT_EQ(std::vector<std::string>(first + 1, end), c.notes);
    }
}

// Metric flow units: the conditions in the entered units, and the maximum rotor velocity, which
// is converted to metres per second, labelled so (not in feet per second).
TEST_P(KorvandeReportTest, MetricCalibrationLabelsTheRotorVelocityInMetresPerSecond)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    std::vector<std::string> file = with_line(air_turbine_file(), "FUNITS  ,kg");
    file = with_line(file, "FTIME   ,hr");
    file = with_line(file, "FMIN    ,500");
    file = with_line(file, "FNOM    ,1500");
    file = with_line(file, "FMAX    ,2500");
    ASSERT_TRUE(open("air.siz", file));
    calculate_all(results);
    const std::vector<std::string> lines = built();
    const auto row = [&](const std::string& label) {
        const auto it
            = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
        return it == lines.end() ? std::string() : *it;
    };
    EXPECT_EQ(row("Flow Rate"), "Flow Rate@3 500.00@5       1,500.0@8 2,500.0@10       kg / hr");
    const RotorCalibration& rc = *results.rotor_calibration();
    EXPECT_EQ(row("Max Rotor Velocity:"),
        "Max Rotor Velocity:@3       " + rc.maximum_rotor_velocity_text() + " meters / sec");
}

// Without a fluid the report still comes out whole: the density and viscosity rows keep their
// labels and columns, every value that is not set is empty, and nothing in the sizing changes.
TEST_P(KorvandeReportTest, AnInsufficientSizingStillGivesTheWholeReport)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    ASSERT_TRUE(open("empty.siz", {"CUSTNAME,Nobody Yet"}));
    SizingModifiedFlag::clear();
    const std::vector<std::string> lines = built();
    EXPECT_FALSE(SizingModifiedFlag::is_raised());
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(at("Customer:@2 Nobody Yet@7 Contact:@9 "));
    EXPECT_TRUE(at("Address:@2 @7 Phone:@9 ") || at("Address:@7 Phone:@9 "));
    EXPECT_EQ(lines.back(), "Order code:@2 ");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Page 2"), 0);
    // The same report again: building changes nothing it reads.
    EXPECT_EQ(built(), lines);
}

// After the program's start-up read of its template, a sizing opened or begun reports only itself,
// whichever sizing was reported before it.
TEST_P(KorvandeReportTest, ANewSizingReportsNothingOfTheSizingBefore)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    directory.write("default.siz", test_support::read_bytes(std::string(KORVANDE_SOURCE_DIR) + "/data/default.siz"));
    file->load_from_default();
    const std::vector<std::string> new_first = built();
    const std::vector<std::string> later = {"CUSTNAME,Nobody Yet"};
    ASSERT_TRUE(open("later.siz", later));
    const std::vector<std::string> opened_first = built();

    for (const char* meter : {"Service Conditions Only", "In-Line Vortex"}) {
        SCOPED_TRACE(meter);
        const std::vector<std::string> before = with_line(air_turbine_file(), std::string("METER   ,") + meter);
        ASSERT_TRUE(open("air.siz", before));
        ASSERT_NE(built(), opened_first);
        ASSERT_TRUE(open("later.siz", later));
        EXPECT_EQ(built(), opened_first);

        ASSERT_TRUE(open("air.siz", before));
        (void)built();
        file->load_from_default();
        EXPECT_EQ(built(), new_first);
    }
}

// The layout operations on an empty control, with the 48-pixel tab stops of 96 dpi.
TEST_P(KorvandeReportTest, TabToAndNewPageFollowTheMeasuredStops)
{
    edit->set_text("");
    report.append_text("before");
    report.measure_tab_stops();
    EXPECT_EQ(edit->text(), "before");
    EXPECT_EQ(report.caret_position(), 6);

    const auto appended_by_tab_to = [&](int stop) {
        const int before = edit->length();
        report.tab_to(stop);
        return edit->document().text_range(before, edit->length());
    };
    const auto write = [&](const std::string& text, int points, const std::string& more) {
        edit->set_text(text);
        edit->select(edit->length(), edit->length());
        platform::CharFormatChange change;
        change.height = points * 20;
        edit->set_selection_char_format(change);
        edit->replace_selection(more);
        return edit->position_from_char(edit->length()).x;
    };
    // Blanks of two sizes ending 3 pixels before stop 5: too close to it for a tab to show.
    bool found = false;
    for (int points = 8; points <= 26 && !found; ++points) {
        for (int a = 0; a < 80 && !found; ++a) {
            for (int b = 1; b < 8 && !found; ++b)
                found = write(std::string(static_cast<std::size_t>(a), ' '), points,
                            std::string(static_cast<std::size_t>(b), ' '))
                    == report.tab_array()[5] - 3;
        }
    }
    ASSERT_TRUE(found);
    // A blank first, then tabs to stop 7: two when the blank passes stop 5, three when it ends a
    // fraction of a pixel short of it and the first tab goes to stop 5.
    const std::string to_seven = appended_by_tab_to(7);
    EXPECT_TRUE(to_seven == " \t\t" || to_seven == " \t\t\t") << to_seven.size();
    EXPECT_EQ(edit->position_from_char(edit->length()).x, report.tab_array()[7]);
    write("", 10, "x");
    EXPECT_EQ(appended_by_tab_to(6), "\t\t\t\t\t\t");
    write("", 10, std::string(200, 'W'));
    EXPECT_EQ(appended_by_tab_to(3), " ");

    // A page break, however many lines come before it: what follows starts the next page.
    for (const std::string& before : {std::string("one line"), std::string(59, '\n')}) {
        edit->set_text(before);
        edit->select(edit->length(), edit->length());
        report.new_page();
        EXPECT_EQ(edit->document().text_range(edit->length() - 1, edit->length()), "\f");
        EXPECT_EQ(edit->length(), static_cast<int>(before.size()) + 1);
        const int line = edit->line_from_char(edit->length() - 1);
        report.append_text("next");
        EXPECT_EQ(edit->line_from_char(edit->length()), line + 1);
    }
}

// Long customer values, 80 characters each: the name and the address lines with blanks, the
// e-mail address without one.
const std::string long_name = "Vandenberghe-Castellanos Industrial Compressor and Pneumatic Systems Holding Co.";
const std::string long_street = "Unit 17 North Wing Vandenberghe Industrial Estate off the Old Harbour Ring Roads";
const std::string long_building = "Building 4 Loading Dock C Attention Receiving Supervisor for Compressed Air Part";
const std::string long_email = "m.vandenberghe-castellanos.purchasing-departments@northfield-compressors.example";

std::vector<std::string> with_long_customer_values(std::vector<std::string> lines)
{
    for (const std::string& line :
        {"CUSTNAME," + long_name, "ADDRESS1," + long_street, "ADDRESS2," + long_building, "EMAIL   ," + long_email})
        lines = with_line(lines, line);
    return lines;
}

// A value longer than its column goes on under its own column, line after line, cut after its
// last blank that fits (inside a word only where a word is longer than the column: after a hyphen
// or before an "@" where one fits), and the labels keep their places: the right label on the
// row's first line at its stop, the next row's label at the left margin on a line of its own. A
// left value's lines all end before the right column. Every line of the text is one line of the
// layout: the control wraps nothing, so the lines stay the same in print and in a word processor.
// The producer's address lines follow one another whatever the file's name and the purchase
// order take beside them.
TEST_P(KorvandeReportTest, ALongValueGoesOnUnderItsOwnColumnAndTheLabelsKeepTheirPlaces)
{
    for (const std::string& value : {long_name, long_street, long_building, long_email})
        ASSERT_EQ(value.size(), 80u) << value;
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    // The header's values too: the file name and the purchase order.
    const std::string long_file_name
        = "Northfield_Compressor_Works_Plant_Air_Header_After_The_Dryer_Insertion_Turbine_Sizing_Revision_12.siz";
    const std::string long_order
        = "PO-2026-4471 Plant air header retrofit, phase two, compressor room B, instrumentation and metering";
    ASSERT_TRUE(
        open(long_file_name, with_line(with_long_customer_values(air_turbine_file()), "PONUM   ," + long_order)));
    calculate_all(results);
    report.build_report();
    const platform::RichText& doc = edit->document();
    std::string text;  // a line end is one position, as in the document
    for (int i = 0; i < doc.length(); ++i)
        text += doc.char_at(i);
    const int left = edit->formatting_rect().left;
    const auto stop_x = [&](int stop) { return report.tab_array()[static_cast<std::size_t>(stop)]; };
    for (int p = 0; p < doc.paragraph_count(); ++p) {
        const platform::RichText::Paragraph paragraph = doc.paragraph(p);
        EXPECT_EQ(edit->line_from_char(paragraph.end), edit->line_from_char(paragraph.start))
            << "wrapped: " << doc.text_range(paragraph.start, paragraph.end);
    }

    // A left value stops where a tab still reaches the right column's stop.
    const int before_center = stop_x(report.center_tab()) - 5;
    const int right_edge = edit->formatting_rect().right;
    enum Cut { words, anywhere, after_hyphen_or_before_at };
    const struct {
        const std::string& value;
        int stop;  // its column's
        int right_x;  // what its lines may reach
        const char* right_label;  // on its first line, if any
        const char* next_label;  // at the margin on the line after its last
        Cut cut;
        bool beside_address = false;  // its lines after the first beside the producer's
    } cases[] = {
        {long_file_name, report.contact_name_tab(), right_edge, nullptr, nullptr, anywhere, true},
        {long_order, report.contact_name_tab(), right_edge, nullptr, nullptr, words, true},
        {long_name, report.customer_name_tab(), before_center, "Contact:", "Address:", words},
        {long_street, report.customer_name_tab(), before_center, "Phone:", nullptr, words},
        {long_building, report.customer_name_tab(), before_center, "Fax:", nullptr, words},
        {long_email, report.contact_name_tab(), right_edge, nullptr, nullptr, after_hyphen_or_before_at},
        // The calibration page's order data: the name beside "Work Order #:".
        {long_name, report.customer_name_tab(), before_center, "Work Order #:", "Contact:", words},
    };
    std::size_t from = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value's lines: the first starts where the value does, each next one at the value's
        // next character (blanks where it was cut left out).
        std::vector<std::pair<int, int>> lines;  // positions: start, end
        std::vector<std::size_t> cut_at;  // where in the value each line ends
        std::size_t at = 0;
        while (at < c.value.size()) {
            const std::size_t found = text.find(
                c.value.substr(at, 10), lines.empty() ? from : static_cast<std::size_t>(lines.back().second));
            ASSERT_NE(found, std::string::npos);
            std::size_t n = 0;
            while (at + n < c.value.size() && found + n < text.size() && text[found + n] == c.value[at + n])
                ++n;
            ASSERT_GT(n, 0u);
            lines.emplace_back(static_cast<int>(found), static_cast<int>(found + n));
            at += n;
            cut_at.push_back(at);
            while (at < c.value.size() && c.value[at] == ' ')
                ++at;
        }
        from = static_cast<std::size_t>(lines.back().second);
        EXPECT_GE(lines.size(), 2u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto [start, end] = lines[i];
            const platform::Point at_start = edit->position_from_char(start);
            EXPECT_EQ(at_start.x, stop_x(c.stop)) << "line " << i;
            EXPECT_LE(edit->position_from_char(end).x, c.right_x) << "line " << i;
            if (i > 0) {
                EXPECT_EQ(edit->line_from_char(start), edit->line_from_char(lines[i - 1].first) + 1) << "line " << i;
                // Only tabs, and a line of the other column, before it on its line.
                const int line_start = doc.paragraph(doc.paragraph_of(start)).start;
                if (!c.beside_address) {
                    EXPECT_EQ(text.substr(static_cast<std::size_t>(line_start), 1), "\t") << "line " << i;
                }
            }
            if (c.cut == words && i + 1 < lines.size()) {
                EXPECT_EQ(c.value[cut_at[i]], ' ') << "cut inside a word, line " << i;
            }
            if (c.cut == after_hyphen_or_before_at && i + 1 < lines.size()) {
                EXPECT_TRUE(c.value[cut_at[i] - 1] == '-' || c.value[cut_at[i]] == '@')
                    << "cut at " << c.value.substr(cut_at[i] - 1, 2) << ", line " << i;
            }
        }
        if (c.right_label != nullptr) {
            const int line_end = doc.paragraph(doc.paragraph_of(lines.front().first)).end;
            const std::size_t label = text.find(c.right_label, static_cast<std::size_t>(lines.front().second));
            ASSERT_LT(label, static_cast<std::size_t>(line_end)) << "on the first line";
            EXPECT_EQ(edit->position_from_char(static_cast<int>(label)).x, stop_x(report.center_tab()));
        }
        if (c.next_label != nullptr) {
            const int next = doc.paragraph(doc.paragraph_of(lines.back().first)).end + 1;
            EXPECT_EQ(doc.text_range(next, next + static_cast<int>(std::strlen(c.next_label))), c.next_label);
            EXPECT_EQ(edit->line_from_char(next), edit->line_from_char(lines.back().first) + 1);
            EXPECT_EQ(edit->position_from_char(next).x, left);
        }
    }

    // The producer's lines stand one under the other at the margin, from the line after the
    // version's.
    const std::size_t version_line = text.find(KorvandeVersion::version_text());
    ASSERT_NE(version_line, std::string::npos);
    int line = doc.paragraph_of(static_cast<int>(version_line));
    const InHousePackage producer;
    for (const std::string& producer_line : {producer.company_name(), producer.street_line(), producer.city_line(),
             producer.phone_fax_line(), producer.web_line()}) {
        ++line;
        const platform::RichText::Paragraph paragraph = doc.paragraph(line);
        EXPECT_EQ(
            doc.text_range(paragraph.start, paragraph.start + static_cast<int>(producer_line.size())), producer_line)
            << "line " << line;
    }

    // The header's labels stand whole at their stop, on the line of their value's first line.
    for (const char* label : {"File:", "Purch. Ord.:"}) {
        const std::size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        EXPECT_EQ(edit->position_from_char(static_cast<int>(at)).x, stop_x(report.center_tab())) << label;
        const int end = doc.paragraph(doc.paragraph_of(static_cast<int>(at))).end;
        const std::string value = label[0] == 'F' ? long_file_name : long_order;
        EXPECT_NE(text.substr(at, static_cast<std::size_t>(end) - at).find(value.substr(0, 10)), std::string::npos)
            << label;
    }
}

// A control character in a value prints as a blank: a form feed breaks no page, a tab reaches no
// stop, a line end starts no line; in the text, and so in the print and the RTF alike.
TEST_P(KorvandeReportTest, ControlCharactersInAValuePrintAsBlanks)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    const std::string controls = std::string("\f\t\r\n\x01\x1f\x7f", 7);
    results.customer().customer_name().set_text("Nord" + controls + "Werk");
    results.customer().contact_name().set_text("Dana\tWhitcomb");
    const std::vector<std::string> lines = built();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Customer:@2 Nord       Werk@7 Contact:@9 Dana Whitcomb"), lines.end());
    const std::string text = edit->text();
    EXPECT_EQ(text.find('\f'), std::string::npos) << "no page break in a report without a calibration page";
    EXPECT_EQ(edit->rtf().find("\\page"), std::string::npos);
    EXPECT_EQ(text.find('\x7f'), std::string::npos);
}

// A word longer than its column is cut after its last hyphen, or before its last "@", that fits
// in the line, or at a soft hyphen, written there as a hyphen; without one, where it stops
// fitting. A word that fits goes to the next line whole. Soft hyphens where it is not cut stay.
TEST_P(KorvandeReportTest, AWordLongerThanItsColumnIsCutAfterAHyphenOrBeforeAnAt)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    report.build_report();
    const int stop = report.customer_name_tab();
    const int right = report.tab_array()[static_cast<std::size_t>(report.center_tab())] - 5;
    const std::string w10(10, 'W');  // fits in the column
    const std::string w40(40, 'W');  // does not
    const struct {
        std::string value;
        std::vector<std::string> expected;  // empty: cut inside the first run of Ws
    } cases[] = {
        {"Nordrhein-Westfalen-" + w10, {"Nordrhein-Westfalen-", w10}},
        {"Nordrhein.Westfalen@" + w10, {"Nordrhein.Westfalen", "@" + w10}},
        {"Nord-Westfalen.Werk@" + w10, {"Nord-Westfalen.Werk", "@" + w10}},
        {"Nordrhein\xADWestfalen\xAD" + w10, {"Nordrhein\xADWestfalen-", w10}},
        {"QT\xAD"
         "AX\xAD"
         "GZ",
            {"QT\xAD"
             "AX\xAD"
             "GZ"}},
        // Where no hyphen or "@" is within the line, or only one that would leave it alone.
        {w40 + "-x", {}},
        {"-" + w40, {}},
        {"@" + w40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<std::string> lines = report.column_lines(c.value, stop, right);
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        if (c.value.find(platform::RichText::soft_hyphen_char) == std::string::npos) {
            EXPECT_EQ(joined, c.value);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(lines, c.expected);
        } else {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_GT(lines[0].size(), 10u);
            EXPECT_EQ(lines[0].find_first_not_of("-@W", 1), std::string::npos) << lines[0];
        }
    }
}

// In print a heading stays with what it heads: the section titles with their empty line, and the
// column headings of the conditions, the model grid and the calibration points, keep with the
// next line; no other line does.
TEST_P(KorvandeReportTest, HeadingsKeepWithTheFirstRowTheyHead)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    const std::vector<std::string> lines = built();
    const platform::RichText& doc = edit->document();
    std::vector<std::string> kept;
    for (int p = 0; p < doc.paragraph_count(); ++p) {
        if (doc.paragraph(p).format.keep_with_next)
            kept.push_back(lines[static_cast<std::size_t>(p)]);
    }
    const std::string grid_headings = *(std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Meter type:", 0) == 0;
    }) + 2);
    EXPECT_NE(grid_headings.find("@"), std::string::npos) << grid_headings;
    const std::vector<std::string> titles = {"Customer Information", "Sales Rep Information", "Application Information",
        "Meter Information", "Order Data", "Application Notes", "Rotor Data", "Electronics Scaling"};
    std::vector<std::string> expected;
    for (const std::string& title : titles) {
        expected.push_back(title);
        expected.emplace_back();
        if (title == "Application Information")
            expected.push_back("@3 Minimum@5       Nominal@8 Maximum@10       Units");
        if (title == "Meter Information") {
            expected.push_back(grid_headings);
            // The units under the headings.
            expected.push_back(*(std::find(lines.begin(), lines.end(), grid_headings) + 1));
        }
        if (title == "Rotor Data")
            expected.push_back("@1 Freq (Hz)@3 Vel (ft/sec)@8 Freq (Hz)@10 Vel (ft/sec)");
    }
    EXPECT_EQ(kept, expected);
}

// A report value as long as a pasted page is cut into its column's lines as a short one is: the
// lines of a value of 100,000 characters in words, and of one word of 100,000 characters, each
// fill their column as far as their next word, or character, would not fit.
TEST_P(KorvandeReportTest, AValueOfAHundredThousandCharactersIsCutLikeAShortOne)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    report.build_report();
    std::string words;
    for (int i = 0; words.size() < 100000; ++i)
        words += (i % 7 == 0 ? "Northfield " : i % 3 == 0 ? "Compressor-Works " : "air ");
    words.resize(100000);
    const std::string one_word(100000, 'W');
    const int stop = report.customer_name_tab();
    const int right = report.tab_array()[static_cast<std::size_t>(report.center_tab())] - 5;
    for (const std::string* value : {static_cast<const std::string*>(&words), &one_word}) {
        const int length_before = edit->length();
        const std::vector<std::string> lines = report.column_lines(*value, stop, right);
        EXPECT_EQ(edit->length(), length_before);
        ASSERT_GT(lines.size(), 1000u);
        // Measured as the report writes them: each line alone after the tab to the column.
        const auto measured_x = [&](const std::string& line) {
            edit->select(edit->length(), edit->length());
            const int start = edit->length();
            report.new_line();
            report.tab_to(stop);
            report.append_text(line);
            const int x = report.caret_x();
            edit->select(start, edit->length());
            edit->replace_selection("");
            return x;
        };
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            joined += (i > 0 && value == &words ? " " : "") + lines[i];
            if (i % 97 != 0 || i + 1 == lines.size())
                continue;  // a sample of the lines: each measured one lays out a line
            SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
            EXPECT_LE(measured_x(lines[i]), right);
            const std::string& next = lines[i + 1];
            const std::string longer
                = value == &words ? lines[i] + " " + next.substr(0, next.find(' ')) : lines[i] + next.substr(0, 1);
            EXPECT_GT(measured_x(longer), right);
        }
        EXPECT_EQ(joined, *value);
    }
}

// An order code that has not been checked prints as it is, trailing blanks included; a checked one
// without them and with "   (Checked)".
TEST_P(KorvandeReportTest, ACheckedOrderCodeIsMarkedAndTrimmed)
{
    use_edition(std::make_unique<InHousePackage>(), Package::standard_identifier);
    ASSERT_TRUE(open("air.siz", air_turbine_file()));
    calculate_all(results);
    MeterType& meter_type = *results.order().meter_type();
    const std::string code = results.order().order_code();
    const auto order_line = [&] {
        const std::vector<std::string> lines = built();
        return *std::find_if(
            lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Order code:", 0) == 0; });
    };
    EXPECT_EQ(order_line(), "Order code:@2 " + code);
    meter_type.check_order_code();
    ASSERT_TRUE(results.order().has_been_checked());
    EXPECT_EQ(order_line(), "Order code:@2 " + code.substr(0, code.find_last_not_of(' ') + 1) + "   (Checked)");
}

// Before the order code's categories exist no rotor is selected: the model number is empty. (An
// order list that selects nothing waits for the categories' first build.)
TEST_P(KorvandeReportTest, NoSelectedRotorGivesAnEmptyModelNumber)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    ASSERT_TRUE(open("air.siz", with_line(air_turbine_file(), "ORDLIST ,{0 0 0 0 0 0 0 0 0 0 0}")));
    results.sizing_specification()->calculate();
    const std::vector<std::string> lines = built();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Rotor Model:@7 Serial #:@9 RQS7-10452"), lines.end());
}

// Values as the boxes keep them, with more digits than the boxes and the file's usual forms show,
// and values that those forms would round to zero.
struct TypedSizing {
    const char* name;
    void (*enter)(KorvandeResults&);
    // Lines of the saved file: the numbers as they were typed.
    std::vector<std::string> lines;
};

const TypedSizing typed_sizings[] = {
    {"natural gas, bar gage, C, kg per day, in-line turbine",
        [](KorvandeResults& r) {
            r.fluid_factory().fluid_type().select_by_text_and_notify("Natural Gas");
            r.pressure().set_unit_from_abbreviation("bar");
            r.pressure().set_gage_reference("gage");
            r.pressure().set_minimum(219.27);
            r.pressure().set_value(325.332);
            r.pressure().set_maximum(484.0);
            r.temperature().set_unit_from_abbreviation("C");
            r.temperature().set_minimum(168.668);
            r.flow_rate().set_unit_from_abbreviation("kg");
            r.flow_rate().set_denominator_from_abbreviation("day");
            r.flow_rate().set_minimum(3036.83);
            r.flow_rate().set_value(4180.65);
            r.flow_rate().set_maximum(4641.863);
            r.order().select_meter_type("In-Line Turbine");
        },
        {"PMIN    ,219.27", "PNOM    ,325.332", "PMAX    ,484.0", "TMIN    ,168.668", "FMAX    ,4641.863"}},
    {"other liquid, tiny viscosity, SG of seven digits, actual pipe in inches, in-line magnetic",
        [](KorvandeResults& r) {
            r.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
            r.fluid()->set_fluid_name("Solvent");
            r.fluid()->set_specific_gravity(0.8765432);
            r.fluid()->viscosity().set_minimum(0.00004);
            r.fluid()->viscosity().set_value(0.123456);
            r.fluid()->viscosity().set_maximum(2.345678);
            r.pipe().set_nominal_size_by_text("Actual");
            r.pipe().set_inside_diameter(2.067543, "inches");
            r.pressure().set_gage_reference("abs");
            r.pressure().set_minimum(14.69595);
            r.pressure().set_maximum(150.0444);
            r.temperature().set_minimum(70.05);
            r.temperature().set_maximum(0.04);
            r.flow_rate().set_unit_from_abbreviation("US gal");
            r.flow_rate().set_denominator_from_abbreviation("min");
            r.flow_rate().set_minimum(0.000012345678);
            r.flow_rate().set_maximum(123.456789);
            r.order().select_meter_type("In-Line Magnetic");
        },
        {"SG      ,0.8765432", "VISCMIN ,0.00004", "PIPEID  ,2.067543", "TMAX    ,0.04", "FMIN    ,0.000012345678"}},
    {"air, kPa, K, normal cubic metres, insertion turbine with typed calibration points",
        [](KorvandeResults& r) {
            r.fluid_factory().fluid_type().select_by_text_and_notify("Air");
            r.pipe().set_nominal_size_by_text("6 in. Sched 40");
            r.pressure().set_unit_from_abbreviation("kPa");
            r.pressure().set_gage_reference("abs");
            r.pressure().set_minimum(501.3256);
            r.pressure().set_maximum(688.8888);
            r.temperature().set_unit_from_abbreviation("K");
            r.temperature().set_minimum(288.1549);
            r.temperature().set_maximum(300.15);
            r.flow_rate().set_unit_from_abbreviation("nor cu-m");
            r.flow_rate().set_denominator_from_abbreviation("hr");
            r.flow_rate().set_minimum(1234.5678);
            r.flow_rate().set_maximum(9876.54321);
            r.order().select_meter_type("Insertion Turbine");
            RotorCalibration& c = *r.rotor_calibration();
            c.calibration_constant().set_value(1234.5678);
            const double points[][2] = {{12.34, 1.234}, {25.678, 2.5678}, {50.125, 5.005}, {0.04, 0.004}};
            for (int i = 0; i < 4; ++i) {
                c.calibration_point_array().point(5 + i).frequency().set_value(points[i][0]);
                c.calibration_point_array().point(5 + i).velocity().set_value(points[i][1]);
            }
        },
        {"TMIN    ,288.1549", "ROTORCAL,1234.5678", "CALIBFRQ,{0.0 0.0 0.0 0.0 0.04 12.34 25.678 50.125}",
            "CALIBVEL,{0.00 0.00 0.00 0.00 0.004 1.234 2.5678 5.005}"}},
    {"saturated steam, psi gage, pounds per hour, in-line vortex",
        [](KorvandeResults& r) {
            r.fluid_factory().fluid_type().select_by_text_and_notify("Saturated Steam");
            r.pipe().set_nominal_size_by_text("3 in. Sched 80");
            r.pressure().set_minimum(150.05);
            r.pressure().set_value(175.555);
            r.pressure().set_maximum(200.0049);
            r.flow_rate().set_unit_from_abbreviation("pounds");
            r.flow_rate().set_denominator_from_abbreviation("hr");
            r.flow_rate().set_minimum(1234.567);
            r.flow_rate().set_maximum(8765.4321);
            r.order().select_meter_type("In-Line Vortex");
        },
        {"PMIN    ,150.05", "PMAX    ,200.0049", "FMAX    ,8765.4321"}},
};

// Every number the file stores, each in the digits that give back exactly that double.
std::string stored_numbers(KorvandeResults& r)
{
    std::string s;
    const auto add = [&s](double v) {
        char buffer[64];
        s.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr) += ' ';
    };
    for (const TripleMeasure* triple : {static_cast<const TripleMeasure*>(&r.pressure()),
             static_cast<const TripleMeasure*>(&r.temperature()), static_cast<const TripleMeasure*>(&r.flow_rate()),
             static_cast<const TripleMeasure*>(r.fluid() != nullptr ? &r.fluid()->viscosity() : nullptr)}) {
        if (triple != nullptr) {
            add(triple->minimum_value());
            add(triple->nominal_value());
            add(triple->maximum_value());
        }
    }
    add(r.pipe().inside_diameter_value());
    if (r.fluid() != nullptr)
        add(r.fluid()->specific_gravity());
    if (RotorCalibration* c = r.rotor_calibration()) {
        add(c->calibration_constant().value());
        for (int i = 1; i <= c->calibration_point_array().count(); ++i) {
            add(c->calibration_point_array().point(i).frequency().value());
            add(c->calibration_point_array().point(i).velocity().value());
        }
    }
    return s;
}

// Saved and opened again, a sizing reports the figures it reported before the save, every page.
TEST_P(KorvandeReportTest, AReopenedSizingReportsWhatItReportedWhenSaved)
{
    use_edition(std::make_unique<InHousePackage>(), Package::in_house_identifier);
    directory.write("default.siz", "");
    for (const TypedSizing& sizing_case : typed_sizings) {
        SCOPED_TRACE(sizing_case.name);
        file->load_from_default();
        sizing_case.enter(results);
        calculate_all(results);
        ASSERT_TRUE(file->write_file_as(directory.text(), "typed.siz"));
        const std::string bytes = test_support::read_bytes(directory.text() + "typed.siz");
        for (const std::string& line : sizing_case.lines)
            EXPECT_NE(bytes.find(line + "\r\n"), std::string::npos) << line;
        const std::vector<std::string> saved = built();
        const std::string numbers = stored_numbers(results);

        file->load_from_default();
        ASSERT_NE(built(), saved);
        ASSERT_TRUE(file->load_file(directory.text(), "typed.siz"));
        calculate_all(results);
        EXPECT_EQ(built(), saved);
        EXPECT_EQ(stored_numbers(results), numbers);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Report, KorvandeReportTest, ::testing::Values(SizingFileReader::grammar), test_support::reader_name);

}  // namespace
}  // namespace korvande
