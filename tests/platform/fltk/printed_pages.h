#pragma once
#include <string>
#include <vector>

#include "support/pdf_words.h"

namespace screen_test {

// A printed PostScript file as ghostscript reads it (ps2pdf), and what poppler reads back from
// that PDF: the words with their boxes (pdftotext -bbox), the images (pdfimages -list) and the
// first page as grey pixels at one to the point (pdftoppm). The work files go to folder.
using PrintedWord = test_pdf::PdfWord;

struct PrintedImage {
    int page;  // the first page 1
    int width;
    int height;
    bool interpolated;
};

struct GreyPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct PrintedPages {
    bool read = false;  // ghostscript and poppler read the file
    int page_count = 0;
    std::vector<PrintedWord> words;  // by page, then by line (top to bottom), then left to right
    std::vector<PrintedImage> images;
    GreyPage first_page;
    std::string text;  // pdftotext's plain text
};

PrintedPages read_printed(const std::string& postscript_file, const std::string& folder);

// The words on the same line as words[i] (those whose middle lies within its height), in order.
std::vector<PrintedWord> line_of(const std::vector<PrintedWord>& words, std::size_t i);

}  // namespace screen_test
