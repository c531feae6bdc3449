#pragma once
// The hooks of a bar shape's polyline: vertices 0-1 before the bar and n-2..n-1 after it, laid out
// from the hook type, its bending direction and the hook data of the norm; and the trimming of
// both ends of a closed stirrup back to the bend where its end legs meet.
#include "BarShapeValues.h"

class AcDbPolyline;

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
