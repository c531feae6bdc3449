#pragma once
// No bar built comes near a kilometre. An edit after which a bar shape or a special shape would
// describe a longer bar (a stretch by a kilometre, a scale by a million, a length typed with too
// many digits) is refused before anything changes, so that the bar's lengths, counts and totals
// stay far within what the lists hold and its labels draw.
#include <memory>

class AcDbPolyline;
class AcGeMatrix3d;

// The longest bar (mm) a shape may describe: 1 km, far above any bar bent, coupled or coiled.
inline constexpr int kLongestBar = 1'000'000;

// True when a bar of that length (mm) would be longer than kLongestBar; the user is told why the
// edit is refused when tell is set (not for the host's drag copies).
bool refusesBarLength(double millimetres, bool tell);

// The length (mm) along every segment of the bar's polyline, hooks included; unit: millimetres per
// drawing unit.
double barLengthAlong(const AcDbPolyline& bar, int unit);

// Whether the transform can make a bar longer: any but a move, turn, mirror or uniform shrink. Only
// those that can are tried on a copy first, so that MOVE of a whole floor copies no bar.
bool mayLengthen(const AcGeMatrix3d& xform);

// A copy of the bar's geometry (vertices, bulges and plane) to try an edit on.
std::unique_ptr<AcDbPolyline> barGeometry(const AcDbPolyline& bar);
