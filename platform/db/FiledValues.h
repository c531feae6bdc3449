#pragma once
// Enumerated values read from a record: a value outside the enumeration is a damaged record (the
// filer's status becomes eInvalidInput), never an out-of-range enum.
#include "db/AcDb.h"
#include "rx/Acad.h"

class AcDbDwgFiler;

// A lineweight of the standard list or one of ByLayer, ByBlock, ByLwDefault.
bool isLineWeight(int value);

Acad::ErrorStatus readLineWeight(AcDbDwgFiler* filer, AcDb::LineWeight& lineWeight);
Acad::ErrorStatus readDuplicateRecordCloning(AcDbDwgFiler* filer, AcDb::DuplicateRecordCloning& drc);
