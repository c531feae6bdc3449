#pragma once
// The extents of what a drawable draws: the host's answer for an entity that does not compute
// its own. Arcs and circles count whole, exactly (a sector with its centre), text with its position.
#include "db/AcDbExtents.h"

class AcDbEntity;
class AcGiDrawable;
struct RecordedPrimitive;

AcDbExtents drawnExtents(AcGiDrawable* drawable);
// Adds what the primitive counts of a drawing to the extents: so that a drawing made for another
// end (an outline's) gives the drawn extents on the way.
void addDrawnExtents(AcDbExtents& extents, const RecordedPrimitive& primitive);
// The entity's extents (getGeomExtents); false, with the extents left empty, where it has none.
// Where the extents of what it draws are known from a drawing of it just made (`drawn`, added up
// with addDrawnExtents), an entity whose extents are those of its drawing is not drawn again.
bool geomExtentsOf(const AcDbEntity& entity, AcDbExtents& extents, const AcDbExtents* drawn = nullptr);
