#pragma once
// Entities of the working drawing by class.
#include "db/AcDbObjectId.h"

// Every entity whose class carries that name (compared without case), as the host's selection of
// all entities ("X") finds them; in selection order.
AcDbObjectIdArray entitiesOfType(const wchar_t* typeName);
