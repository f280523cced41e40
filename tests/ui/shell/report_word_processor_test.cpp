// The saved report opened by a real word processor: LibreOffice Writer, run headless, converts the
// RTF files that the Report menu and the preview's button write into plain text, a flat
// OpenDocument file and a PDF, and the tests read back what the word processor understood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paper.h"
#include "platform/rich_text.h"
#include "support/pdf_words.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"
#include "shell_fixture.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/preview_report_window.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace fs = std::filesystem;
namespace driver = platform::headless::driver;
using platform::headless::DrawOp;
using test_pdf::attribute;
using test_pdf::PdfWord;
using test_pdf::read_pdf_words;
using test_pdf::xml_unescape;

// ---------------------------------------------------------------------------------------------
// Text helpers

std::vector<std::string> split_lines(std::string text)
{
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------------------------------------
// The word processor

// Runs LibreOffice headless with a profile and a home of its own, made fresh in the build folder.
class WordProcessor {
public:
    explicit WordProcessor(const fs::path& folder)
        : folder_(folder)
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "home");
    }

    // Converts the files into the output folder; the converted files keep the names with the
    // format's extension.
    bool convert(const std::vector<fs::path>& files, const std::string& format, const fs::path& out) const
    {
        std::string command = "HOME='" + (folder_ / "home").string()
            + "' timeout 300 soffice -env:UserInstallation=file://" + (folder_ / "profile").string()
            + " --headless --norestore --convert-to '" + format + "' --outdir '" + out.string() + "'";
        for (const fs::path& file : files)
            command += " '" + file.string() + "'";
        command += " >>'" + log().string() + "' 2>&1";
        // A first start that makes the profile can fail on a loaded machine; the second start finds
        // the profile made and converts.
        return std::system(command.c_str()) == 0 || std::system(command.c_str()) == 0;
    }

    fs::path log() const { return folder_ / "soffice.log"; }

    static bool available()
    {
        return std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0;
    }

private:
    fs::path folder_;
};

// ---------------------------------------------------------------------------------------------
// What the word processor read: paragraphs of runs with their fonts, from its flat OpenDocument.

struct ReadRun {
    std::string text;  // UTF-8
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const ReadRun&, const ReadRun&) = default;
};

std::ostream& operator<<(std::ostream& out, const ReadRun& r)
{
    return out << '"' << r.text << "\" " << r.face << ' ' << r.points << "pt" << (r.bold ? " bold" : "")
               << (r.italic ? " italic" : "") << (r.underline ? " underline" : "");
}

struct ReadParagraph {
    char alignment = 'l';  // 'l', 'c', 'r'
    std::vector<ReadRun> runs;
};

// Runs next to each other with the same character properties become one.
void append_run(std::vector<ReadRun>& runs, const ReadRun& run)
{
    if (run.text.empty())
        return;
    if (!runs.empty()) {
        ReadRun joined = runs.back();
        joined.text = run.text;
        if (joined == run) {
            runs.back().text += run.text;
            return;
        }
    }
    runs.push_back(run);
}

class FlatDocument {
public:
    explicit FlatDocument(const std::string& xml)
    {
        read_font_faces(xml);
        read_styles(xml);
        read_body(xml);
    }

    const std::vector<ReadParagraph>& paragraphs() const { return paragraphs_; }
    const std::string& error() const { return error_; }

private:
    struct Style {
        std::string parent;
        std::map<std::string, std::string> text;  // text-properties attributes
        std::string align;
    };

    void read_font_faces(const std::string& xml)
    {
        for (std::size_t at = xml.find("<style:font-face "); at != std::string::npos;
             at = xml.find("<style:font-face ", at + 1)) {
            const std::string tag = xml.substr(at, xml.find('>', at) - at);
            std::string family = attribute(tag, "svg:font-family");
            if (family.size() >= 2 && family.front() == '\'' && family.back() == '\'')
                family = family.substr(1, family.size() - 2);
            faces_[attribute(tag, "style:name")] = family;
        }
    }

    void read_styles(const std::string& xml)
    {
        static const char* const keys[]
            = {"style:font-name", "fo:font-size", "fo:font-weight", "fo:font-style", "style:text-underline-style"};
        auto read = [&](std::size_t at, const std::string& close, const std::string& name) {
            const std::string tag = xml.substr(at, xml.find('>', at) - at);
            Style style;
            style.parent = attribute(tag, "style:parent-style-name");
            const std::size_t end = tag.back() == '/' ? at : xml.find(close, at);
            const std::string body = xml.substr(at, end - at);
            const std::size_t text = body.find("<style:text-properties ");
            if (text != std::string::npos) {
                const std::string props = body.substr(text, body.find('>', text) - text);
                for (const char* key : keys) {
                    const std::string value = attribute(props, key);
                    if (!value.empty())
                        style.text[key] = value;
                }
            }
            const std::size_t para = body.find("<style:paragraph-properties ");
            if (para != std::string::npos)
                style.align = attribute(body.substr(para, body.find('>', para) - para), "fo:text-align");
            styles_[name] = style;
        };
        for (std::size_t at = xml.find("<style:style "); at != std::string::npos;
             at = xml.find("<style:style ", at + 1)) {
            const std::string tag = xml.substr(at, xml.find('>', at) - at);
            read(at, "</style:style>", attribute(tag, "style:family") + ":" + attribute(tag, "style:name"));
        }
        const std::size_t defaults = xml.find("<style:default-style style:family=\"paragraph\"");
        if (defaults != std::string::npos)
            read(defaults, "</style:default-style>", "");
    }

    // A property of a text style, else of the paragraph style and its parents, else the default.
    std::string property(
        const std::string& span_style, const std::string& paragraph_style, const std::string& key) const
    {
        if (auto it = styles_.find("text:" + span_style); it != styles_.end() && it->second.text.count(key) != 0) {
            return it->second.text.at(key);
        }
        for (std::string name = paragraph_style; !name.empty();) {
            const auto it = styles_.find("paragraph:" + name);
            if (it == styles_.end())
                break;
            if (it->second.text.count(key) != 0)
                return it->second.text.at(key);
            name = it->second.parent;
        }
        const auto it = styles_.find("");
        return it != styles_.end() && it->second.text.count(key) != 0 ? it->second.text.at(key) : "";
    }

    std::string alignment_of(const std::string& paragraph_style) const
    {
        for (std::string name = paragraph_style; !name.empty();) {
            const auto it = styles_.find("paragraph:" + name);
            if (it == styles_.end())
                break;
            if (!it->second.align.empty())
                return it->second.align;
            name = it->second.parent;
        }
        return "start";
    }

    ReadRun run_format(const std::string& span_style, const std::string& paragraph_style) const
    {
        ReadRun run;
        const std::string face = property(span_style, paragraph_style, "style:font-name");
        run.face = faces_.count(face) != 0 ? faces_.at(face) : face;
        run.points = std::atof(property(span_style, paragraph_style, "fo:font-size").c_str());
        run.bold = property(span_style, paragraph_style, "fo:font-weight") == "bold";
        run.italic = property(span_style, paragraph_style, "fo:font-style") == "italic";
        const std::string underline = property(span_style, paragraph_style, "style:text-underline-style");
        run.underline = !underline.empty() && underline != "none";
        return run;
    }

    void read_body(const std::string& xml)
    {
        const std::size_t body = xml.find("<office:text");
        const std::size_t body_end = xml.find("</office:text>");
        if (body == std::string::npos || body_end == std::string::npos) {
            error_ = "no text body";
            return;
        }
        std::string paragraph_style;
        std::vector<std::string> spans;  // open span styles
        ReadParagraph* paragraph = nullptr;
        for (std::size_t i = xml.find('>', body) + 1; i < body_end;) {
            if (xml[i] != '<') {
                const std::size_t next = xml.find('<', i);
                if (paragraph != nullptr) {
                    ReadRun run = run_format(spans.empty() ? "" : spans.back(), paragraph_style);
                    run.text = xml_unescape(xml.substr(i, next - i));
                    append_run(paragraph->runs, run);
                }
                i = next;
                continue;
            }
            const std::size_t close = xml.find('>', i);
            const std::string tag = xml.substr(i, close - i + 1);
            i = close + 1;
            const bool empty_element = tag.size() >= 2 && tag[tag.size() - 2] == '/';
            auto is = [&](const char* name) {
                const std::string n = name;
                return tag.compare(1, n.size(), n) == 0
                    && (tag[n.size() + 1] == ' ' || tag[n.size() + 1] == '>' || tag[n.size() + 1] == '/');
            };
            auto add_text = [&](const std::string& text) {
                if (paragraph == nullptr)
                    return;
                ReadRun run = run_format(spans.empty() ? "" : spans.back(), paragraph_style);
                run.text = text;
                append_run(paragraph->runs, run);
            };
            if (is("text:p") || is("text:h")) {
                paragraph_style = attribute(tag, "text:style-name");
                const std::string align = alignment_of(paragraph_style);
                paragraphs_.push_back({align == "center" ? 'c' : (align == "end" || align == "right") ? 'r' : 'l', {}});
                paragraph = empty_element ? nullptr : &paragraphs_.back();
            } else if (is("/text:p") || is("/text:h")) {
                paragraph = nullptr;
            } else if (is("text:span")) {
                if (!empty_element)
                    spans.push_back(attribute(tag, "text:style-name"));
            } else if (is("/text:span")) {
                if (!spans.empty())
                    spans.pop_back();
            } else if (is("text:tab")) {
                add_text("\t");
            } else if (is("text:s")) {
                const std::string count = attribute(tag, "text:c");
                add_text(std::string(count.empty() ? 1 : static_cast<std::size_t>(std::atoi(count.c_str())), ' '));
            } else if (is("text:line-break")) {
                add_text("\n");
            } else if (is("table:table") || is("draw:frame")) {
                error_ = "unexpected " + tag;
            }
        }
    }

    std::map<std::string, std::string> faces_;
    std::map<std::string, Style> styles_;
    std::vector<ReadParagraph> paragraphs_;
    std::string error_;
};

// The words of the report as typed, each with its paragraph, the tabs right before it, whether a
// blank comes before those tabs, and whether only tabs come before it in its line.
struct ExpectedWord {
    std::string text;
    int paragraph;
    int tabs;
    bool blank_before_tabs;
    bool first;
};

std::vector<ExpectedWord> expected_words(const std::vector<std::string>& paragraphs)
{
    std::vector<ExpectedWord> words;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        std::string word;
        std::string gap;
        bool first = true;
        // A non-breaking blank (UTF-8) parts words as a blank does.
        std::string paragraph = paragraphs[p];
        for (std::size_t at = paragraph.find("\xC2\xA0"); at != std::string::npos; at = paragraph.find("\xC2\xA0", at))
            paragraph.replace(at, 2, " ");
        for (char c : paragraph + ' ') {
            if (c != ' ' && c != '\t') {
                word += c;
                continue;
            }
            if (!word.empty()) {
                const std::size_t tabs_from
                    = gap.find_last_not_of('\t') == std::string::npos ? 0 : gap.find_last_not_of('\t') + 1;
                const int tabs = static_cast<int>(gap.size() - tabs_from);
                words.push_back({word, static_cast<int>(p), tabs, tabs > 0 && tabs_from > 0,
                    first && gap.find(' ') == std::string::npos});
                first = false;
                word.clear();
                gap.clear();
            }
            gap += c;
        }
    }
    return words;
}

// ---------------------------------------------------------------------------------------------

constexpr double points_per_stop = 36;  // the default tab stops, every half inch

// A saved report and what the preview held when it was saved.
struct SavedReport {
    fs::path file;
    std::vector<std::string> lines;  // UTF-8
    std::vector<ReadParagraph> paragraphs;
    std::map<std::string, std::vector<int>> stops;  // words that a tab places, and their stops
    bool columns_checked = true;
    // Where the preview laid out each word (as expected_words lists them), left and right, pixels.
    std::vector<std::pair<int, int>> preview_x;
};

class ReportWordProcessorTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        options.make_report = report_preview_of;
        // The program's own screens: the "Meter Type" screen loads the model grid.
        options.screens = &program_screens_;
        folder_ = fs::path(KORVANDE_TEST_BINARY_DIR) / "word-processor"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "saved");
    }

    ReportPreview& preview() { return dynamic_cast<ReportPreview&>(*application().report()); }

    // Chooses the file in the save dialog and saves, from the menu or from the preview's button;
    // records what the preview held.
    void save(const std::string& name, bool from_preview_button, std::map<std::string, std::vector<int>> stops)
    {
        const fs::path file = folder_ / "saved" / (name + ".rtf");
        backend().answer_file_dialog(file.string());
        if (from_preview_button) {
            driver::click(preview().preview_window()->middle_button());
        } else {
            EXPECT_TRUE(menu(report_save_rtf));
        }
        ASSERT_TRUE(fs::exists(file)) << file;
        const platform::RichText& document = preview().preview_window()->edit_box().document();
        SavedReport saved{file, {}, {}, std::move(stops), true, {}};
        // A page break is no character of the text for the word processor, but a break in its pages.
        const auto without_page_breaks = [](std::string text) {
            std::erase(text, platform::RichText::page_break_char);
            return text;
        };
        for (int p = 0; p < document.paragraph_count(); ++p) {
            const platform::RichText::Paragraph paragraph = document.paragraph(p);
            const int align = paragraph.format.alignment;
            // The blanks that end a centred or right-aligned paragraph are non-breaking ones there.
            int end_blanks = paragraph.end;
            while (
                align != platform::PFA_LEFT && end_blanks > paragraph.start && document.char_at(end_blanks - 1) == ' ')
                --end_blanks;
            const auto as_written = [&](std::string text, int start) {
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (start + static_cast<int>(i) >= end_blanks)
                        text[i] = '\xA0';
                }
                return platform::utf8_from_windows_1252(without_page_breaks(text));
            };
            saved.lines.push_back(as_written(document.text_range(paragraph.start, paragraph.end), paragraph.start));
            ReadParagraph expected{align == platform::PFA_CENTER ? 'c' : align == platform::PFA_RIGHT ? 'r' : 'l', {}};
            for (const platform::RichText::Run& run : document.runs(paragraph.start, paragraph.end)) {
                append_run(expected.runs,
                    {as_written(run.text, run.start), run.format.face, run.format.height / 20.0, run.format.bold,
                        run.format.italic, run.format.underline});
            }
            saved.paragraphs.push_back(expected);
            const std::string text = document.text_range(paragraph.start, paragraph.end);
            int word_start = -1;
            for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
                const char c = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
                if (c == platform::RichText::page_break_char)
                    continue;
                const bool separator = c == ' ' || c == '\t';
                if (!separator && word_start < 0)
                    word_start = i;
                if (separator && word_start >= 0) {
                    saved.preview_x.emplace_back(
                        document_x(paragraph.start + word_start), document_x(paragraph.start + i));
                    word_start = -1;
                }
            }
        }
        saved_.push_back(std::move(saved));
    }

    int document_x(int position) { return preview().preview_window()->edit_box().position_from_char(position).x; }

    // Converts every saved report into the format; the converted files are in the returned folder.
    fs::path convert_all(const std::string& format, const std::string& extension)
    {
        const fs::path out = folder_ / extension;
        std::vector<fs::path> files;
        for (const SavedReport& saved : saved_)
            files.push_back(saved.file);
        EXPECT_TRUE(word_processor().convert(files, format, out)) << "see " << word_processor().log();
        return out;
    }

    static fs::path converted(const fs::path& folder, const SavedReport& saved, const std::string& extension)
    {
        return folder / saved.file.filename().replace_extension(extension);
    }

    WordProcessor& word_processor()
    {
        if (word_processor_ == nullptr)
            word_processor_ = std::make_unique<WordProcessor>(folder_ / "office");
        return *word_processor_;
    }

    // Every line comes back as typed, tabs included.
    void expect_text_as_typed(const fs::path& folder)
    {
        for (const SavedReport& saved : saved_) {
            SCOPED_TRACE(saved.file.filename().string());
            const std::vector<std::string> lines = split_lines(read_bytes(converted(folder, saved, ".txt")));
            EXPECT_EQ(lines, saved.lines);
        }
    }

    // Every paragraph keeps its alignment, and every run its face, size, bold, italic and underline.
    void expect_formats_kept(const fs::path& folder)
    {
        for (const SavedReport& saved : saved_) {
            SCOPED_TRACE(saved.file.filename().string());
            const FlatDocument read(read_bytes(converted(folder, saved, ".fodt")));
            ASSERT_EQ(read.error(), "");
            ASSERT_EQ(read.paragraphs().size(), saved.paragraphs.size());
            for (std::size_t p = 0; p < saved.paragraphs.size(); ++p) {
                SCOPED_TRACE("paragraph " + std::to_string(p) + ": " + saved.lines[p]);
                EXPECT_EQ(read.paragraphs()[p].alignment, saved.paragraphs[p].alignment);
                EXPECT_EQ(read.paragraphs()[p].runs, saved.paragraphs[p].runs);
            }
        }
    }

    // On paper every line stays one line, and every word that tabs place starts at the half-inch
    // stop those tabs reach from the text before it; a column word that only tabs put in its line
    // lands at its column's stop.
    void expect_columns_at_stops(const fs::path& folder)
    {
        for_each_report_on_paper(folder,
            [&](const SavedReport& saved, const std::vector<ExpectedWord>& typed, const std::vector<PdfWord>& read,
                const std::vector<bool>& placed) {
                double margin = -1;
                for (std::size_t i = 0; i < typed.size(); ++i) {
                    const bool first = i == 0 || typed[i - 1].paragraph != typed[i].paragraph;
                    if (first && saved.paragraphs[static_cast<std::size_t>(typed[i].paragraph)].alignment == 'l'
                        && margin < 0) {
                        margin = read[i].x_min;
                    }
                }
                ASSERT_GT(margin, 0);
                for (std::size_t i = 0; i < typed.size(); ++i) {
                    const ExpectedWord& word = typed[i];
                    SCOPED_TRACE(
                        "word " + word.text + " of line " + saved.lines[static_cast<std::size_t>(word.paragraph)]);
                    if (i > 0 && typed[i - 1].paragraph == word.paragraph) {
                        // The same line: the same page, overlapping heights, further right.
                        EXPECT_EQ(read[i].page, read[i - 1].page);
                        EXPECT_LT(read[i].y_min, read[i - 1].y_max);
                        EXPECT_GT(read[i].y_max, read[i - 1].y_min);
                        if (placed[i]) {
                            EXPECT_GT(read[i].x_min, read[i - 1].x_max);
                        }
                    }
                    // In a centred or right-aligned line the tabs move with the text.
                    if (word.tabs == 0 || !placed[i]
                        || saved.paragraphs[static_cast<std::size_t>(word.paragraph)].alignment != 'l') {
                        continue;
                    }
                    const double stop = (read[i].x_min - margin) / points_per_stop;
                    EXPECT_NEAR(stop, std::round(stop), 0.5 / points_per_stop);
                    // Each tab goes on to the next stop after the text before it.
                    const double text_end = word.first ? 0 : (read[i - 1].x_max - margin) / points_per_stop;
                    const int next = static_cast<int>(std::floor(text_end)) + word.tabs;
                    const int reached = static_cast<int>(std::lround(stop));
                    if (word.blank_before_tabs) {
                        EXPECT_TRUE(reached == next || reached == next + 1)
                            << "at stop " << stop << ", text ends at " << text_end;
                    } else {
                        EXPECT_EQ(reached, next) << "text ends at " << text_end;
                    }
                    const auto wanted = saved.stops.find(word.text);
                    if (word.first && wanted != saved.stops.end()) {
                        EXPECT_NE(
                            std::find(wanted->second.begin(), wanted->second.end(), reached), wanted->second.end())
                            << "at stop " << stop;
                    }
                }
            });
    }

    // The values of a table stand under their headings on paper as in the preview: the heading a
    // value's words overlap most is the same on paper as in the preview, where it is its own; a
    // value that a tab put at its heading's stop starts where the heading starts.
    // Tables: the conditions, under the line whose first column is "Minimum" (the rows have their
    // label first), and the model grid, the rows after the "Meter type:" line and its empty line
    // (its first row the headings).
    void expect_values_under_headings(const fs::path& folder)
    {
        for_each_report_on_paper(folder,
            [&](const SavedReport& saved, const std::vector<ExpectedWord>& typed, const std::vector<PdfWord>& read,
                const std::vector<bool>&) {
                const auto cells_of = [&](std::size_t line) { return table_cells(read, typed, saved, line); };
                int tables = 0;
                for (std::size_t line = 0; line + 1 < saved.lines.size(); ++line) {
                    const bool conditions = saved.lines[line].find_first_not_of('\t') != std::string::npos
                        && saved.lines[line].substr(saved.lines[line].find_first_not_of('\t')).rfind("Minimum", 0) == 0;
                    const bool grid = line >= 2 && saved.lines[line - 2].rfind("Meter type:", 0) == 0
                        && saved.lines[line - 1].empty() && saved.lines[line].find('\t') != std::string::npos;
                    if (!conditions && !grid)
                        continue;
                    ++tables;
                    const std::vector<Cell> headings = cells_of(line);
                    const std::size_t label_columns = conditions ? 1 : 0;
                    for (std::size_t row = line + 1; row < saved.lines.size(); ++row) {
                        if (conditions ? row > line + 7 : saved.lines[row].find('\t') == std::string::npos)
                            break;
                        const std::vector<Cell> cells = cells_of(row);
                        for (std::size_t c = label_columns; c < cells.size(); ++c) {
                            SCOPED_TRACE("\"" + cells[c].text + "\" in line " + saved.lines[row]);
                            std::size_t own = 0;
                            std::size_t best = 0;
                            for (std::size_t h = 1; h < headings.size(); ++h) {
                                if (cells[c].preview_overlap(headings[h]) > cells[c].preview_overlap(headings[own]))
                                    own = h;
                                if (cells[c].overlap(headings[h]) > cells[c].overlap(headings[best]))
                                    best = h;
                            }
                            // The preview: under a heading; in a row with every value, each under its
                            // own (with a value missing, which heading is its own is not known here).
                            EXPECT_GT(cells[c].preview_overlap(headings[own]), 0);
                            if (cells.size() == headings.size() + label_columns) {
                                EXPECT_EQ(own, c - label_columns)
                                    << "under \"" << headings[own].text << "\" in the preview";
                            }
                            // On paper: under the same one.
                            EXPECT_GT(cells[c].overlap(headings[own]), 0) << "under \"" << headings[own].text << "\"";
                            EXPECT_EQ(headings[best].text, headings[own].text);
                            if (cells[c].tabbed && headings[own].tabbed) {
                                EXPECT_NEAR(cells[c].x_min, headings[own].x_min, 1.0)
                                    << "\"" << headings[own].text << "\"";
                            }
                        }
                    }
                }
                EXPECT_GE(tables, 1);
            });
    }

    // The calibration page starts at the top of a new page.
    void expect_calibration_page_on_a_new_page(const fs::path& folder, const std::string& name)
    {
        const auto saved = std::find_if(
            saved_.begin(), saved_.end(), [&](const SavedReport& r) { return r.file.filename() == name + ".rtf"; });
        ASSERT_NE(saved, saved_.end());
        const std::vector<ExpectedWord> typed = expected_words(saved->lines);
        std::vector<PdfWord> read;
        std::vector<bool> placed;
        ASSERT_NO_FATAL_FAILURE(read_words(folder, *saved, typed, read, placed));
        const auto page_2 = std::find_if(read.begin(), read.end(), [](const PdfWord& w) { return w.text == "Page"; });
        ASSERT_NE(page_2, read.end());
        ASSERT_NE(page_2, read.begin());
        EXPECT_GT(page_2->page, (page_2 - 1)->page) << "\"Page 2\" follows \"" << (page_2 - 1)->text << "\"";
        // It names the page it stands on.
        ASSERT_NE(page_2 + 1, read.end());
        EXPECT_EQ((page_2 + 1)->text, std::to_string(page_2->page + 1));
        // Within the page's top margin and two lines of text.
        const double top_margin = PluvRichEdit::page_margin_twips / 20.0;
        EXPECT_LT(page_2->y_min, top_margin + 30) << "\"Page 2\" stands part-way down its page";
    }

    // The pages of a saved report's PDF: their widths and heights, points.
    std::vector<std::pair<double, double>> pdf_pages(const fs::path& folder, const SavedReport& saved)
    {
        const std::string html = read_bytes(bbox_html(folder, saved));
        std::vector<std::pair<double, double>> pages;
        for (std::size_t at = html.find("<page "); at != std::string::npos; at = html.find("<page ", at + 1)) {
            const std::string tag = html.substr(at, html.find('>', at) - at);
            pages.emplace_back(std::atof(attribute(tag, "width").c_str()), std::atof(attribute(tag, "height").c_str()));
        }
        return pages;
    }

    // Each of the values goes on under its own column on paper: the first word of each of its
    // lines after the first stands where its first word does. Words of the other column, in
    // the same lines, are passed over.
    void expect_values_under_their_columns(const fs::path& folder, const std::vector<std::string>& values)
    {
        for_each_report_on_paper(folder,
            [&](const SavedReport& saved, const std::vector<ExpectedWord>& typed, const std::vector<PdfWord>& read,
                const std::vector<bool>&) {
                for (const std::string& value : values) {
                    SCOPED_TRACE(value);
                    std::string rest = value;
                    std::erase(rest, ' ');
                    std::size_t first = typed.size();
                    int last_paragraph = -1;
                    int lines = 0;
                    for (std::size_t i = 0; i < typed.size() && !rest.empty(); ++i) {
                        const std::string& word = typed[i].text;
                        // Its first word is long enough to be no other.
                        if ((first == typed.size() && word.size() < 4) || rest.rfind(word, 0) != 0)
                            continue;
                        rest.erase(0, word.size());
                        if (first == typed.size())
                            first = i;
                        if (typed[i].paragraph == last_paragraph)
                            continue;
                        last_paragraph = typed[i].paragraph;
                        ++lines;
                        EXPECT_NEAR(read[i].x_min, read[first].x_min, 1.5)
                            << "\"" << word << "\" in line "
                            << saved.lines[static_cast<std::size_t>(typed[i].paragraph)];
                    }
                    EXPECT_EQ(rest, "") << "not all of it found";
                    EXPECT_GE(lines, 2);
                }
            });
    }

    // The words of a saved report's PDF, as pdftotext reads them.
    static std::vector<PdfWord> pdf_words(const fs::path& folder, const SavedReport& saved)
    {
        return read_pdf_words(read_bytes(bbox_html(folder, saved)));
    }

    std::vector<SavedReport> saved_;

private:
    // A cell of a table line: words that follow one another with single blanks; a tab or more
    // blanks start the next cell. tabbed: a tab put it at its place.
    struct Cell {
        std::string text;
        double x_min = 0;  // on paper, points
        double x_max = 0;
        bool tabbed = false;
        int preview_min = 0;  // in the preview, pixels
        int preview_max = 0;
        double overlap(const Cell& other) const { return std::min(x_max, other.x_max) - std::max(x_min, other.x_min); }
        int preview_overlap(const Cell& other) const
        {
            return std::min(preview_max, other.preview_max) - std::max(preview_min, other.preview_min);
        }
    };

    // Runs a check on every report whose columns are checked: its words as typed, and as read
    // back from its PDF.
    void for_each_report_on_paper(const fs::path& folder,
        const std::function<void(const SavedReport&, const std::vector<ExpectedWord>&, const std::vector<PdfWord>&,
            const std::vector<bool>&)>& check)
    {
        for (const SavedReport& saved : saved_) {
            if (!saved.columns_checked)
                continue;
            SCOPED_TRACE(saved.file.filename().string());
            const std::vector<ExpectedWord> typed = expected_words(saved.lines);
            std::vector<PdfWord> read;
            std::vector<bool> placed;
            ASSERT_NO_FATAL_FAILURE(read_words(folder, saved, typed, read, placed));
            check(saved, typed, read, placed);
        }
    }

    // The words of a saved report's PDF, one for each word typed. A tab that ends right after the
    // text before it leaves no gap, and pdftotext sees one word: it is split, the second part
    // without a place of its own (placed false).
    static void read_words(const fs::path& folder, const SavedReport& saved, const std::vector<ExpectedWord>& typed,
        std::vector<PdfWord>& read, std::vector<bool>& placed)
    {
        const fs::path html = bbox_html(folder, saved);
        ASSERT_TRUE(fs::exists(html));
        read = read_pdf_words(read_bytes(html));
        placed.assign(read.size(), true);
        for (std::size_t i = 0; i + 1 < std::min(read.size(), typed.size()); ++i) {
            if (typed[i + 1].tabs > 0 && read[i].text == typed[i].text + typed[i + 1].text) {
                PdfWord rest = read[i];
                rest.text = typed[i + 1].text;
                read[i].text = typed[i].text;
                read.insert(read.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
                placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(i) + 1, false);
            }
        }
        for (std::size_t i = 0; i < std::min(read.size(), typed.size()); ++i) {
            ASSERT_EQ(read[i].text, typed[i].text)
                << "word " << i << " of line " << saved.lines[static_cast<std::size_t>(typed[i].paragraph)];
        }
        ASSERT_EQ(read.size(), typed.size());
    }

    // The words of a saved report's PDF with their boxes, as pdftotext writes them.
    static fs::path bbox_html(const fs::path& folder, const SavedReport& saved)
    {
        const fs::path html = converted(folder, saved, ".html");
        if (!fs::exists(html)) {
            const fs::path pdf = converted(folder, saved, ".pdf");
            EXPECT_EQ(std::system(("pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'").c_str()), 0);
        }
        return html;
    }

    static std::vector<Cell> table_cells(const std::vector<PdfWord>& read, const std::vector<ExpectedWord>& typed,
        const SavedReport& saved, std::size_t line)
    {
        std::vector<Cell> cells;
        const std::string& text = saved.lines[line];
        std::size_t at = 0;
        for (std::size_t i = 0; i < typed.size(); ++i) {
            if (static_cast<std::size_t>(typed[i].paragraph) != line)
                continue;
            const std::size_t word_at = text.find(typed[i].text, at);
            const std::string gap = text.substr(at, word_at - at);
            at = word_at + typed[i].text.size();
            const bool tabbed = gap.find('\t') != std::string::npos;
            const auto [preview_min, preview_max] = saved.preview_x[i];
            if (cells.empty() || tabbed || gap.size() > 1) {
                cells.push_back({typed[i].text, read[i].x_min, read[i].x_max, tabbed, preview_min, preview_max});
            } else {
                cells.back().text += " " + typed[i].text;
                cells.back().x_max = read[i].x_max;
                cells.back().preview_max = preview_max;
            }
        }
        return cells;
    }

    KorvandeScreenViews program_screens_;
    fs::path folder_;
    std::unique_ptr<WordProcessor> word_processor_;
};

// The column words of the report, with the stops they belong at.
std::map<std::string, std::vector<int>> report_columns()
{
    return {{"Email:", {7}}, {"Area:", {7}}, {"Minimum", {3}}, {"KORVANDE", {7}}, {"Freq", {1}}, {"Building", {2}},
        {"Columbus,", {2}}, {"Cincinnati,", {2}}};
}

TEST_F(ReportWordProcessorTest, SavedReportsOpenInWriterWithTheirLinesColumnsFontsAndLetters)
{
    ASSERT_TRUE(WordProcessor::available()) << "soffice and pdftotext are needed: scripts/test installs them";
    then([this] {
        // The start sizing with names typed in Windows-1252, RTF's own special characters among them.
        Customer& c = customer();
        c.customer_name().set_text("Soci\xE9t\xE9 G\xE9n\xE9rale {Nord} \\ M\xFCller & S\xF8n");
        c.contact_name().set_text("Zo\xEB \xC5ngstr\xF6m");
        c.email_address().set_text("zoe@stra\xDF"
                                   "e.example");
        c.address().set_line_one(std::string("K\xF6nigstra\xDF"
                                             "e 12 \x96 \x80 5 \x84"
                                             "Halle\x93"));
        c.address().set_city("D\xFCsseldorf");
        std::map<std::string, std::vector<int>> typed_columns = report_columns();
        typed_columns["D\xC3\xBCsseldorf"] = {2};
        save("typed", false, typed_columns);

        // A sizing with the calibration page: two pages, more columns.
        backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(backend().pending_answers(), 0);
        ASSERT_EQ(customer().customer_name().text(), "Northfield Compressor Works");
        // Before its meters are calculated it has no model grid, and its first page is short.
        save("turbine-short", false, report_columns());
        // Its meters calculated, with their model grid.
        state_manager().show_meter_type();
        ASSERT_GT(application().current_sizing_specification().order().grid_row_count(), 1);
        save("turbine", false, report_columns());

        // The preview edited: bold, italic, underline and another face, saved from its own button.
        EXPECT_TRUE(menu(report_preview));
        ZavoPrintPreviewControl& edit = preview().preview_window()->edit_box();
        auto format = [&](const std::string& what, const platform::CharFormatChange& change) {
            const std::size_t at = edit.document().text().find(what);
            ASSERT_NE(at, std::string::npos) << what;
            edit.select(static_cast<int>(at), static_cast<int>(at + what.size()));
            edit.set_selection_char_format(change);
        };
        format("Customer Information", {{}, {}, true, {}, {}, {}});
        format("Northfield Compressor Works", {{}, {}, true, true, true, {}});
        format("Sales Rep:", {std::string("Courier New"), 240, {}, {}, {}, {}});
        format("Flow Rate", {{}, {}, {}, true, {}, {}});
        edit.select(0, 0);
        edit.replace_selection("Entw\xFCrfe \xAB"
                               "draft\xBB 25\xB0"
                               "C \xB1 0.5\xB5m\r\n");
        save("edited", true, report_columns());
        // Its mixed faces and slants make pdftotext cut words where it likes; the columns are
        // checked on the two reports as built.
        saved_.back().columns_checked = false;
        EXPECT_TRUE(error_descriptions().empty());
    });
    run();
    ASSERT_EQ(saved_.size(), 4u);

    expect_text_as_typed(convert_all("txt:Text (encoded):UTF8", "txt"));
    expect_formats_kept(convert_all("fodt", "fodt"));
    const fs::path pdf = convert_all("pdf", "pdf");
    expect_columns_at_stops(pdf);
    expect_values_under_headings(pdf);
    expect_calibration_page_on_a_new_page(pdf, "turbine-short");
    expect_calibration_page_on_a_new_page(pdf, "turbine");
}

// A sizing file's lines, CR LF ended, with some lines replaced (or added at the end) by keyword;
// a change of a keyword alone takes its line away.
std::string file_with(const std::string& base, const std::vector<std::string>& changes)
{
    std::vector<std::string> lines = split_lines(base);
    for (const std::string& change : changes) {
        const auto same_keyword = [&](const std::string& line) { return line.compare(0, 8, change, 0, 8) == 0; };
        const auto it = std::find_if(lines.begin(), lines.end(), same_keyword);
        if (change.size() <= 8) {
            if (it != lines.end())
                lines.erase(it);
        } else if (it != lines.end()) {
            *it = change;
        } else {
            lines.push_back(change);
        }
    }
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    return file;
}

// Customer values of 80 characters: the name and the address lines with blanks, the e-mail
// address without one.
const std::vector<std::string> long_customer_values = {
    "CUSTNAME,Vandenberghe-Castellanos Industrial Compressor and Pneumatic Systems Holding Co.",
    "ADDRESS1,Unit 17 North Wing Vandenberghe Industrial Estate off the Old Harbour Ring Roads",
    "ADDRESS2,Building 4 Loading Dock C Attention Receiving Supervisor for Compressed Air Part",
    "EMAIL   ,m.vandenberghe-castellanos.purchasing-departments@northfield-compressors.example",
};

// The saved report's pages in Writer: one for a sizing without calibration data, two with, the
// second starting with the calibration page's "Page 2"; for the program's data files, for steam
// and water sizings with a model grid and its footnote, and for sizings whose customer values are
// longer than their columns. The long values go on under their own columns there as in the preview.
// Line ends typed in the preview push the calibration page to the third page, which it names.
TEST_F(ReportWordProcessorTest, WriterShowsOnePageWithoutCalibrationDataAndTwoWithIt)
{
    ASSERT_TRUE(WordProcessor::available()) << "soffice and pdftotext are needed: scripts/test installs them";
    const std::string turbine = source_data_file(KorvandeApplication::test_file_name);
    const std::vector<std::string> steam = {"FLUID   ,Saturated Steam", "FLUIDNAM,Saturated Steam",
        "PIPESTD ,3 in. Sched 40", "PMIN    ,100", "PNOM    ,150", "PMAX    ,175", "FMIN    ,2000", "FNOM    ,5000",
        "FMAX    ,8000", "FUNITS  ,pounds", "FTIME   ,hr", "METER   ,In-Line Vortex", "ORDCODE ", "ORDLIST "};
    const std::vector<std::string> water = {"FLUID   ,Water", "FLUIDNAM,Water", "PIPESTD ,4 in. Sched 40",
        "PMIN    ,40", "PNOM    ,60", "PMAX    ,80", "FMIN    ,100", "FNOM    ,300", "FMAX    ,500", "FUNITS  ,US gal",
        "FTIME   ,min", "METER   ,In-Line Magnetic", "ORDCODE ", "ORDLIST "};
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* name;
        std::string file;  // empty: the start sizing
        int pages;
        bool long_values;
        int line_ends = 0;  // typed in the preview before the calibration page, saved from its button
    } sizings[] = {
        {"start", "", 1, false},
        {"turbine", turbine, 2, false},
        {"steam", file_with(turbine, steam), 1, false},
        {"water", file_with(turbine, water), 1, false},
        {"start-long", file_with(source_data_file("default.siz"), long_customer_values), 1, true},
        {"turbine-long", file_with(turbine, long_customer_values), 2, true},
        {"steam-long", file_with(turbine, with(steam, long_customer_values)), 1, true},
        {"turbine-edited", turbine, 3, false, 25},
    };
    for (const auto& sizing : sizings) {
        then([this, &sizing] {
            SCOPED_TRACE(sizing.name);
            if (!sizing.file.empty()) {
                write_data_file(std::string(sizing.name) + ".siz", sizing.file);
                if (SizingModifiedFlag::is_raised())
                    backend().answer_message_box(platform::IDNO);
                backend().answer_file_dialog(working.text() + sizing.name + ".siz");
                EXPECT_TRUE(menu(file_open));
                EXPECT_EQ(backend().pending_answers(), 0);
                // The "Meter Type" screen loads the model grid.
                state_manager().show_meter_type();
            }
            if (sizing.line_ends == 0) {
                save(sizing.name, false, report_columns());
                return;
            }
            EXPECT_TRUE(menu(report_preview));
            type_line_ends_in_report(preview().preview_window()->edit_box(), sizing.line_ends);
            save(sizing.name, true, report_columns());
            // The preview still names the page as built; the RTF the page the text saved puts it on.
            std::vector<std::string>& lines = saved_.back().lines;
            const auto page_line = std::find(lines.begin(), lines.end(), "Page 2");
            ASSERT_NE(page_line, lines.end());
            *page_line = "Page " + std::to_string(sizing.pages);
        });
    }
    then([this] { EXPECT_EQ(error_descriptions(), std::vector<std::string>{}); });
    run();
    ASSERT_EQ(saved_.size(), std::size(sizings));

    const fs::path pdf = convert_all("pdf", "pdf");
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        const auto& sizing = sizings[i];
        SCOPED_TRACE(sizing.name);
        const std::vector<std::pair<double, double>> pages = pdf_pages(pdf, saved_[i]);
        EXPECT_EQ(pages.size(), static_cast<std::size_t>(sizing.pages));
        // The printed page's paper, A4.
        for (const auto& [width, height] : pages) {
            EXPECT_NEAR(width, platform::print_paper.width / 20.0, 0.5);
            EXPECT_NEAR(height, platform::print_paper.height / 20.0, 0.5);
        }
        if (sizing.pages > 1)
            expect_calibration_page_on_a_new_page(pdf, sizing.name);
    }
    expect_columns_at_stops(pdf);
    // The long values in the reports that have them.
    std::vector<SavedReport> all = std::move(saved_);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (sizings[i].long_values)
            saved_.push_back(all[i]);
    }
    std::vector<std::string> values;
    for (const std::string& line : long_customer_values)
        values.push_back(line.substr(9));
    expect_values_under_their_columns(pdf, values);
}

// Writer lays the saved report's lines out at the pitch the print gives them: the first page of
// the program's sizing, its model grid loaded, ends in Writer where the print (in points, as a
// print to a file is laid out) ends it, its last line, the order code's, within one line. The
// date, right-aligned with blanks after it, stands where the print puts it.
TEST_F(ReportWordProcessorTest, WritersFirstPageEndsWhereThePrintsDoesAndTheDateStandsWhereItIsPrinted)
{
    ASSERT_TRUE(WordProcessor::available()) << "soffice and pdftotext are needed: scripts/test installs them";
    backend().set_printer(a4_in_points);
    then([this] {
        if (SizingModifiedFlag::is_raised())
            backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
        state_manager().show_meter_type();
        ASSERT_GT(application().current_sizing_specification().order().grid_row_count(), 1);
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        save("turbine", false, report_columns());
        EXPECT_EQ(backend().pending_answers(), 0);
    });
    run();
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    ASSERT_EQ(saved_.size(), 1u);
    double printed = -1;
    for (const DrawOp& op : backend().print_jobs().back().pages.at(0).ops) {
        if (op.kind == DrawOp::Kind::text && op.text.rfind("Order code:", 0) == 0)
            printed = op.at.y;
    }
    ASSERT_GT(printed, 0) << "no order code on the first printed page";

    const std::vector<PdfWord> words = pdf_words(convert_all("pdf", "pdf"), saved_[0]);
    double in_writer = -1;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].page == 0 && words[i].text == "Order" && words[i + 1].text == "code:")
            in_writer = words[i].y_min;
    }
    ASSERT_GT(in_writer, 0) << "no order code on Writer's first page";
    // Arial 10 point prints 11 points a line.
    EXPECT_NEAR(in_writer, printed, 11.0);

    // The right-aligned date line, its three blanks at the end included: each of its words where
    // the print puts it.
    std::vector<const DrawOp*> date_line;
    for (const DrawOp& op : backend().print_jobs().back().pages.at(0).ops) {
        if (op.kind == DrawOp::Kind::text && (op.text.rfind("Date Printed:", 0) == 0 || !date_line.empty())
            && (date_line.empty() || op.at.y == date_line.front()->at.y)) {
            date_line.push_back(&op);
        }
    }
    ASSERT_EQ(date_line.size(), 2u);
    ASSERT_TRUE(date_line[1]->text.ends_with("   ")) << date_line[1]->text;
    const std::string date = date_line[1]->text.substr(0, date_line[1]->text.find(' '));
    const auto in_writer_at = [&](const std::string& word) {
        const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == word; });
        return found == words.end() ? -1.0 : found->x_min;
    };
    EXPECT_NEAR(in_writer_at("Date"), date_line[0]->at.x, 1.0);
    EXPECT_NEAR(in_writer_at(date), date_line[1]->at.x, 1.0);
}

// A line of a page: its words without the blanks between them, its page, its top and where each
// of its pieces starts, points.
struct PrintedLine {
    std::string text;  // UTF-8
    std::size_t page = 0;
    double top = 0;
    std::vector<double> x;
    friend bool operator==(const PrintedLine& a, const PrintedLine& b) { return a.text == b.text && a.page == b.page; }
};

std::ostream& operator<<(std::ostream& out, const PrintedLine& line)
{
    return out << "page " << line.page + 1 << ": " << line.text;
}

// Every line of a print job: the texts at one height, left to right.
std::vector<PrintedLine> printed_lines(const platform::headless::PrintJob& job)
{
    std::vector<PrintedLine> lines;
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
        std::map<int, std::vector<const DrawOp*>> rows;
        for (const DrawOp& op : job.pages[page].ops) {
            if (op.kind == DrawOp::Kind::text && op.text.find_first_not_of(' ') != std::string::npos)
                rows[op.at.y].push_back(&op);
        }
        for (auto& [y, ops] : rows) {
            std::sort(ops.begin(), ops.end(), [](const DrawOp* a, const DrawOp* b) { return a->at.x < b->at.x; });
            PrintedLine line{"", page, static_cast<double>(y), {}};
            for (const DrawOp* op : ops) {
                line.text += platform::utf8_from_windows_1252(op->text);
                line.x.push_back(op->at.x);
            }
            std::erase(line.text, ' ');
            lines.push_back(line);
        }
    }
    return lines;
}

// Every line of a PDF: the words within a few points below a line's topmost one, left to right.
std::vector<PrintedLine> pdf_lines(std::vector<PdfWord> words)
{
    std::stable_sort(words.begin(), words.end(),
        [](const PdfWord& a, const PdfWord& b) { return a.page != b.page ? a.page < b.page : a.y_min < b.y_min; });
    std::vector<PrintedLine> lines;
    std::vector<PdfWord> row;
    const auto flush = [&] {
        if (row.empty())
            return;
        std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.x_min < b.x_min; });
        PrintedLine line{"", static_cast<std::size_t>(row.front().page), row.front().y_min, {}};
        for (const PdfWord& w : row) {
            line.text += w.text;
            line.x.push_back(w.x_min);
            line.top = std::min(line.top, w.y_min);
        }
        lines.push_back(line);
        row.clear();
    };
    for (const PdfWord& w : words) {
        if (!row.empty() && (w.page != row.front().page || w.y_min > row.front().y_min + 3))
            flush();
        row.push_back(w);
    }
    flush();
    return lines;
}

// The first line with text of each of the pages (an empty one for a page without text).
std::vector<PrintedLine> first_lines(const std::vector<PrintedLine>& lines, std::size_t pages)
{
    std::vector<PrintedLine> first(pages);
    for (std::size_t page = 0; page < pages; ++page)
        first[page].page = page;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->page < pages)
            first[line->page] = *line;
    }
    return first;
}

// A page holds the lines Writer's page holds, so the print and the saved report break their pages
// on the same lines: as many pages, each starting with the same line at the same height, the
// calibration page's naming the sheet it is in both, however many the first part fills. The
// program's sizing with its model grid; a first address line long enough to fill the first page,
// to put the model grid's two heading lines at its foot (where they go on to the next page with
// the first model's row), and to run to many pages.
TEST_F(ReportWordProcessorTest, ThePrintAndWriterBreakTheirPagesOnTheSameLines)
{
    ASSERT_TRUE(WordProcessor::available()) << "soffice and pdftotext are needed: scripts/test installs them";
    backend().set_printer(a4_in_points);
    const std::string turbine = source_data_file(KorvandeApplication::test_file_name);
    // The first address line: words numbered, so that each line of it reads differently.
    const auto words = [](int count, bool numbered) {
        std::string line = "ADDRESS1,";
        for (int i = 1; i <= count; ++i)
            line += (i == 1 ? "Wort" : " Wort") + (numbered ? std::to_string(i) : std::string());
        return line;
    };
    const struct {
        std::string name;
        std::string address;  // empty: the sizing's own
        const char* second_page_starts = "";  // the print's second page, when it matters
    } sizings[] = {
        {"turbine", ""},
        {"full-page", words(100, true)},
        {"grid-at-foot", words(140, false), "ROTOR"},
        {"many-pages", words(6000, true)},
    };
    for (const auto& sizing : sizings) {
        then([this, &sizing, &turbine] {
            SCOPED_TRACE(sizing.name);
            const std::string file = sizing.address.empty() ? turbine : file_with(turbine, {sizing.address});
            write_data_file(sizing.name + ".siz", file);
            if (SizingModifiedFlag::is_raised())
                backend().answer_message_box(platform::IDNO);
            backend().answer_file_dialog(working.text() + sizing.name + ".siz");
            EXPECT_TRUE(menu(file_open));
            state_manager().show_meter_type();
            backend().answer_print_dialog(true);
            EXPECT_TRUE(menu(report_print));
            save(sizing.name, false, report_columns());
            EXPECT_EQ(backend().pending_answers(), 0);
        });
    }
    run();
    ASSERT_EQ(backend().print_jobs().size(), std::size(sizings));
    ASSERT_EQ(saved_.size(), std::size(sizings));

    const fs::path pdf = convert_all("pdf", "pdf");
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        SCOPED_TRACE(sizings[i].name);
        const platform::headless::PrintJob& job = backend().print_jobs()[i];
        const std::vector<PrintedLine> printed = first_lines(printed_lines(job), job.pages.size());
        const std::vector<PdfWord> words = pdf_words(pdf, saved_[i]);
        const std::vector<PrintedLine> in_writer = first_lines(pdf_lines(words), pdf_pages(pdf, saved_[i]).size());
        ASSERT_EQ(in_writer.size(), printed.size());
        ASSERT_GE(printed.size(), 2u);
        EXPECT_EQ(printed[1].text.rfind(sizings[i].second_page_starts, 0), 0u) << printed[1].text;
        // The calibration page names the sheet it starts, in both.
        const auto calibration = std::find_if(
            printed.begin(), printed.end(), [](const PrintedLine& line) { return line.text.rfind("Page", 0) == 0; });
        ASSERT_NE(calibration, printed.end());
        EXPECT_EQ(calibration->text, "Page" + std::to_string(calibration - printed.begin() + 1));
        for (std::size_t page = 0; page < printed.size(); ++page) {
            EXPECT_EQ(in_writer[page].text, printed[page].text) << "page " << page + 1;
            // The same height on its page as the first page's first line, within half a line.
            EXPECT_NEAR(in_writer[page].top - printed[page].top, in_writer[0].top - printed[0].top, 5.5)
                << "page " << page + 1;
        }
    }
}

// A line of the pasted row of tabs: its words "T1", "T2"..., after "Tabs:" on the row's first line.
bool is_tab_row(std::string_view text)
{
    if (const std::size_t at = text.rfind("Tabs:"); at != std::string_view::npos)
        text.remove_prefix(at + 5);
    if (text.empty())
        return false;
    while (!text.empty()) {
        std::size_t digits = 1;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (text.front() != 'T' || digits == 1)
            return false;
        text.remove_prefix(digits);
    }
    return true;
}

// Paragraphs of words drawn at random, so that their lines end at every distance from the margin.
// The generator's own output, not a distribution's, so that every library draws the same words.
// Many hold pairs a kerning font narrows ("To", "AV", "Wa", "y."): the saved report turns Writer's
// kerning off, and they stand as wide in Writer as in print.
std::string random_words(unsigned seed, int paragraphs, int words_each)
{
    static const char* const words[] = {"To", "AVAL", "Wave", "Yacht", "flow", "meter", "Tower", "Volt", "y.", "rate",
        "PTO", "Fy,", "We", "Av.", "LT", "sizing", "Type", "Tr", "yard", "a", "VA", "office", "Pyr", "W.", "Kv",
        "rotor", "Tank", "Lys", "Vv", "TY", "of", "Pa", "Ry", "Ty,", "Aw", "It", "LY", "ro"};
    std::mt19937 generator(seed);
    std::string out;
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0)
            out += "\r\n";
        for (int w = 0; w < words_each; ++w)
            out += std::string(w > 0 ? " " : "") + words[generator() % std::size(words)];
    }
    return out;
}

// The lines of a PDF whose last word ends within that many points of the right margin.
int lines_ending_near(const std::vector<PdfWord>& words, double margin, double points)
{
    std::map<std::pair<int, long>, double> line_end;
    for (const PdfWord& w : words) {
        double& end = line_end[{w.page, std::lround(w.y_min)}];
        end = std::max(end, w.x_max);
    }
    return static_cast<int>(
        std::count_if(line_end.begin(), line_end.end(), [&](const auto& l) { return l.second >= margin - points; }));
}

// Text pasted into the preview at its end breaks on the same lines in print and in Writer, page
// by page: after a hyphen (not inside the word after it), before a tab (the word after it going
// whole to the next line, the tab with it to the first stop there), and at a soft hyphen, shown
// there as a hyphen and nowhere else. A tag whose soft hyphens hold it together prints as Writer
// shows it, and one longer than its column is cut at a soft hyphen. Runs of words joined by
// dashes, slashes, "!" or "?" break after them, as Writer breaks them (after a slash only when the
// character after it fits too, and only past the first 65 characters of its word); lines of words
// that end near the margin, which is the sheet's less the margins (559.3 points on A4), end where
// Writer ends them. Words with a slash ("lb/hr", "cu-ft/min", an address shorter than a line), a
// backslash or a closing brace, from paragraphs shifted by a narrow letter at a time so that each
// place of them comes to the margin, break as in Writer: the first go whole to the next line, an
// address longer than a line breaks after a later slash, "x\y" after its backslash, "ab}cdefgh"
// not at all.
TEST_F(ReportWordProcessorTest, PastedTextBreaksOnTheSameLinesInPrintAndWriter)
{
    ASSERT_TRUE(WordProcessor::available()) << "soffice and pdftotext are needed: scripts/test installs them";
    backend().set_printer(a4_in_points);
    const auto times = [](int count, const std::string& text) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += text;
        return out;
    };
    std::string tabs = "Tabs:";
    for (int i = 1; i <= 21; ++i)
        tabs += "\tT" + std::to_string(i);
    const std::string soft_words = times(40,
        "Durch\xAD"
        "fluss\xAD"
        "mess\xAD"
        "ger\xAD"
        "te QT\xAD"
        "AX\xAD"
        "GZ ");
    const std::string soft_word = times(60,
        "Kali\xAD"
        "brier\xAD");
    // Paragraphs of the text, the first after "E", the next after "Ei", and so on.
    const auto shifted = [](int count, const std::string& text) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += (i > 0 ? "\r\n" : "") + ("E" + std::string(static_cast<std::size_t>(i), 'i')) + text;
        return out;
    };
    const std::string turbine = source_data_file(KorvandeApplication::test_file_name);
    const struct {
        std::string name;
        std::string tag;
        std::string pasted;
    } cases[] = {
        {"hyphens-and-tabs",
            "QT\xAD"
            "AX\xAD"
            "GZ",
            times(6, "Hyphenated-words-that-go-on-and-on-") + "\r\n" + times(5, "Hyphenated-words-that-go-on-and-on-")
                + tabs + "\r\n" + tabs},
        {"hyphenated-paragraph", "FT-2204", times(230, "abcdefghijklmnopqrstuvwxy-")},
        {"soft-hyphens",
            times(12,
                "Mess\xAD"
                "stelle\xAD"),
            soft_words + "\r\n" + soft_word},
        // Each run twice, from two places in its line.
        {"en-dashes", "FT-2204", "E01 " + times(40, "alpha\x96") + "\r\nE0123 " + times(40, "alpha\x96")},
        {"slashes", "FT-2204", "E01 " + times(40, "alpha/") + "\r\nE0123 " + times(40, "alpha/")},
        {"em-dashes", "FT-2204", "E01 " + times(40, "alpha\x97") + "\r\nE0123 " + times(40, "alpha\x97")},
        {"exclamations", "FT-2204", "E01 " + times(40, "word!word?") + "\r\nE0123 " + times(30, "Word! Why? ")},
        {"slashed-units", "FT-2204", shifted(14, times(30, " lb/hr") + times(20, " cu-ft/min"))},
        {"addresses", "FT-2204",
            shifted(8,
                times(5, " see http://www.example.com/flow/meters/index.html") + " https://www.example.com/"
                    + times(14, "sizing/data/") + "end")},
        {"backslashes-and-braces", "FT-2204", shifted(14, times(25, " #24 x\\y") + times(15, " ab}cdefgh"))},
        {"random-words", "FT-2204", random_words(44, 60, 40)},
        {"many-random-words", "FT-2204", random_words(45, 150, 40)},
    };
    for (const auto& c : cases) {
        then([this, &c, &turbine] {
            SCOPED_TRACE(c.name);
            write_data_file(c.name + ".siz", file_with(turbine, {"TAG     ," + c.tag}));
            if (SizingModifiedFlag::is_raised())
                backend().answer_message_box(platform::IDNO);
            backend().answer_file_dialog(working.text() + c.name + ".siz");
            EXPECT_TRUE(menu(file_open));
            EXPECT_TRUE(menu(report_preview));
            ZavoPrintPreviewControl& edit = preview().preview_window()->edit_box();
            platform::window_system().set_focus(&edit);
            driver::press_with_control(platform::VK_END);
            backend().set_clipboard_text("\r\n" + c.pasted);
            driver::press_with_control('V');
            ASSERT_NE(edit.document().text().find(c.pasted), std::string::npos);
            backend().answer_print_dialog(true);
            driver::click(preview().preview_window()->print_button());
            save(c.name, true, report_columns());
            EXPECT_EQ(backend().pending_answers(), 0);
        });
    }
    run();
    ASSERT_EQ(backend().print_jobs().size(), std::size(cases));
    ASSERT_EQ(saved_.size(), std::size(cases));

    const fs::path pdf = convert_all("pdf", "pdf");
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::vector<PrintedLine> printed = printed_lines(backend().print_jobs()[i]);
        const std::vector<PrintedLine> in_writer = pdf_lines(pdf_words(pdf, saved_[i]));
        // From the tag's line, the first the soft hyphens may change, to the end.
        const auto from_tag = [](const std::vector<PrintedLine>& lines) {
            const auto tag = std::find_if(
                lines.begin(), lines.end(), [](const PrintedLine& l) { return l.text.rfind("Metertype:", 0) == 0; });
            return std::vector<PrintedLine>(tag, lines.end());
        };
        const std::vector<PrintedLine> printed_from_tag = from_tag(printed);
        const std::vector<PrintedLine> writer_from_tag = from_tag(in_writer);
        ASSERT_FALSE(printed_from_tag.empty());
        EXPECT_EQ(writer_from_tag.size(), printed_from_tag.size());
        const auto [in_print, in_word_processor] = std::mismatch(
            printed_from_tag.begin(), printed_from_tag.end(), writer_from_tag.begin(), writer_from_tag.end());
        if (in_print != printed_from_tag.end() || in_word_processor != writer_from_tag.end()) {
            ADD_FAILURE() << "the first line that differs, in print: "
                          << (in_print != printed_from_tag.end() ? *in_print : PrintedLine{}) << "\n in Writer: "
                          << (in_word_processor != writer_from_tag.end() ? *in_word_processor : PrintedLine{});
        }
        // The words the pasted tabs place stand where Writer places them.
        int tab_rows = 0;
        for (const PrintedLine& line : printed_from_tag) {
            if (!is_tab_row(line.text))
                continue;
            ++tab_rows;
            const auto same = std::find(in_writer.begin(), in_writer.end(), line);
            if (same == in_writer.end() || same->x.size() != line.x.size()) {
                ADD_FAILURE() << "not so in Writer: " << line;
                continue;
            }
            for (std::size_t w = 0; w < line.x.size(); ++w)
                EXPECT_NEAR(same->x[w] - same->x[0], line.x[w] - line.x[0], 1.0) << line << ", piece " << w;
        }
        EXPECT_EQ(tab_rows, i == 0 ? 5 : 0);
        if (cases[i].name.ends_with("random-words")) {
            // Lines that end so near the margin that a line measured a little wider goes on.
            const double margin = (platform::print_paper.width - platform::printed_page.margin) / 20.0;
            EXPECT_GE(lines_ending_near(pdf_words(pdf, saved_[i]), margin, 1.5), 3);
        }
    }
    // The tag as Writer shows it, its soft hyphens unseen.
    const std::vector<PrintedLine> first = pdf_lines(pdf_words(pdf, saved_[0]));
    EXPECT_NE(std::find_if(first.begin(), first.end(),
                  [](const PrintedLine& l) { return l.text.find("Tag:QTAXGZ") != std::string::npos; }),
        first.end());
}

}  // namespace
}  // namespace korvande::test_support
