#pragma once
// The drawing check: positions without pieces, straight bars that may be one bar entered twice,
// and placed bars and distributions nobody labelled, as the lines of a report.
#include "mfc/CString.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

// The checks a user can choose, as the bits of the setting "checkMode".
inline constexpr int kCheckZeroPieces = 1;
inline constexpr int kCheckIdenticalBars = 2;
inline constexpr int kCheckMissingLabels = 4;

// The report of the chosen checks; identical bars are those of one diameter whose cut lengths
// differ by at most the tolerance (mm).
AcArray<CString> checkDrawing(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int checks, int tolerance);
