#include "platform/rtf_writer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/rich_text_layout.h"

namespace platform {

namespace {

void append_text(std::string& out, const std::string& text)
{
    char previous = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' && previous == ' ') {
            // An empty group between the blanks of a run: Writer reads a run of blanks in one piece
            // as blanks widened by a narrow space each, which pushes the columns after it past
            // their tab stops.
            out += "{} ";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == RichText::page_break_char) {
            out += "\\page ";
        } else if (u < 0x20 || u >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", u);
            out += hex;
        } else {
            out += c;
        }
        previous = c;
    }
}

}  // namespace

std::string to_rtf(const RichText& text, std::optional<PageSetup> page)
{
    // Faces in order of use; the first is the default font.
    std::vector<std::pair<std::string, int>> fonts;
    auto font_index = [&](const CharFormat& f) {
        const auto it = std::find_if(fonts.begin(), fonts.end(), [&](const auto& e) { return e.first == f.face; });
        if (it != fonts.end())
            return static_cast<int>(it - fonts.begin());
        fonts.emplace_back(f.face, f.charset);
        return static_cast<int>(fonts.size()) - 1;
    };
    const std::vector<RichText::Run> all_runs = text.runs(0, text.length());
    for (const RichText::Run& run : all_runs)
        font_index(run.format);
    // The paragraph marks' faces, which an empty paragraph may have alone.
    if (text.length() > 0) {
        for (int p = 0; p < text.paragraph_count(); ++p)
            font_index(text.char_format_at(text.paragraph(p).end));
    }
    if (fonts.empty())
        font_index(text.length() > 0 ? text.char_format_at(0) : CharFormat{});

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts[i].second) + " ";
        append_text(out, fonts[i].first);
        out += ";}";
    }
    out += "}\r\n\\deftab" + std::to_string(default_tab_twips);
    if (page) {
        const std::string m = std::to_string(page->margin);
        out += "\\paperw" + std::to_string(page->paper.width) + "\\paperh" + std::to_string(page->paper.height)
            + "\\margl" + m + "\\margr" + m + "\\margt" + m + "\\margb" + m;
    }
    out += "\\viewkind4\\uc1";

    CharFormat current;
    bool first_run = true;
    bool after_control_word = false;
    bool page_before = false;
    for (int p = 0; p < text.paragraph_count(); ++p) {
        RichText::Paragraph paragraph = text.paragraph(p);
        // Page breaks that end a paragraph's text start the next paragraph's page instead
        // (\pagebb): written where they stand, they would leave the paragraph's mark as an empty
        // line at the top of the next page, and a paragraph that holds nothing else would be
        // an empty line on one page or the other, where the layout has none.
        int text_end = paragraph.end;
        while (text_end > paragraph.start && text.char_at(text_end - 1) == RichText::page_break_char)
            --text_end;
        const bool breaks_after = text_end < paragraph.end;
        if (breaks_after && text_end == paragraph.start) {
            page_before = true;
            continue;
        }
        paragraph.end = text_end;
        const ParagraphFormat& pf = paragraph.format;
        out += "\\pard";
        if (page_before)
            out += "\\pagebb";
        page_before = breaks_after;
        out += pf.alignment == PFA_CENTER ? "\\qc" : pf.alignment == PFA_RIGHT ? "\\qr" : "\\ql";
        if (pf.start_indent != 0)
            out += "\\li" + std::to_string(pf.start_indent);
        if (pf.right_indent != 0)
            out += "\\ri" + std::to_string(pf.right_indent);
        if (pf.first_line_offset != 0)
            out += "\\fi" + std::to_string(pf.first_line_offset);
        if (pf.keep_with_next)
            out += "\\keepn";
        for (int stop : pf.tab_stops)
            out += "\\tx" + std::to_string(stop);
        const std::vector<RichText::Run> runs = text.runs(paragraph.start, paragraph.end);
        if (page) {
            // Negative: exactly that pitch, whatever the fonts' own line spacing in the word processor.
            const int ppi = std::max(1, page->pixels_per_inch);
            const int pitch = line_metric(text, runs, paragraph.start, ppi).height * 1440 / ppi;
            out += "\\sl-" + std::to_string(pitch) + "\\slmult0";
        }
        after_control_word = true;
        // The properties of a character that differ from those written before it.
        const auto changed_props = [&](const CharFormat& f) {
            std::string props;
            if (first_run || f.face != current.face)
                props += "\\f" + std::to_string(font_index(f));
            if (first_run || f.height != current.height)
                props += "\\fs" + std::to_string((f.height + 5) / 10);
            if (first_run || f.bold != current.bold)
                props += f.bold ? "\\b" : "\\b0";
            if (first_run || f.italic != current.italic)
                props += f.italic ? "\\i" : "\\i0";
            if (first_run || f.underline != current.underline)
                props += f.underline ? "\\ul" : "\\ulnone";
            // No pair kerning, which word processors apply unless told: the layout measures
            // characters without it, and the columns found by that measure must hold on paper.
            if (first_run)
                props += "\\kerning0";
            current = f;
            first_run = false;
            return props;
        };
        for (const RichText::Run& run : runs) {
            const std::string props = changed_props(run.format);
            // A blank ends the control words before the text; text right after text needs none.
            if (!props.empty() || after_control_word)
                out += props + ' ';
            append_text(out, run.text);
            after_control_word = false;
        }
        // The mark takes the format of the paragraph's break (of the last character at the end of
        // the text): without one, a word processor gives an empty paragraph a size of its own.
        if (text.length() > 0)
            out += changed_props(text.char_format_at(paragraph.end));
        // Every paragraph ends with its mark, the last one too: word processors drop a last
        // paragraph that has none, and with it an empty line that ends the text.
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

}  // namespace platform
