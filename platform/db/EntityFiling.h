#pragma once
#include "db/AcDbDwgFiler.h"

// Every standard entity files the version of its record ahead of its fields, so that a drawing
// written by newer code reads here as a proxy that keeps its bytes.
Acad::ErrorStatus writeRecordVersion(AcDbDwgFiler* filer, Adesk::UInt16 version);
// eMakeMeProxy for a version above the one this code knows; otherwise the filer's status.
Acad::ErrorStatus readRecordVersion(AcDbDwgFiler* filer, Adesk::UInt16 knownVersion, Adesk::UInt16& version);
