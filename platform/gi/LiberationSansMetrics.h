#pragma once
#include <cstddef>

// Advance widths of Liberation Sans Regular and Bold, the metric twins of Arial: the one source of
// text widths, so that a text measures the same on every machine. Values in font units.
struct GlyphAdvance {
    char32_t codePoint;
    int advance;
};

namespace LiberationSans {

extern const int kUnitsPerEm;
extern const int kCapHeight;
extern const int kAscender;
extern const int kDescender;
extern const GlyphAdvance kAdvances[];
extern const std::size_t kAdvanceCount;

} // namespace LiberationSans

namespace LiberationSansBold {

extern const int kUnitsPerEm;
extern const int kCapHeight;
extern const int kAscender;
extern const int kDescender;
extern const GlyphAdvance kAdvances[];
extern const std::size_t kAdvanceCount;

} // namespace LiberationSansBold
