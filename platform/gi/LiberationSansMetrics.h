#pragma once
#include <cstddef>

// Advance widths of Liberation Sans Regular and Bold, the metric twins of Arial: the one source of
// text widths, so that a text measures the same on every machine. With each glyph the box it covers
// drawn in Liberation Sans or in Nimbus Sans, the other free font of these widths, which PDF readers
// take for Helvetica: what a reader may show of it. Values in font units.
struct GlyphMetrics {
    char32_t codePoint;
    int advance;
    // From the glyph's origin on the baseline; all 0 for a glyph that draws nothing.
    int left;
    int bottom;
    int right;
    int top;
};

namespace LiberationSans {

extern const int kUnitsPerEm;
extern const int kCapHeight;
extern const int kAscender;
extern const int kDescender;
extern const GlyphMetrics kGlyphs[];
extern const std::size_t kGlyphCount;

} // namespace LiberationSans

namespace LiberationSansBold {

extern const int kUnitsPerEm;
extern const int kCapHeight;
extern const int kAscender;
extern const int kDescender;
extern const GlyphMetrics kGlyphs[];
extern const std::size_t kGlyphCount;

} // namespace LiberationSansBold
