#pragma once
// Reading back what poppler's pdftotext says of a PDF: the words of its pages with their boxes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace test_pdf {

inline std::string xml_unescape(const std::string& s)
{
    static const std::pair<const char*, const char*> entities[]
        = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&') {
            for (const auto& [entity, text] : entities) {
                if (s.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += text;
                    i += std::char_traits<char>::length(entity);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += s[i++];
    }
    return out;
}

// The value of an attribute inside one XML start tag, or "" when absent.
inline std::string attribute(const std::string& tag, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return "";
    const std::size_t start = at + key.size();
    return xml_unescape(tag.substr(start, tag.find('"', start) - start));
}

struct PdfWord {
    int page;
    double x_min, y_min, x_max, y_max;
    std::string text;
};

// The words of a PDF as pdftotext -bbox gives them, with their boxes in points from the top-left
// corner of their page (the first page 0).
inline std::vector<PdfWord> read_pdf_words(const std::string& html)
{
    std::vector<PdfWord> words;
    int page = -1;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 6, "<page ") == 0)
            ++page;
        if (html.compare(at, 6, "<word ") != 0)
            continue;
        const std::size_t tag_end = html.find('>', at);
        const std::string tag = html.substr(at, tag_end - at);
        const std::size_t text_end = html.find("</word>", tag_end);
        words.push_back({page, std::atof(attribute(tag, "xMin").c_str()), std::atof(attribute(tag, "yMin").c_str()),
            std::atof(attribute(tag, "xMax").c_str()), std::atof(attribute(tag, "yMax").c_str()),
            xml_unescape(html.substr(tag_end + 1, text_end - tag_end - 1))});
    }
    // In reading order: page, then line (words whose middle lies within the height of the line's
    // first word), then from left to right.
    std::stable_sort(words.begin(), words.end(),
        [](const PdfWord& a, const PdfWord& b) { return a.page != b.page ? a.page < b.page : a.y_max < b.y_max; });
    std::vector<PdfWord> ordered;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t end = first + 1;
        while (end < words.size() && words[end].page == words[first].page
            && (words[end].y_min + words[end].y_max) / 2 < words[first].y_max) {
            ++end;
        }
        std::vector<PdfWord> line(
            words.begin() + static_cast<std::ptrdiff_t>(first), words.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(
            line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.x_min < b.x_min; });
        ordered.insert(ordered.end(), line.begin(), line.end());
        first = end;
    }
    return ordered;
}

}  // namespace test_pdf
