#pragma once
#include "ge/AcGePoint2d.h"

#include <string_view>

// Text measured in the one font the platform knows. A CAD text height is the height of a capital
// letter, so lengths come in cap heights: multiply by the text height (and the width factor).
namespace TextMetrics {

// Advance of one character; a character the font lacks advances like "n".
double advanceInCapHeights(char32_t character);
double advanceInCapHeights(std::wstring_view text);

// The font size (em) of a text whose capitals are one unit high.
double emPerCapHeight();

// A page font's weight: Arial regular or bold, as the PDF lists set their texts.
enum class FontWeight { Regular, Bold };
// Advance of a text in a font of size (em) 1.
double advanceInEm(std::wstring_view text, FontWeight weight);
// Height of the capitals of a font of size (em) 1.
double capHeightInEm(FontWeight weight);

// The box of a text in its own frame (baseline along x from the insertion point at the origin):
// from the baseline to the top of the capitals, across the advances of its characters, widened
// by the slant of an oblique text. Without penups the spaces at either end are left out, as
// nothing is drawn there. An empty text has an empty box at the origin.
struct TextBox {
    AcGePoint2d min;
    AcGePoint2d max;
};
TextBox textBox(std::wstring_view text, double height, double widthFactor, double oblique, bool penups);

// What a reader may show of the text, in the same frame and units: its box as textBox measures it
// without penups, joined with the box its glyphs cover in whichever free font of these widths draws
// it (Liberation Sans, or Nimbus Sans, which PDF readers take for Helvetica), whose capitals stand
// taller and whose letters reach below the baseline.
TextBox shownBox(std::wstring_view text, double height, double widthFactor, double oblique,
                 FontWeight weight = FontWeight::Regular);

} // namespace TextMetrics
