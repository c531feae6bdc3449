#pragma once
// Giving an object a new scale (N of 1:N), one way for every kind the system scales: its own
// classes, and the host's texts, block references and dimensions that carry the system's records.
// A text, block reference or dimension without its record is not a scaled object: it keeps its
// size and reports scale 1. The scale command and the property palette both change scales here.
#include "db/AcDbObjectId.h"

class AcDbBlockReference;
class AcDbDimension;
class AcDbEntity;

// The scale factor of a block reference drawn at the given scale and unit. Mode 1 follows the
// drawing scale while model space is current (block scale × scale / unit), modes 2 to 4 convert a
// block drawn in millimetres, centimetres or metres into the drawing unit, any other mode keeps
// the block scale.
double getUnitFactor(int scale, int unit, int scaleMode, double blockScale);

// Scales the block reference (open for write) uniformly about its position so that the magnitude of
// its X scale factor becomes the given factor.
void setBlockScaleFactor(AcDbBlockReference* block, double factor);

// The entity is open for write. Each gives it the new scale, sizes it for that scale and answers
// its old scale; with unlink set, an entity whose scale changes no longer names its drawing space.
int setTextScale(AcDbEntity* text, int scale, bool unlink);
int setBlockScale(AcDbBlockReference* block, int scale, bool unlink);
int setDimensionScale(AcDbDimension* dimension, int scale, bool unlink);

// Gives one object the new scale. An object whose scale changes leaves its drawing space and that
// space's member list; every scaled object is marked modified, so that it draws again (a dimension
// is rebuilt from its record). An object on a locked layer is not the user's to change: like
// objects of other kinds, or that do not open, it is left alone. False when nothing was changed.
bool setEntityScale(AcDbObjectId id, int scale);
