#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

// A face at one size, measured from its font file. Advances are in 1/64 pixel, unhinted, so that
// they add up as a word processor adds them; ascent and descent are whole pixels.
class ScaledFont {
public:
    struct Face {
        std::string family;  // as fontconfig names the face it chose
        std::string file;  // the font file and the face's index in it; empty for the stand-in
        int index = 0;
        int units_per_em = 2048;
        int ascender = 0;  // font units above the baseline, descender below it (both >= 0)
        int descender = 0;
        std::array<int, 256> advance{};  // font units, by byte of Windows-1252
    };

    ScaledFont(const Face& face, long long em_64)
        : face_(&face)
        , em_64_(em_64)
    {
    }

    const std::string& family() const { return face_->family; }
    long long em_64() const { return em_64_; }
    long long advance_64(char c) const;
    // Characters side by side: their advances added up in font units, and the sum scaled, so that
    // a line of them is as wide as the font's unhinted advances make it, however many there are.
    long long width_64(std::string_view text) const;
    int advance_units(char c) const { return face_->advance[static_cast<unsigned char>(c)]; }
    long long units_64(long long units) const { return scaled(units); }
    int ascent() const;
    int descent() const;
    int height() const { return ascent() + descent(); }

private:
    long long scaled(long long units) const;

    const Face* face_;
    long long em_64_;  // the em in 1/64 pixel
};

// Fonts as a word processor finds and measures them: a face is resolved by its name through
// fontconfig, so that a face that is not installed is replaced by the one the system's
// configuration gives for it (Arial by its metric twin Liberation Sans, Courier New by Liberation
// Mono), and measured with FreeType from the font file. Every device and every backend that asks
// here measures a font alike.
class FontMetrics {
public:
    static FontMetrics& shared();

    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // The face for a name (any letter case) with bold and italic as asked; faces are read once.
    const ScaledFont::Face& face(std::string_view name, bool bold, bool italic);
    // That face with an em of em_64 / 64 pixels.
    ScaledFont font(std::string_view name, bool bold, bool italic, long long em_64)
    {
        return ScaledFont(face(name, bold, italic), em_64);
    }
    // A point size in twips on a device of that many pixels to the inch.
    static long long em_64_for(int twips, int pixels_per_inch);

private:
    struct Library;
    ScaledFont::Face read_face(const std::string& name, bool bold, bool italic);

    std::unique_ptr<Library> library_;
    std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<ScaledFont::Face>> faces_;
};

}  // namespace platform
