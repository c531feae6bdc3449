#pragma once
#include "rx/Acad.h"
#include "rx/Adesk.h"

class AcDbDatabase;

// Adds the linetype `name` of a linetype definition file (found as findSupportFile finds it) to
// the drawing's linetype table. A name with * or ? loads every linetype of the file it matches
// that the drawing does not have yet. eFileNotFound / eFileAccessErr when the file cannot be
// read, eKeyNotFound when it has no linetype of that name, eInvalidInput when its entry of that
// name is damaged, eDuplicateRecord when the drawing has the linetype already.
Acad::ErrorStatus acdbLoadLineTypeFile(AcDbDatabase* db, const ACHAR* name, const ACHAR* fileName);
