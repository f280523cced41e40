#pragma once

namespace korvande {

// The maker's own texts: the five lines at the head of the report, the same for every edition, and
// the telephone, fax and web address that the About page shows on their own. Kept together so that
// they can be replaced in one place.
struct ProducerTexts {
    char const* company_name;
    char const* street_line;
    char const* city_line;
    char const* phone_fax_line;
    char const* web_line;
    char const* telephone;
    char const* fax;
    char const* web_address;
};

inline constexpr ProducerTexts producer_texts{
    "ZAVO Flow Instruments, Inc.",
    "1200 Industrial Parkway",
    "Riverton, OH 45999",
    "Phone: (555) 010-2400   Fax: (555) 010-2401",
    "www.zavo.example",
    "(555) 010-2400",
    "(555) 010-2401",
    "www.zavo.example",
};

}  // namespace korvande
