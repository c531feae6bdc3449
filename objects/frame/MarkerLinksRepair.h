#pragma once
// The repair of the links between markers, the objects they mark and their labels.
#include "db/AcDbObjectId.h"

// The marker that a placed bar, placed special shape or distribution names marks it. A marker that
// rightly marks another object (which names it back) stays there, and the stale name is dropped.
// Answers the corrections made.
int claimMarker(AcDbObjectId markedId, AcDbObjectId markId);
// Every marker of the drawing is named by the object it marks, unless that object already has a
// marker of its own that marks it, and is listed by its label. Answers the corrections made.
int relinkMarkers();
