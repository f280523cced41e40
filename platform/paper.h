#pragma once

namespace platform {

// A sheet of paper, portrait, in twips (1/1440 inch).
struct PaperSize {
    int width;
    int height;
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

inline constexpr PaperSize a4_paper{11906, 16838};  // 210 by 297 mm

// The device pixels that lie whole on a side of a sheet (twips) at that resolution: a pixel that
// would stand partly off the sheet is no part of the area a page's text is laid out in.
constexpr int whole_pixels(int twips, int pixels_per_inch)
{
    return static_cast<int>(static_cast<long long>(twips) * pixels_per_inch / 1440);
}

// The sheet the program prints on where it chooses one (a print to a file), and that the RTF
// files it writes ask for.
inline constexpr PaperSize print_paper = a4_paper;

// A page: its sheet and the margin kept free on each side of it, in twips, and the resolution its
// text is laid out at when printed (a print to a file lays out in points).
struct PageSetup {
    PaperSize paper;
    int margin;
    int pixels_per_inch = 72;
};

// The page the program prints on where it chooses the paper, and that the RTF files it writes ask
// for: the print paper with half an inch free on each side.
inline constexpr PageSetup printed_page{print_paper, 720};

}  // namespace platform
