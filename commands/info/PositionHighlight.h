#pragma once
// Showing one position against a dimmed drawing, and taking that back. What the dimming changed
// (entity colours and visibility, layer colours) is recorded in the drawing's visibility state
// "VISIBLE", so that it can be given back after the drawing was saved and opened again.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// The position, its labels, its variable-length list and segment labels, its placed bars and
// distributions with their markers and the markers' labels, and the labels of its uses.
AcDbObjectIdArray collectPositionEntities(KOBAR_ArxService& service, AcDbObjectId positionId);
// The view shows the position's label at its middle.
void zoomToPosition(AcDbObjectId positionId);
// The first highlight dims the drawing; a further one only switches the position shown.
void highlightPosition(KOBAR_ArxService& service, AcDbObjectId positionId);
// Gives back every colour and visibility recorded. What cannot be given back now (an entity on a
// locked layer) stays recorded, the command line says how many, and "VISIBLE" stays until a
// later restore has given back everything.
void restorePositionColors(KOBAR_ArxService& service);
