#pragma once
// Erasing the entities that hang on a shape when the shape goes. An entity that cannot be opened
// (erased already, gone) is passed over.
#include "db/AcDbObjectId.h"

// The erased shape leaves the position container and the service notes it erased.
void releaseErasedShape(AcDbObjectId shapeId);

void eraseEntity(AcDbObjectId id);
void eraseEntities(const AcDbObjectIdArray& ids);
// Leaves what the running command selected: it erases that itself.
void eraseUnlessSelected(AcDbObjectId id);
void eraseUnselected(const AcDbObjectIdArray& ids);
