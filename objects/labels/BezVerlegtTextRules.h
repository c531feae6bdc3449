#pragma once
// The rules by which a placed-bar label words its counts and turns its text, apart from where the
// values come from: each takes the values and settings it needs.
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <functional>

// "5", "3*5", "2*(2+3+4)", "2*9" (several entries shown as their sum); empty without entries and
// for a single entry of no pieces (then only the multiplier, "2*", shows).
CString piecesExpression(const AcArray<int>& pieces, int multi, bool hideMulti, bool onlySum);
// "/15" or "/15/20": one formatted spacing per positive entry; with up to two entries a repeat is
// shown once, with more every entry shows.
CString spacingText(const AcArray<int>& grid, const std::function<CString(int)>& format);
// The remark's first line (all of it without a newline) and second line.
CString memoLine1(const CString& memo);
CString memoLine2(const CString& memo);

// The direction of the description text. across and along: unit vectors across and along the
// marker at the label; beyondEnd: the label sits beyond an end of a straight marker; rotation: of
// the marker (horizontal and vertical follow it); lineMode: the setting "descrLineMode".
AcGeVector3d labelTextDirection(const AcGeVector3d& across, const AcGeVector3d& along, int directMode, int sideMode,
                                bool beyondEnd, bool ortho, double rotation, int lineMode);

// Reversed when it points into the left half (strictly between 90 and 270 degrees).
AcGeVector3d madeRightward(const AcGeVector3d& vector);
// Reversed when its unsigned angle to the x axis exceeds 90 degrees.
AcGeVector3d madeRightwardUnsigned(const AcGeVector3d& vector);
// Turned by +90 degrees about z.
AcGeVector3d turnedLeft(const AcGeVector3d& vector);
