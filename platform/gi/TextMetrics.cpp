#include "gi/TextMetrics.h"

#include "gi/LiberationSansMetrics.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

struct FontTable {
    const GlyphAdvance* first;
    const GlyphAdvance* last;
    int unitsPerEm;
    int capHeight;
};

const FontTable& fontTable(TextMetrics::FontWeight weight) {
    static const FontTable regular{LiberationSans::kAdvances, LiberationSans::kAdvances + LiberationSans::kAdvanceCount,
                                   LiberationSans::kUnitsPerEm, LiberationSans::kCapHeight};
    static const FontTable bold{LiberationSansBold::kAdvances,
                                LiberationSansBold::kAdvances + LiberationSansBold::kAdvanceCount,
                                LiberationSansBold::kUnitsPerEm, LiberationSansBold::kCapHeight};
    return weight == TextMetrics::FontWeight::Bold ? bold : regular;
}

const GlyphAdvance* findGlyph(const FontTable& font, char32_t character) {
    const auto* found = std::lower_bound(font.first, font.last, character,
                                         [](const GlyphAdvance& glyph, char32_t c) { return glyph.codePoint < c; });
    return found != font.last && found->codePoint == character ? found : nullptr;
}

int advanceInFontUnits(const FontTable& font, char32_t character) {
    const GlyphAdvance* glyph = findGlyph(font, character);
    return glyph != nullptr ? glyph->advance : findGlyph(font, U'n')->advance;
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
    if (first == last)
        return {};
    const double scale = height * widthFactor;
    const double left = advanceInCapHeights(text.substr(0, first)) * scale;
    const double right = advanceInCapHeights(text.substr(0, last)) * scale;
    const double slant = height * std::tan(oblique);
    return {{left + std::min(slant, 0.0), 0.0}, {right + std::max(slant, 0.0), height}};
}
