#pragma once
#include <cstddef>

// Advance widths of Liberation Sans Regular, the metric twin of Arial: the one source of text
// widths, so that a text measures the same on every machine. Values in font units.
namespace LiberationSans {

struct GlyphAdvance {
    char32_t codePoint;
    int advance;
};

extern const int kUnitsPerEm;
extern const int kCapHeight;
extern const int kAscender;
extern const int kDescender;
extern const GlyphAdvance kAdvances[];
extern const std::size_t kAdvanceCount;

} // namespace LiberationSans
