#pragma once
// The drawing scale and unit that an object of the system was drawn at, and the height of a host
// text on paper: read from a text's "QZTR_Itext", a block reference's "QZTR_Block", a dimension's
// record or a height mark's fields, and changed under the document's lock.
#include "db/AcDbObjectId.h"

// False when the object does not open or carries no such data.
bool getObjectScale(AcDbObjectId objectId, int& scale);
bool getObjectUnit(AcDbObjectId objectId, int& unit);
bool getPaperTextHeight(AcDbObjectId textId, double& height);

// False when nothing was changed: the document did not lock, the object did not open for write,
// or it carries no such data.
bool setPaperTextHeight(AcDbObjectId textId, double height);
bool setObjectScale(AcDbObjectId objectId, int scale);
bool setObjectUnit(AcDbObjectId objectId, int unit);
