#include "platform/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/rich_text.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

// The characters before which a line does not break after a hyphen, as a word processor keeps
// them: closing brackets and punctuation, quotes, the no-break space, and the characters that
// themselves end a word part (another hyphen, a dash, "!", "?", "|", "\" and a soft hyphen).
// Before anything else, digits included, a hyphen ends a line part, after a blank too.
bool holds_to_a_hyphen(char next)
{
    static constexpr std::string_view kept = "\"'),./:;]}!?|\\-\x8B\x91\x92\x93\x94\x96\x9B\xA0\xAB\xAD\xBB";
    return kept.find(next) != std::string_view::npos;
}

// The postfix signs before which a line may break after a letter, as it may before a word
// ("%", the cent and the per mille sign); the Unicode rules keep them with the letter.
bool breaks_before_after_a_letter(char c) { return c == '%' || c == '\xA2' || c == '\x89'; }

// The characters the word processor classes otherwise than the Unicode rules, as the Unicode rules
// see them: the degree sign is a letter, which neither breaks before nor after it where the rules
// would, as a postfix sign, after a full stop and before a bracket; after a backslash a line may
// end as after "|" (before letters, digits and brackets, not before another one, a hyphen, a slash
// or a full stop); a closing brace holds to the letters and digits after it as ")" does.
char16_t as_classed(char c)
{
    switch (c) {
    case '\xB0':
        return u'a';
    case '\\':
        return u'|';
    case '}':
        return u')';
    default:
        return static_cast<char16_t>(windows_1252_character(static_cast<unsigned char>(c)));
    }
}

// A line does not end after a slash that ends that many characters of its word or fewer (from the
// blank or tab before it, or the paragraph's start): "lb/hr", "cu-ft/min" and a short address go whole to the
// next line, a long address breaks after its later slashes.
constexpr std::size_t slash_held_within = 65;

bool is_letter(char32_t c)
{
    const auto kind = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
    return kind == U_LB_ALPHABETIC || kind == U_LB_HEBREW_LETTER;
}

// One iterator for the thread, made once: making one reads ICU's rules. It holds on to the text it
// is given until it is given another: Iterating gives it an empty one when done, so that it never
// points at a text that has gone.
icu::BreakIterator* line_iterator()
{
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getUS(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

class Iterating {
public:
    Iterating(icu::BreakIterator& iterator, const icu::UnicodeString& text)
        : iterator_(iterator)
    {
        iterator_.setText(text);
    }
    ~Iterating()
    {
        static const icu::UnicodeString none;
        iterator_.setText(none);
    }
    Iterating(const Iterating&) = delete;
    Iterating& operator=(const Iterating&) = delete;

private:
    icu::BreakIterator& iterator_;
};

}  // namespace

std::vector<LineBreak> line_breaks(std::string_view text)
{
    std::vector<bool> breaks(text.size() + 1, false);
    // Every character of Windows-1252 is one UTF-16 unit: positions are the same in both.
    icu::UnicodeString units;
    for (char c : text)
        units.append(as_classed(c));
    if (icu::BreakIterator* iterator = line_iterator(); iterator != nullptr) {
        const Iterating iterating(*iterator, units);
        for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
            breaks[static_cast<std::size_t>(at)] = true;
    } else {
        // Without ICU's data: after blanks.
        for (std::size_t i = 0; i < text.size(); ++i)
            breaks[i + 1] = text[i] == ' ';
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        if (before == '-')
            breaks[i] = !holds_to_a_hyphen(text[i]);
        else if (before == '\t' || before == RichText::soft_hyphen_char || before == RichText::page_break_char)
            breaks[i] = false;
        else if (breaks_before_after_a_letter(text[i])
            && is_letter(windows_1252_character(static_cast<unsigned char>(before))))
            breaks[i] = true;
    }
    std::vector<LineBreak> kinds(breaks.size(), LineBreak::none);
    std::size_t word_start = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        if (before == ' ' || before == '\t')
            word_start = i;
        if (breaks[i])
            kinds[i]
                = before == '/' && i - word_start <= slash_held_within ? LineBreak::before_word : LineBreak::allowed;
    }
    kinds.back() = text.empty() ? LineBreak::none : LineBreak::allowed;
    return kinds;
}

}  // namespace platform
