#pragma once
// Lines, arcs and lightweight polylines of a selection made ready to be joined end to end: laid
// into the x-y plane, polylines exploded into their lines and arcs (which go to the space of their
// polyline, where the joined polyline is made) and erased.
#include "db/AcDbObjectId.h"

// The ids of the flat lines and arcs; entities that do not open for write, or that the drawing
// keeps hidden, are left out.
AcDbObjectIdArray flatSegmentsOf(const AcDbObjectIdArray& selected);
