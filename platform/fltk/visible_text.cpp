#include "platform/fltk/visible_text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace platform::fltk {

namespace {

// The advances of the characters of the current font, kept per font: a long text asks for the
// same few characters over and over. Or those a function gives.
class Advances {
public:
    Advances()
    {
        static std::map<std::pair<Fl_Font, Fl_Fontsize>, std::unordered_map<unsigned, double>> fonts;
        widths_ = &fonts[{fl_font(), fl_size()}];
    }
    explicit Advances(const CharacterAdvance& advance)
        : advance_(&advance)
    {
    }

    // The advance of the character at p, and where the next one starts.
    double next(const char*& p, const char* end)
    {
        int length = 0;
        const unsigned character = fl_utf8decode(p, end, &length);
        p += std::max(1, length);
        if (advance_ != nullptr)
            return (*advance_)(character);
        const auto [it, added] = widths_->try_emplace(character, 0.0);
        if (added)
            it->second = fl_width(character);
        return it->second;
    }

private:
    std::unordered_map<unsigned, double>* widths_ = nullptr;
    const CharacterAdvance* advance_ = nullptr;
};

double advance_of(Advances& advances, std::string_view utf8)
{
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    double width = 0;
    while (p < end)
        width += advances.next(p, end);
    return width;
}

// The columns of the current clip on the line of text at the baseline; empty when none.
std::pair<int, int> clip_columns(int baseline)
{
    // Wide enough for any window, narrow enough for the X server's 16-bit rectangles.
    constexpr int reach = 16000;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    fl_clip_box(-reach, baseline - fl_height(), 2 * reach, fl_height() + fl_descent(), x, y, w, h);
    return {x, x + std::max(0, w)};
}

}  // namespace

void draw_visible_text(std::string_view utf8, int x, int baseline)
{
    const auto [left, right] = clip_columns(baseline);
    if (left >= right || utf8.empty())
        return;
    Advances advances;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    // Characters that end left of the clip are passed over...
    const char* first = p;
    double at = x;
    while (p < end) {
        const double w = advances.next(p, end);
        if (at + w > left)
            break;
        at += w;
        first = p;
    }
    // ...and those that start right of it are not drawn.
    p = first;
    double next = at;
    while (p < end && next < right)
        next += advances.next(p, end);
    if (p > first)
        fl_draw(first, static_cast<int>(p - first), static_cast<int>(std::lround(at)), baseline);
}

double text_advance(std::string_view utf8)
{
    Advances advances;
    return advance_of(advances, utf8);
}

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Where a word wider than a line is cut: after the last separator that leaves the part fitting
// and fills at least half the line, else after the last character that fits (the first one at
// least).
std::size_t cut_point(Advances& advances, std::string_view word, double width)
{
    const char* const begin = word.data();
    const char* const end = begin + word.size();
    const char* p = begin;
    double at = 0;
    std::size_t fits = 0;
    std::size_t after_separator = 0;
    while (p < end) {
        const char* character = p;
        at += advances.next(p, end);
        if (at > width && fits > 0)
            break;
        fits = static_cast<std::size_t>(p - begin);
        if (is_separator(*character) && at >= width / 2)
            after_separator = fits;
    }
    return after_separator > 0 ? after_separator : fits;
}

// A paragraph in lines: a word goes on the line where it fits after the blanks before it, else it
// starts the next line and those blanks go.
void wrap_paragraph(Advances& advances, std::string_view paragraph, double width, std::vector<std::string>& lines)
{
    std::string line;
    double line_width = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t word_at = std::min(paragraph.find_first_not_of(' ', start), paragraph.size());
        const std::string_view blanks = paragraph.substr(start, word_at - start);
        const double blanks_width = advance_of(advances, blanks);
        if (word_at == paragraph.size()) {
            // The blanks that end the paragraph stay where they fit.
            if (line_width + blanks_width <= width)
                line += blanks;
            break;
        }
        const std::size_t word_end = std::min(paragraph.find(' ', word_at), paragraph.size());
        std::string_view word = paragraph.substr(word_at, word_end - word_at);
        double word_width = advance_of(advances, word);
        start = word_end;
        if (line_width + blanks_width + word_width <= width) {
            line += blanks;
            line += word;
            line_width += blanks_width + word_width;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        while (word_width > width && word.size() > 1) {
            const std::size_t cut = cut_point(advances, word, width);
            if (cut >= word.size())
                break;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            word_width = advance_of(advances, word);
        }
        line.assign(word);
        line_width = word_width;
    }
    lines.push_back(std::move(line));
}

std::vector<std::string> wrap_text(Advances& advances, std::string_view utf8, double width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::size_t next = end + 1;
        if (end > start && utf8[end - 1] == '\r')
            --end;
        wrap_paragraph(advances, utf8.substr(start, end - start), width, lines);
        start = next;
    }
    return lines;
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view utf8, double width)
{
    Advances advances;
    return wrap_text(advances, utf8, width);
}

std::vector<std::string> wrap_lines(std::string_view utf8, double width, const CharacterAdvance& advance)
{
    Advances advances(advance);
    return wrap_text(advances, utf8, width);
}

}  // namespace platform::fltk
