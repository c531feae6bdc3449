#pragma once
#include "db/DrawingFileFormat.h"
#include "rx/Acad.h"

#include <vector>

class AcDbDwgFiler;

// What a proxy keeps of a record it cannot read: the class the drawing named, and the bytes after
// the base-class fields, written back unchanged. In the drawing file the bytes run to the end of
// the record; other filers carry their length.
struct ProxyRecord {
    DrawingClass drawingClass;
    std::vector<Adesk::UInt8> data;
    // Proxy graphics as the drawing kept them.
    std::vector<Adesk::UInt8> graphics;

    Acad::ErrorStatus readData(AcDbDwgFiler* filer);
    Acad::ErrorStatus writeData(AcDbDwgFiler* filer) const;
};
