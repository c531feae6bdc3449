#pragma once
// Editing a mesh marker in its dialog: each action asks in the drawing and writes the marker at once.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// Shows the marker dialog; true when the user left it with OK. False without a dialog when the
// marker cannot be opened for write.
bool editMeshMark(KOBAR_ArxService& service, AcDbObjectId markId);

// The marker marks a mesh the user picks.
void changeMarkMesh(KOBAR_ArxService& service, AcDbObjectId markId);
// A leader line from the number box to a point the user gives.
void addMarkLine(KOBAR_ArxService& service, AcDbObjectId markId);
// The leader line closest to where the user picks the marker goes.
void removeMarkLine(KOBAR_ArxService& service, AcDbObjectId markId);
