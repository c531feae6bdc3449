#pragma once
// The bending and anchorage rules of EN 1992-1-1 as the bar shapes compute with them. Lengths in
// millimetres.
#include "mfc/CString.h"

// Hook types of a bar end.
enum HookType { kHookNone = 0, kHookType90 = 1, kHookType135 = 2, kHookType180 = 3 };

// How the straight part of a hook is found.
enum HookLengthMode { kHookLengthByNorm = 0, kHookLengthByMultiple = 1 };

int hookAngle(int hookType);

// Mandrel radius plus one bar diameter, for a mandrel of `multiple` bar diameters.
double bendingRadius(int diameter, int multiple);

struct HookDimensions {
    int length = 0;    // the hook length, whole centimetres in millimetres
    double offset = 0; // how far the hook's bend sets the bar end back
    double leg = 0;    // straight leg beyond the bend
};

// mandrelMultiple: the bend table's multiple for the hook angle; normMultiple: the norm's straight
// end as bar diameters (tbl_Appl_HookLength); hookMulti: the drawing's hook multiple for
// kHookLengthByMultiple; givenLength for any other mode.
HookDimensions hookDimensions(int diameter, int hookType, int lengthMode, int givenLength, int mandrelMultiple,
                              int normMultiple, int hookMulti);

// The basic required anchorage length for good bond conditions (EN 1992-1-1, 8.4.2 and 8.4.3) with
// the concrete's fctk,0.05 and the steel's design stress, times both factors, in whole centimetres.
int anchorageLength(double concreteValue, int steelValue, int diameter, double factor1, double factor2);

// The smallest bar spacing for a diameter: d + 20 up to 20 mm, 2 d above.
double minimumSpacing(int diameter);
// A bar spacing rounded as the rounding mode asks (1: 5 mm steps, 2: 10 mm, 3: 25 mm, 4 and above:
// 50 mm, 0 and below: unrounded) and written in mm, or in cm for unit mode 1.
CString spacingText(double spacing, int unitMode, int roundingMode);
