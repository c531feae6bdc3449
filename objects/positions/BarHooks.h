#pragma once
// The hooks of a bar shape's polyline: vertices 0-1 before the bar and n-2..n-1 after it, laid out
// from the hook type, its bending direction and the hook data of the norm; and the trimming of
// both ends of a closed stirrup back to the bend where its end legs meet.
#include "BarShapeValues.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbPolyline;

// The norm's hook for a bar end, lengths in drawing units.
struct HookData {
    // Millimetres: the length the shape stores.
    int length = 0;
    // From the bar's end to the start of the leg (0 for a 90-degree hook).
    double offset = 0.0;
    double leg = 0.0;
};
// Length, offset and leg 0 without a lookup.
HookData lookupHook(const HookLengthLookup& hookLength, const BarShapeValues& shape, int hookType, int mode,
                    int givenLength);

struct HookLegPoints {
    AcGePoint3d nearBar;
    AcGePoint3d freeEnd;
};
// The leg of a hook at a bar end. away points from the bar's end out of the bar; turnSign is the
// sense of the hook's turns about Z (-firstDir at the start, +secondDir at the end). A 90-degree
// hook starts offset out along away, the others offset to the side.
HookLegPoints hookLegPoints(const AcGePoint3d& barEnd, AcGeVector3d away, int hookType, int turnSign, double offset,
                            double leg);

// The bar's ends meet: the shape is a closed stirrup.
bool isPosClosed(const AcDbPolyline& polyline);

// Lays out the hook vertices; the hook length to store comes back (0 without a hook). A 90-degree
// hook of a closed shape starts closedSetback beyond the corner. An unknown hook type keeps its
// vertices.
int placeFirstHook(AcDbPolyline& polyline, const BarShapeValues& shape, const HookLengthLookup& hookLength,
                   double closedSetback);
int placeSecondHook(AcDbPolyline& polyline, const BarShapeValues& shape, const HookLengthLookup& hookLength,
                    double closedSetback);

// Both ends hooked, the end legs straight or turning clockwise, not parallel and meeting beyond the
// bar's ends.
bool isTrimPossible(const AcDbPolyline& polyline, const BarShapeValues& shape);
// Moves each end with its hook back to the bend where the end legs meet, so that both hooks start
// at that bend; false (nothing moved) when the ends cannot be trimmed. The hooks are laid out
// again by the caller.
bool trimHookEnds(AcDbPolyline& polyline, const BarShapeValues& shape, const BendingRadiusLookup& bendingRadius);
