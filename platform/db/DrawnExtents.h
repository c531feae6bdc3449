#pragma once
// The extents of what a drawable draws: the host's answer for an entity that does not compute
// its own. Arcs and circles count with points along them, text with its position.
#include "db/AcDbExtents.h"

class AcGiDrawable;

AcDbExtents drawnExtents(AcGiDrawable* drawable);
