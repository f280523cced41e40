/*
 * Measures text the way Win32 would for a face name, bold and italic. FontMetrics::shared holds
 * one cache of faces; the first request for a face asks fontconfig for its file and reads it with
 * FreeType into a Face: units per em, cell ascent and descent, and an advance for each
 * Windows-1252 byte. A ScaledFont turns that Face into device measures: advances go first into
 * units of its reference em, then into 1/64 pixels at its pixels per inch. Without FreeType or a
 * matching file the Face has plain half-em proportions.
 */
#include "platform/font_metrics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>

#include "platform/rounding.h"
#include "platform/text_encoding.h"

namespace platform {

// ---- ScaledFont ----

ScaledFont::ScaledFont(const Face& face, long long reference_em, int pixels_per_inch)
    : face_(&face)
    , reference_em_(std::max(1LL, reference_em))
    , pixels_per_inch_(std::max(1, pixels_per_inch))
    , em_64_(reference_64(reference_em_))
{
}

// Design units to 1/64 pixels: with units_per_em 2048 and em_64_ 1024, the ascender 1854 gives
// about 927.
long long ScaledFont::scaled(long long units) const { return divide_rounded(units * em_64_, face_->units_per_em); }

long long ScaledFont::reference_advance(char c) const
{
    // The byte is read as unsigned char so that bytes above 127 index 128 to 255 rather than going
    // negative.
    return divide_rounded(face_->advance[static_cast<unsigned char>(c)] * reference_em_, face_->units_per_em);
}

long long ScaledFont::reference_64(long long reference) const
{
    // Example: when pixels_per_inch_ equals reference_pixels_per_inch, 16 reference units give
    // 1024.
    return divide_rounded(reference * pixels_per_inch_ * 64, reference_pixels_per_inch);
}

long long ScaledFont::width_64(std::string_view text) const
{
    long long reference = 0;
    for (char c : text)
        reference += reference_advance(c);
    // Advances are added in reference units and turned into pixels once, for the whole text.
    return reference_64(reference);
}

// Adding 32 before dividing by 64 rounds a non-negative value to the nearest pixel: 927 gives 14.
int ScaledFont::ascent() const { return static_cast<int>((scaled(face_->ascender) + 32) / 64); }

int ScaledFont::descent() const { return static_cast<int>((scaled(face_->descender) + 32) / 64); }

// ---- FontMetrics ----

struct FontMetrics::Library {
    FT_Library freetype = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&freetype) != 0)
            freetype = nullptr;
    }
    ~Library()
    {
        if (freetype != nullptr)
            FT_Done_FreeType(freetype);
    }
};

FontMetrics& FontMetrics::shared()
{
    // Built on the first call and kept until the program ends, so its faces can be referred to for
    // that long.
    static FontMetrics metrics;
    return metrics;
}

FontMetrics::FontMetrics()
    : library_(std::make_unique<Library>())
{
}

FontMetrics::~FontMetrics() = default;

const ScaledFont::Face& FontMetrics::face(std::string_view name, bool bold, bool italic)
{
    // The key is lowercased, so "Arial" and "arial" share one slot; read_face still gets the name
    // as given.
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    auto& slot = faces_[{key, bold, italic}];
    // The slot is filled only once, so each face is read at most once per key.
    if (slot == nullptr)
        slot = std::make_unique<ScaledFont::Face>(read_face(std::string(name), bold, italic));
    return *slot;
}

namespace {

struct MatchedFile {
    std::string path;
    int index = 0;
    std::string family;
};

// The file fontconfig chooses for a face name, as any program on this system would get it.
MatchedFile match_file(const std::string& name, bool bold, bool italic)
{
    MatchedFile matched;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return matched;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only scalable fonts qualify; both substitution steps must run before FcFontMatch.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
            matched.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr)
            matched.family = reinterpret_cast<const char*>(family);
        // When the match has no index, face 0 of the file is used.
        FcPatternGetInteger(match, FC_INDEX, 0, &matched.index);
        // The file and family strings belong to the match, so they are copied out before it is
        // destroyed.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return matched;
}

// A face of plain proportions for a system without any font file: half an em per character.
ScaledFont::Face stand_in_face()
{
    ScaledFont::Face face;
    face.units_per_em = 2048;
    face.ascender = 1854;
    face.descender = 434;
    face.advance.fill(1024);
    return face;
}

}  // namespace

ScaledFont::Face FontMetrics::read_face(const std::string& name, bool bold, bool italic)
{
    const MatchedFile file = match_file(name, bold, italic);
    FT_Face ft = nullptr;
    if (library_->freetype == nullptr || file.path.empty()
        || FT_New_Face(library_->freetype, file.path.c_str(), file.index, &ft) != 0) {
        return stand_in_face();
    }
    ScaledFont::Face face;
    face.family = file.family;
    face.file = file.path;
    face.index = file.index;
    // A zero would make scaled divide by zero.
    face.units_per_em = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    // The cell as Win32 measures a TrueType font: the Windows ascent and descent of the font's
    // OS/2 table, else its ascender and descender.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        face.ascender = os2->usWinAscent;
        face.descender = os2->usWinDescent;
    } else {
        face.ascender = std::max<int>(0, ft->ascender);
        // FreeType gives the descender as a negative number, so it is negated.
        face.descender = std::max<int>(0, -ft->descender);
    }
    // Lets the code points from windows_1252_character find their glyphs.
    FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        // A byte the code page leaves undefined is measured as the font's missing-character glyph.
        const FT_UInt glyph = is_undefined_in_windows_1252(b) ? 0 : FT_Get_Char_Index(ft, windows_1252_character(b));
        FT_Fixed advance = 0;
        // With FT_LOAD_NO_SCALE the advance is in design units; if it fails, the entry keeps the
        // value the Face was built with.
        if (FT_Get_Advance(ft, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
            face.advance[static_cast<std::size_t>(byte)] = static_cast<int>(std::max<FT_Fixed>(0, advance));
    }
    FT_Done_Face(ft);
    return face;
}

}  // namespace platform
