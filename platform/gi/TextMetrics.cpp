/*
 * Measures texts from the glyph tables of a regular and a bold font, without drawing them.
 * Characters are found by code point and their advances summed as whole font units, which are
 * divided once at the end so that no rounding builds up along a text. CAD texts are divided by the
 * cap height, page texts by the em. textBox works from advances alone; shownBox starts from its
 * result and widens it by the extents of each glyph.
 */
#include "gi/TextMetrics.h"

#include "gi/LiberationSansMetrics.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

// The glyphs from first up to, but not including, last. They must be sorted by ascending code
// point, as findGlyph searches by halving.
struct FontTable {
    const GlyphMetrics* first;
    const GlyphMetrics* last;
    int unitsPerEm;
    int capHeight;
};

const FontTable& fontTable(TextMetrics::FontWeight weight) {
    static const FontTable regular{LiberationSans::kGlyphs, LiberationSans::kGlyphs + LiberationSans::kGlyphCount,
                                   LiberationSans::kUnitsPerEm, LiberationSans::kCapHeight};
    static const FontTable bold{LiberationSansBold::kGlyphs,
                                LiberationSansBold::kGlyphs + LiberationSansBold::kGlyphCount,
                                LiberationSansBold::kUnitsPerEm, LiberationSansBold::kCapHeight};
    return weight == TextMetrics::FontWeight::Bold ? bold : regular;
}

const GlyphMetrics* findGlyph(const FontTable& font, char32_t character) {
    const auto* found = std::lower_bound(font.first, font.last, character,
                                         [](const GlyphMetrics& glyph, char32_t c) { return glyph.codePoint < c; });
    return found != font.last && found->codePoint == character ? found : nullptr;
}

// A character the font lacks is measured as "n".
const GlyphMetrics& glyphOf(const FontTable& font, char32_t character) {
    const GlyphMetrics* glyph = findGlyph(font, character);
    // The fallback is dereferenced unchecked, so each table must contain "n".
    return glyph != nullptr ? *glyph : *findGlyph(font, U'n');
}

int advanceInFontUnits(const FontTable& font, char32_t character) {
    return glyphOf(font, character).advance;
}

int advanceInFontUnits(char32_t character) {
    return advanceInFontUnits(fontTable(TextMetrics::FontWeight::Regular), character);
}

} // namespace

namespace TextMetrics {

double advanceInCapHeights(char32_t character) {
    return static_cast<double>(advanceInFontUnits(character)) / LiberationSans::kCapHeight;
}

double advanceInCapHeights(std::wstring_view text) {
    long units = 0;
    for (wchar_t c : text)
        units += advanceInFontUnits(static_cast<char32_t>(c));
    return static_cast<double>(units) / LiberationSans::kCapHeight;
}

double advanceInEm(std::wstring_view text, FontWeight weight) {
    const FontTable& font = fontTable(weight);
    long units = 0;
    for (wchar_t c : text)
        units += advanceInFontUnits(font, static_cast<char32_t>(c));
    return static_cast<double>(units) / font.unitsPerEm;
}

double capHeightInEm(FontWeight weight) {
    const FontTable& font = fontTable(weight);
    return static_cast<double>(font.capHeight) / font.unitsPerEm;
}

// The inverse of capHeightInEm for the regular weight.
double emPerCapHeight() {
    return static_cast<double>(LiberationSans::kUnitsPerEm) / LiberationSans::kCapHeight;
}

} // namespace TextMetrics

TextMetrics::TextBox TextMetrics::textBox(std::wstring_view text, double height, double widthFactor,
                                          double oblique, bool penups) {
    std::size_t first = 0;
    std::size_t last = text.size();
    if (!penups) {
        while (first < last && std::iswspace(text[first]))
            ++first;
        while (last > first && std::iswspace(text[last - 1]))
            --last;
    }
    // Without penups a text of nothing but spaces ends here too, not just an empty one.
    if (first == last)
        return {};
    const double scale = height * widthFactor;
    // Leading spaces that were trimmed still push the box to the right, since it is measured from
    // the insertion point.
    const double left = advanceInCapHeights(text.substr(0, first)) * scale;
    const double right = advanceInCapHeights(text.substr(0, last)) * scale;
    const double slant = height * std::tan(oblique);
    // The slant shifts the capitals' tops by height * tan(oblique). At height 10 and 15 degrees
    // that is 2.68, added on the right; a negative angle moves the left edge instead.
    return {{left + std::min(slant, 0.0), 0.0}, {right + std::max(slant, 0.0), height}};
}

TextMetrics::TextBox TextMetrics::shownBox(std::wstring_view text, double height, double widthFactor,
                                           double oblique, FontWeight weight) {
    TextBox box = textBox(text, height, widthFactor, oblique, false);
    const FontTable& font = fontTable(weight);
    // Font units to the text's units, across and along the baseline.
    const double up = height / font.capHeight;
    const double along = up * widthFactor;
    const double slant = std::tan(oblique);
    long pen = 0;
    // A box without size must be replaced by the first glyph's box, since joining the two would
    // pull in the origin.
    bool empty = box.min.isEqualTo(box.max);
    for (wchar_t c : text) {
        const GlyphMetrics& glyph = glyphOf(font, static_cast<char32_t>(c));
        // A glyph without width, such as a space, draws nothing and only moves the pen.
        if (glyph.left != glyph.right) {
            const double bottom = glyph.bottom * up;
            const double top = glyph.top * up;
            // The slant moves a point sideways by its height times the tangent, so below the
            // baseline it moves the other way. With bottom -2, top 8 and tangent 0.5 the shifts
            // are -1 and 4; the smaller goes to the left edge, the larger to the right.
            const AcGePoint2d low((pen + glyph.left) * along + std::min(bottom * slant, top * slant), bottom);
            const AcGePoint2d high((pen + glyph.right) * along + std::max(bottom * slant, top * slant), top);
            box.min = empty ? low : AcGePoint2d(std::min(box.min.x, low.x), std::min(box.min.y, low.y));
            box.max = empty ? high : AcGePoint2d(std::max(box.max.x, high.x), std::max(box.max.y, high.y));
            empty = false;
        }
        pen += glyph.advance;
    }
    return box;
}
