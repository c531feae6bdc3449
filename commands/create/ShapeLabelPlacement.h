#pragma once
// The label of a new bar shape or special shape, placed by the user.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// The label in model space; null when the user cancelled the placing (nothing is added then).
AcDbObjectId placeShapeLabel(KOBAR_ArxService& service, AcDbObjectId shapeId);
