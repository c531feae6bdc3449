#pragma once
// Widths of single-line texts as the host measures them, for centring texts in labels and lists.
// The answers are minus the width (the x of a right-aligned text that ends at the origin).
#include "db/AcDbObjectId.h"
#include "gi/AcGiTextStyle.h"
#include "mfc/CString.h"

#include <optional>

// With the drawing's style of the style's name and the style's text size; 0 when the working
// drawing has no style of that name.
double getTextWidth(const AcGiTextStyle& style, const CString& text);
// The two halves of that, for a writer of many texts in one style: the width factor of the working
// drawing's style of the style's name (none when it has none), and the width with that factor.
std::optional<double> getStyleWidthFactor(const AcGiTextStyle& style);
double getTextWidthWithFactor(double widthFactor, const CString& text, double height);
// With the style record and the height given; 0 when the record cannot be opened.
double getTextWidthByStyleId(AcDbObjectId styleId, const CString& text, double height);
double getHalfTextWidth(const AcGiTextStyle& style, const CString& text);
