#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// A fixed number of texts at positions 1 to count, compared by content (exact, case-sensitive).
class StringList {
public:
    // Every position holds the empty text.
    explicit StringList(std::size_t count);

    std::size_t count() const { return strings_.size(); }

    // A position outside 1 to count raises KorvandeError.
    void put_string(std::size_t position, std::string text);
    const std::string& string_at(std::size_t position) const;

    // The position of the first equal text, 0 when there is none. A binary search of the index.
    std::size_t index_of_string(std::string_view text) const;

private:
    std::size_t checked(std::size_t position) const;
    bool indexed_before(std::size_t a, std::size_t b) const;

    std::vector<std::string> strings_;
    // The positions less one, ordered by their texts and, among equal texts, by position.
    std::vector<std::size_t> index_;
};

// The keywords of a sizing file by their numbers.
enum class SizingKeyword : int {
    address1 = 1,
    address2,
    calibcom,
    calibfrq,
    calibno,
    calibvel,
    city,
    comment1,
    comment2,
    contact,
    country,
    custname,
    date,
    email,
    entry,
    fax,
    file,
    fluid,
    fluidnam,
    fmax,
    fmin,
    fnom,
    ftime,
    funits,
    gasname,
    meter,
    metercom,
    operator_,
    ordcode,
    ordlist,
    ordno,
    pfcalc,
    phone,
    pipeid,
    pipestd,
    pipeunit,
    pmax,
    pmin,
    pnom,
    ponum,
    punits,
    punitsga,
    repaddr,
    repcity,
    repcntry,
    repemail,
    repfax,
    rep,
    repphone,
    repstate,
    repzip,
    rotorpos,
    rotorcal,
    serialno,
    sg,
    state,
    tag,
    tmax,
    tmin,
    tnom,
    tunits,
    version,
    viscmax,
    viscmin,
    viscnom,
    zip,
};

inline constexpr std::size_t keyword_count = 66;

// The keywords at their numbers less one. Not sorted: REP comes after REPFAX, ROTORPOS before
// ROTORCAL, as sizing files have always numbered them.
inline constexpr std::array<std::string_view, keyword_count> sizing_keywords = {
    "ADDRESS1",
    "ADDRESS2",
    "CALIBCOM",
    "CALIBFRQ",
    "CALIBNO",
    "CALIBVEL",
    "CITY",
    "COMMENT1",
    "COMMENT2",
    "CONTACT",
    "COUNTRY",
    "CUSTNAME",
    "DATE",
    "EMAIL",
    "ENTRY",
    "FAX",
    "FILE",
    "FLUID",
    "FLUIDNAM",
    "FMAX",
    "FMIN",
    "FNOM",
    "FTIME",
    "FUNITS",
    "GASNAME",
    "METER",
    "METERCOM",
    "OPERATOR",
    "ORDCODE",
    "ORDLIST",
    "ORDNO",
    "PFCALC",
    "PHONE",
    "PIPEID",
    "PIPESTD",
    "PIPEUNIT",
    "PMAX",
    "PMIN",
    "PNOM",
    "PONUM",
    "PUNITS",
    "PUNITSGA",
    "REPADDR",
    "REPCITY",
    "REPCNTRY",
    "REPEMAIL",
    "REPFAX",
    "REP",
    "REPPHONE",
    "REPSTATE",
    "REPZIP",
    "ROTORPOS",
    "ROTORCAL",
    "SERIALNO",
    "SG",
    "STATE",
    "TAG",
    "TMAX",
    "TMIN",
    "TNOM",
    "TUNITS",
    "VERSION",
    "VISCMAX",
    "VISCMIN",
    "VISCNOM",
    "ZIP",
};

constexpr std::string_view keyword_text(SizingKeyword keyword)
{
    return sizing_keywords[static_cast<std::size_t>(keyword) - 1];
}

// The number of a keyword, 0 for a text that is none (exact, case-sensitive).
std::size_t keyword_number(std::string_view text);

// Fills a list of keyword_count positions with the keywords at their numbers.
void load_keyword_table(StringList& table);

// The filled keyword table, made once.
const StringList& sizing_keyword_table();

}  // namespace korvande
