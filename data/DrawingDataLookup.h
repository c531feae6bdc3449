#pragma once
// Finding the drawing's settings object, making it on first use.
#include "QZTRKobarDwgData.h"

#include "db/AcDbObjectPointer.h"

class AcDbDatabase;

// Opens the drawing data object of the drawing for read, making a new one when the drawing has
// none, and moving it from the place older drawings keep it (the
// extension dictionary of layer "0"). An entry of another class, such as the record of a newer
// version kept as a proxy, is left as it is and answered with eNotThatKindOfClass, so that its
// settings are never overwritten.
Acad::ErrorStatus openDrawingData(AcDbDatabase* db, AcDbObjectPointer<QZTRKobarDwgData>& data);
