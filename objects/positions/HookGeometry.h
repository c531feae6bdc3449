#pragma once
// Where the two vertices of a hook lie, for a bar shape and for its placed bars alike: the hook
// leaves the bar's end turned to the side of its bending direction, a 135-degree hook and a
// 180-degree hook after an offset from the bar.
#include "BarShapeValues.h"

#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"

#include <optional>

// The hook's sizes in drawing units, as the reference data give them for the bar.
struct HookSizes {
    // Hook length (mm) the lookup answered, to be kept by the shape.
    int length = 0;
    double offset = 0.0;
    double leg = 0.0;
};

// The lookup's answer for the bar (both sizes divided by unit), as it gives it; no sizes without a
// lookup.
HookSizes hookSizesOf(const HookLengthLookup& hookLength, int diameter, int hookType, int lengthMode, int givenLength,
                      int unit);
// A leg shorter than nothing shortens the offset instead.
HookSizes withNoNegativeLeg(HookSizes sizes);
// The hook-length lookup of the drawing's norm with that rule; no sizes while the data module did
// not start.
HookSizes lookUpHookSizes(int diameter, int hookType, int lengthMode, int givenLength, int unit);

struct HookVertices {
    // Where the hook leaves the bar's line.
    AcGePoint2d nearBar;
    AcGePoint2d freeEnd;
};

// barEnd: the bar's end vertex; awayFromBar: the bar's unit direction there, pointing off the bar;
// turn: the side the hook bends to, -1 or +1 (the first hook's is minus its direction, the
// second's its direction); setback: how far a 90-degree hook's start moves off the end. Nothing
// for a type that is no hook.
std::optional<HookVertices> hookVertices(int hookType, const AcGePoint2d& barEnd, const AcGeVector2d& awayFromBar,
                                         double turn, const HookSizes& sizes, double setback = 0.0);
