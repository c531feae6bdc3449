#pragma once
// Which drawing space an entity belongs to, and keeping the drawing spaces' member lists in step
// as entities are appended and erased. The system's own classes name their drawing space in a
// field; the host's texts, block references and dimensions in their records.
#include "db/AcDbObjectId.h"

class AcDbEntity;
class AcDbObject;

// The drawing space the object names; null for an object that names none or is of a class that
// does not belong to drawing spaces.
AcDbObjectId findDrawSpace(const AcDbObject* object);
// Whether a text appended while the ITEXT command runs joins its drawing space here: the database
// reactor leaves it to that command, which adds its texts itself; moving a selection into a space
// treats every text alike.
enum class ItextTexts { LeftToItext, Included };
// The object joins the list of the drawing space it names.
void addToDrawSpace(const AcDbObject* object, ItextTexts itextTexts = ItextTexts::LeftToItext);
// An erased object leaves its drawing space's list.
void removeFromDrawSpace(const AcDbObject* object);
// Links the entity to a drawing space (the null id unlinks it); member lists stay as they are. A
// text or block reference without its record is left alone; a dimension is marked modified, so
// that it adapts to its new drawing space.
void setEntityDrawSpace(AcDbObjectId entityId, AcDbObjectId drawSpaceId);
// Links a host text, block reference or dimension (open for write) through its record: an entity
// without the record, or of another class, is left alone, and so is a record that names no space
// when it is unlinked. A dimension is marked modified, so that it adapts to its record.
void setRecordDrawSpace(AcDbEntity* entity, AcDbObjectId drawSpaceId);

// The scale (N of 1:N) that one of the system's own classes keeps; false for any other object.
bool getOwnScale(const AcDbObject* object, int& scale);
// Object open for write; false for an object that is not of the system's own scaled classes.
bool setOwnDrawSpace(AcDbObject* object, AcDbObjectId drawSpaceId);
bool setOwnScale(AcDbObject* object, int scale);
// One of the system's own classes (open for write) takes scale, unit and rotation from its drawing
// space, or from the drawing's settings without one; false for any other object.
bool takeOwnDrawSpaceData(AcDbObject* object);
