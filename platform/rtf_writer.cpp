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
        } else if (c == RichText::soft_hyphen_char) {
            // RTF's optional hyphen, as word processors write it.
            out += "\\-";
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

// The document written out paragraph by paragraph; the character properties are written where
// they change.
class RtfWriter {
public:
    RtfWriter(const RichText& text, std::optional<PageSetup> page)
        : text_(text)
        , page_(page)
    {
    }

    std::string write()
    {
        collect_fonts();
        write_header();
        bool page_before = false;
        for (int p = 0; p < text_.paragraph_count(); ++p) {
            RichText::Paragraph paragraph = text_.paragraph(p);
            // Page breaks that end a paragraph's text start the next paragraph's page instead
            // (\pagebb): written where they stand, they would leave the paragraph's mark as an
            // empty line at the top of the next page, and a paragraph that holds nothing else
            // would be an empty line on one page or the other, where the layout has none.
            int text_end = paragraph.end;
            while (text_end > paragraph.start && text_.char_at(text_end - 1) == RichText::page_break_char)
                --text_end;
            const bool breaks_after = text_end < paragraph.end;
            if (breaks_after && text_end == paragraph.start) {
                page_before = true;
                continue;
            }
            paragraph.end = text_end;
            write_paragraph(paragraph, page_before);
            page_before = breaks_after;
        }
        out_ += "}\r\n";
        return std::move(out_);
    }

private:
    // Faces in order of use; the first is the default font.
    int font_index(const CharFormat& f)
    {
        const auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& e) { return e.first == f.face; });
        if (it != fonts_.end())
            return static_cast<int>(it - fonts_.begin());
        fonts_.emplace_back(f.face, f.charset);
        return static_cast<int>(fonts_.size()) - 1;
    }

    void collect_fonts()
    {
        for (const RichText::Run& run : text_.runs(0, text_.length()))
            font_index(run.format);
        // The paragraph marks' faces, which an empty paragraph may have alone.
        if (text_.length() > 0) {
            for (int p = 0; p < text_.paragraph_count(); ++p)
                font_index(text_.char_format_at(text_.paragraph(p).end));
        }
        if (fonts_.empty())
            font_index(text_.length() > 0 ? text_.char_format_at(0) : CharFormat{});
    }

    void write_header()
    {
        out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts_[i].second) + " ";
            append_text(out_, fonts_[i].first);
            out_ += ";}";
        }
        out_ += "}\r\n\\deftab" + std::to_string(default_tab_twips);
        if (page_) {
            const std::string m = std::to_string(page_->margin);
            out_ += "\\paperw" + std::to_string(page_->paper.width) + "\\paperh" + std::to_string(page_->paper.height)
                + "\\margl" + m + "\\margr" + m + "\\margt" + m + "\\margb" + m;
        }
        out_ += "\\viewkind4\\uc1";
    }

    void write_paragraph_properties(const RichText::Paragraph& paragraph, bool page_before)
    {
        const ParagraphFormat& pf = paragraph.format;
        out_ += "\\pard";
        if (page_before)
            out_ += "\\pagebb";
        out_ += pf.alignment == PFA_CENTER ? "\\qc" : pf.alignment == PFA_RIGHT ? "\\qr" : "\\ql";
        if (pf.start_indent != 0)
            out_ += "\\li" + std::to_string(pf.start_indent);
        if (pf.right_indent != 0)
            out_ += "\\ri" + std::to_string(pf.right_indent);
        if (pf.first_line_offset != 0)
            out_ += "\\fi" + std::to_string(pf.first_line_offset);
        if (pf.keep_with_next)
            out_ += "\\keepn";
        for (int stop : pf.tab_stops)
            out_ += "\\tx" + std::to_string(stop);
    }

    void write_paragraph(const RichText::Paragraph& paragraph, bool page_before)
    {
        write_paragraph_properties(paragraph, page_before);
        const std::vector<RichText::Run> runs = text_.runs(paragraph.start, paragraph.end);
        if (page_) {
            // Negative: exactly that pitch, whatever the fonts' own line spacing in the word processor.
            const int ppi = std::max(1, page_->pixels_per_inch);
            const int pitch = line_metric(text_, runs, paragraph.start, ppi).height * 1440 / ppi;
            out_ += "\\sl-" + std::to_string(pitch) + "\\slmult0";
        }
        const int end_blanks = aligned_end_blanks(paragraph);
        bool after_control_word = true;
        for (const RichText::Run& run : runs) {
            const std::string props = changed_props(run.format);
            // A blank ends the control words before the text; text right after text needs none.
            if (!props.empty() || after_control_word)
                out_ += props + ' ';
            const auto split = static_cast<std::size_t>(std::clamp(end_blanks - run.start, 0, int(run.text.size())));
            append_text(out_, run.text.substr(0, split));
            for (std::size_t i = split; i < run.text.size(); ++i)
                out_ += "\\~";
            after_control_word = false;
        }
        // The mark takes the format of the paragraph's break (of the last character at the end of
        // the text): without one, a word processor gives an empty paragraph a size of its own.
        if (text_.length() > 0)
            out_ += changed_props(text_.char_format_at(paragraph.end));
        // Every paragraph ends with its mark, the last one too: word processors drop a last
        // paragraph that has none, and with it an empty line that ends the text.
        out_ += "\\par\r\n";
    }

    // Where the blanks that end a centred or right-aligned paragraph start (its end when it is
    // neither). A word processor leaves a line's blanks at its end out when it aligns the line,
    // where the layout counts them; written as non-breaking blanks, they count there too.
    int aligned_end_blanks(const RichText::Paragraph& paragraph) const
    {
        const int alignment = paragraph.format.alignment;
        int from = paragraph.end;
        if (alignment != PFA_CENTER && alignment != PFA_RIGHT)
            return from;
        while (from > paragraph.start && text_.char_at(from - 1) == ' ')
            --from;
        return from;
    }

    // The properties of a character that differ from those written before it.
    std::string changed_props(const CharFormat& f)
    {
        std::string props;
        if (first_run_ || f.face != current_.face)
            props += "\\f" + std::to_string(font_index(f));
        if (first_run_ || f.height != current_.height)
            props += "\\fs" + std::to_string((f.height + 5) / 10);
        if (first_run_ || f.bold != current_.bold)
            props += f.bold ? "\\b" : "\\b0";
        if (first_run_ || f.italic != current_.italic)
            props += f.italic ? "\\i" : "\\i0";
        if (first_run_ || f.underline != current_.underline)
            props += f.underline ? "\\ul" : "\\ulnone";
        // No pair kerning, which word processors apply unless told: the layout measures
        // characters without it, and the columns found by that measure must hold on paper.
        if (first_run_)
            props += "\\kerning0";
        current_ = f;
        first_run_ = false;
        return props;
    }

    const RichText& text_;
    std::optional<PageSetup> page_;
    std::vector<std::pair<std::string, int>> fonts_;
    std::string out_;
    CharFormat current_;
    bool first_run_ = true;
};

}  // namespace

std::string to_rtf(const RichText& text, std::optional<PageSetup> page) { return RtfWriter(text, page).write(); }

}  // namespace platform
