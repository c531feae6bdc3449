// Writes the glyph table of a TrueType font as C++ source, so that text widths are the same on every
// machine and the build needs no font: each glyph's advance width, and the box its outline covers in
// that font and in its twins, the fonts of the same widths that a reader may draw the text with
// instead. Run once by hand; the output is committed:
//
//   g++ -std=c++20 -O2 tools/fontmetrics/generate_font_metrics.cpp -o /tmp/generate_font_metrics
//       $(pkg-config --cflags --libs freetype2)
//   /tmp/generate_font_metrics /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
//       LiberationSans /usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf
//       > platform/gi/LiberationSansMetrics.cpp
//   /tmp/generate_font_metrics /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
//       LiberationSansBold /usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf
//       > platform/gi/LiberationSansBoldMetrics.cpp
// (each command on one line). The second argument names the table's namespace, the ones after it
// the twins (fonts-liberation and fonts-urw-base35 hold these files).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct WantedCharacter {
    FT_ULong code;
    FT_ULong standIn; // measured in its place when the font lacks it; 0: leave it out
};

// ASCII, Latin-1 and the signs that reinforcement drawings write beyond it (dashes, quotes, euro,
// bullet, ellipsis, the diameter sign, which Liberation Sans draws as its Ø), and the rest of code
// page 1250, in which the PDF lists write Central European names. Sorted by code point.
std::vector<WantedCharacter> wantedCharacters() {
    std::vector<WantedCharacter> wanted;
    for (FT_ULong c = 0x20; c <= 0x7E; ++c)
        wanted.push_back({c, 0});
    for (FT_ULong c = 0xA0; c <= 0xFF; ++c)
        wanted.push_back({c, 0});
    for (FT_ULong c :
         {0x2013ul, 0x2014ul, 0x2018ul, 0x2019ul, 0x201Cul, 0x201Dul, 0x2022ul, 0x2026ul, 0x20ACul})
        wanted.push_back({c, 0});
    for (FT_ULong c : {0x0102ul, 0x0103ul, 0x0104ul, 0x0105ul, 0x0106ul, 0x0107ul, 0x010Cul, 0x010Dul, 0x010Eul,
                       0x010Ful, 0x0110ul, 0x0111ul, 0x0118ul, 0x0119ul, 0x011Aul, 0x011Bul, 0x0139ul, 0x013Aul,
                       0x013Dul, 0x013Eul, 0x0141ul, 0x0142ul, 0x0143ul, 0x0144ul, 0x0147ul, 0x0148ul, 0x0150ul,
                       0x0151ul, 0x0154ul, 0x0155ul, 0x0158ul, 0x0159ul, 0x015Aul, 0x015Bul, 0x015Eul, 0x015Ful,
                       0x0160ul, 0x0161ul, 0x0162ul, 0x0163ul, 0x0164ul, 0x0165ul, 0x016Eul, 0x016Ful, 0x0170ul,
                       0x0171ul, 0x0179ul, 0x017Aul, 0x017Bul, 0x017Cul, 0x017Dul, 0x017Eul, 0x02C7ul, 0x02D8ul,
                       0x02D9ul, 0x02DBul, 0x02DDul, 0x201Aul, 0x201Eul, 0x2020ul, 0x2021ul, 0x2030ul, 0x2039ul,
                       0x203Aul, 0x2122ul})
        wanted.push_back({c, 0});
    wanted.push_back({0x2205, 0xD8});
    std::sort(wanted.begin(), wanted.end(),
              [](const WantedCharacter& a, const WantedCharacter& b) { return a.code < b.code; });
    return wanted;
}


// The box a glyph's outline covers, in the units of a font of `unitsPerEm`; empty for a glyph
// that draws nothing.
struct Ink {
    bool empty = true;
    long left = 0;
    long bottom = 0;
    long right = 0;
    long top = 0;

    void join(const Ink& other) {
        if (other.empty)
            return;
        if (empty) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
};

// The character's glyph, or its stand-in's; 0 when the font has neither.
FT_UInt glyphOf(FT_Face face, const WantedCharacter& wanted) {
    FT_UInt glyph = FT_Get_Char_Index(face, wanted.code);
    if (glyph == 0 && wanted.standIn != 0)
        glyph = FT_Get_Char_Index(face, wanted.standIn);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
        return 0;
    return glyph;
}

// The loaded glyph's outline box scaled to `unitsPerEm`, rounded outwards.
Ink inkOf(FT_Face face, int unitsPerEm) {
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    if (m.width == 0 || m.height == 0)
        return {};
    const double scale = static_cast<double>(unitsPerEm) / face->units_per_EM;
    return {false, std::lround(std::floor(m.horiBearingX * scale)),
            std::lround(std::floor((m.horiBearingY - m.height) * scale)),
            std::lround(std::ceil((m.horiBearingX + m.width) * scale)), std::lround(std::ceil(m.horiBearingY * scale))};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf NAMESPACE [TWIN...] > Metrics.cpp\n", argv[0]);
        return 2;
    }
    const char* space = argv[2];
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    if (FT_Init_FreeType(&library) != 0)
        return 1;
    for (int i = 1; i < argc; ++i) {
        if (i == 2)
            continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library, argv[i], 0, &face) != 0) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 1;
        }
        faces.push_back(face);
    }
    FT_Face face = faces.front();
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 == nullptr || os2->version < 2) {
        std::fprintf(stderr, "%s has no OS/2 table with a cap height\n", argv[1]);
        return 1;
    }

    std::string twins;
    for (std::size_t i = 1; i < faces.size(); ++i)
        twins += std::string(i == 1 ? ", glyph boxes joined with those of " : ", ") + faces[i]->family_name + " " +
                 faces[i]->style_name;
    std::printf("// Generated by tools/fontmetrics/generate_font_metrics.cpp from %s %s%s. Do not edit.\n",
                face->family_name, face->style_name, twins.c_str());
    std::printf("#include \"gi/LiberationSansMetrics.h\"\n\n");
    std::printf("namespace %s {\n\n", space);
    std::printf("const int kUnitsPerEm = %d;\n", face->units_per_EM);
    std::printf("const int kCapHeight = %d;\n", os2->sCapHeight);
    std::printf("const int kAscender = %d;\n", face->ascender);
    std::printf("const int kDescender = %d;\n\n", face->descender);
    std::printf("// Code point, advance width, and the box the glyph covers in any of the fonts (left, bottom, right,\n");
    std::printf("// top from its origin on the baseline; all 0 when it draws nothing), in font units; sorted by\n");
    std::printf("// code point.\n");
    std::printf("// clang-format off\n");
    std::printf("const GlyphMetrics kGlyphs[] = {\n");
    std::size_t count = 0;
    for (const WantedCharacter& wanted : wantedCharacters()) {
        if (glyphOf(face, wanted) == 0)
            continue;
        const long advance = face->glyph->metrics.horiAdvance;
        Ink ink = inkOf(face, face->units_per_EM);
        for (std::size_t i = 1; i < faces.size(); ++i) {
            if (glyphOf(faces[i], wanted) == 0)
                continue;
            ink.join(inkOf(faces[i], face->units_per_EM));
            const double twinAdvance =
                static_cast<double>(faces[i]->glyph->metrics.horiAdvance) * face->units_per_EM / faces[i]->units_per_EM;
            if (std::abs(twinAdvance - advance) > 1.0)
                std::fprintf(stderr, "U+%04lX: %s advances %.0f, %s %ld\n", wanted.code, faces[i]->family_name,
                             twinAdvance, face->family_name, advance);
        }
        std::printf("    {0x%04lX, %ld, %ld, %ld, %ld, %ld},\n", wanted.code, advance, ink.left, ink.bottom, ink.right,
                    ink.top);
        ++count;
    }
    std::printf("};\n");
    std::printf("// clang-format on\n\n");
    std::printf("const std::size_t kGlyphCount = %zu;\n\n", count);
    std::printf("} // namespace %s\n", space);
    for (FT_Face opened : faces)
        FT_Done_Face(opened);
    FT_Done_FreeType(library);
    return 0;
}
