#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

// A face at one size, measured from its font file as a word processor measures it: it lays a line
// out on a reference device of 8640 pixels to the inch (six to a twip), where each character's
// advance is the font's unhinted one rounded to a whole pixel, and a line is as wide as those
// pixels add up to, on any device. Positions on a device are in 1/64 of its pixel; ascent and
// descent are whole pixels.
class ScaledFont {
public:
    static constexpr int reference_pixels_per_inch = 8640;

    struct Face {
        std::string family;  // as fontconfig names the face it chose
        std::string file;  // the font file and the face's index in it; empty for the stand-in
        int index = 0;
        int units_per_em = 2048;
        int ascender = 0;  // font units above the baseline, descender below it (both >= 0)
        int descender = 0;
        std::array<int, 256> advance{};  // font units, by byte of Windows-1252
    };

    // The face with an em of reference_em pixels of the reference device, on a device of that many
    // pixels to the inch.
    ScaledFont(const Face& face, long long reference_em, int pixels_per_inch);

    const std::string& family() const { return face_->family; }
    long long em_64() const { return em_64_; }
    // A character's advance in pixels of the reference device.
    long long reference_advance(char c) const;
    // A width in pixels of the reference device, in 1/64 pixel of this one.
    long long reference_64(long long reference) const;
    long long advance_64(char c) const { return reference_64(reference_advance(c)); }
    // Characters side by side: their reference advances added up, and the sum scaled to the device
    // once, so that a line of them is as wide on every device as the word processor makes it.
    long long width_64(std::string_view text) const;
    int ascent() const;
    int descent() const;
    int height() const { return ascent() + descent(); }

private:
    long long scaled(long long units) const;

    const Face* face_;
    long long reference_em_;  // the em in pixels of the reference device
    int pixels_per_inch_;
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
    // That face at a point size in twips on a device of that many pixels to the inch.
    ScaledFont font(std::string_view name, bool bold, bool italic, int twips, int pixels_per_inch)
    {
        return ScaledFont(face(name, bold, italic), reference_em_for(twips), pixels_per_inch);
    }
    // A point size in twips as the em in pixels of the reference device.
    static long long reference_em_for(int twips)
    {
        return static_cast<long long>(twips) * ScaledFont::reference_pixels_per_inch / 1440;
    }

private:
    struct Library;
    ScaledFont::Face read_face(const std::string& name, bool bold, bool italic);

    std::unique_ptr<Library> library_;
    std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<ScaledFont::Face>> faces_;
};

}  // namespace platform
