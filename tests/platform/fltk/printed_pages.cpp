/*
 * Turns a PostScript print job into facts a test can check, using ps2pdf and poppler's pdftotext,
 * pdfimages and pdftoppm, whose outputs go into the given folder and are read back. read_printed
 * runs the tools in order and fills PrintedPages only if every one succeeds. line_of then groups
 * its words into visual lines.
 */
#include "printed_pages.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "program_fixture.h"

namespace screen_test {

namespace {

// Errors are silenced; success means exit status zero.
bool run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::vector<PrintedImage> images_of(const std::string& listing)
{
    // page num type width height color comp bpc enc interp ...
    std::vector<PrintedImage> images;
    std::istringstream lines(listing);
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        // The image listing has a header, then a dashed rule, and only rows after the rule are
        // data.
        if (line.starts_with("---")) {
            table = true;
            continue;
        }
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        // Columns used: 0 page, 3 width, 4 height, 9 interp; shorter rows are skipped.
        if (table && f.size() >= 10)
            images.push_back(
                {std::atoi(f[0].c_str()), std::atoi(f[3].c_str()), std::atoi(f[4].c_str()), f[9] == "yes"});
    }
    return images;
}

GreyPage grey_page(const std::string& pgm)
{
    GreyPage page;
    std::istringstream in(pgm);
    std::string magic;
    int max = 0;
    in >> magic >> page.width >> page.height >> max;
    // Only binary PGM with maxval 255 is accepted; anything else yields an empty page.
    if (magic != "P5" || max != 255 || page.width <= 0 || page.height <= 0)
        return {};
    // One whitespace byte follows maxval, e.g. "P5\n4 2\n255\n" leaves tellg at 10, so pixels
    // start at 11 with 4*2=8 bytes.
    const std::size_t start = static_cast<std::size_t>(in.tellg()) + 1;
    const std::size_t size = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
    if (pgm.size() < start + size)
        return {};
    page.pixels.assign(
        pgm.begin() + static_cast<std::ptrdiff_t>(start), pgm.begin() + static_cast<std::ptrdiff_t>(start + size));
    return page;
}

}  // namespace

PrintedPages read_printed(const std::string& postscript_file, const std::string& folder)
{
    PrintedPages printed;
    const std::string pdf = folder + "/printed.pdf";
    if (!run("ps2pdf " + quoted(postscript_file) + " " + quoted(pdf))
        || !run("pdftotext -bbox " + quoted(pdf) + " " + quoted(folder + "/printed.html"))
        || !run("pdftotext -layout " + quoted(pdf) + " " + quoted(folder + "/printed.txt"))
        || !run("pdfimages -list " + quoted(pdf) + " > " + quoted(folder + "/images.txt"))
        || !run("pdftoppm -r 72 -gray -f 1 -l 1 -singlefile " + quoted(pdf) + " " + quoted(folder + "/page1"))) {
        return printed;
    }
    const std::string html = read_file(folder + "/printed.html");
    // Each "<page " tag counts one page; the search resumes one past the last match.
    for (std::size_t at = html.find("<page "); at != std::string::npos; at = html.find("<page ", at + 1))
        ++printed.page_count;
    printed.words = test_pdf::read_pdf_words(html);
    printed.images = images_of(read_file(folder + "/images.txt"));
    printed.first_page = grey_page(read_file(folder + "/page1.pgm"));
    printed.text = read_file(folder + "/printed.txt");
    // Stays false if any tool failed, leaving every field empty.
    printed.read = true;
    return printed;
}

std::vector<PrintedWord> line_of(const std::vector<PrintedWord>& words, std::size_t i)
{
    std::vector<PrintedWord> line;
    const PrintedWord& w = words[i];
    for (const PrintedWord& other : words) {
        const double middle = (other.y_min + other.y_max) / 2;
        // Words whose vertical middle lies strictly inside words[i]'s span on its page join the
        // line, words[i] included; i must be in range.
        if (other.page == w.page && middle > w.y_min && middle < w.y_max)
            line.push_back(other);
    }
    // Stable, so words sharing x_min keep input order.
    std::stable_sort(
        line.begin(), line.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.x_min < b.x_min; });
    return line;
}

}  // namespace screen_test
