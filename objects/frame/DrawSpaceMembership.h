#pragma once
// Which drawing space an entity belongs to, and keeping the drawing spaces' member lists in step
// as entities are appended and erased. The system's own classes name their drawing space in a
// field; the host's texts, block references and dimensions in their records.
#include "db/AcDbObjectId.h"

class AcDbObject;

// The drawing space the object names; null for an object that names none or is of a class that
// does not belong to drawing spaces.
AcDbObjectId findDrawSpace(const AcDbObject* object);
// A newly appended object joins its drawing space's list; a text that the ITEXT command appends is
// left to that command.
void addToDrawSpace(const AcDbObject* object);
// An erased object leaves its drawing space's list.
void removeFromDrawSpace(const AcDbObject* object);
// Links the entity to a drawing space (the null id unlinks it); member lists stay as they are. A
// text or block reference without its record is left alone; a dimension is marked modified, so
// that it adapts to its new drawing space.
void setEntityDrawSpace(AcDbObjectId entityId, AcDbObjectId drawSpaceId);
