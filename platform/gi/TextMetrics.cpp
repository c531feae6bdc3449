#include "gi/TextMetrics.h"

#include "gi/LiberationSansMetrics.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

const LiberationSans::GlyphAdvance* findGlyph(char32_t character) {
    const auto* first = LiberationSans::kAdvances;
    const auto* last = first + LiberationSans::kAdvanceCount;
    const auto* found =
        std::lower_bound(first, last, character, [](const LiberationSans::GlyphAdvance& glyph, char32_t c) {
            return glyph.codePoint < c;
        });
    return found != last && found->codePoint == character ? found : nullptr;
}

int advanceInFontUnits(char32_t character) {
    static const int missingGlyphAdvance = findGlyph(U'n')->advance;
    const LiberationSans::GlyphAdvance* glyph = findGlyph(character);
    return glyph != nullptr ? glyph->advance : missingGlyphAdvance;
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
