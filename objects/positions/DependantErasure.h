#pragma once
// Erasing the entities that hang on a shape when the shape goes. An entity that cannot be opened
// (erased already, gone) is passed over.
#include "db/AcDbObjectId.h"

void eraseEntity(AcDbObjectId id);
void eraseEntities(const AcDbObjectIdArray& ids);
// Leaves those the running command selected: it erases them itself.
void eraseUnselected(const AcDbObjectIdArray& ids);
