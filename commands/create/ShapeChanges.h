#pragma once
// After a shape changed, everything that follows it is brought up to date: its real outline,
// segment texts and placed bars, and its labels and variable-length list draw again (the lists of
// the drawing at the command's end).
#include "db/AcDbObjectId.h"

class QZTRPosHeraus;

// The position open for write; it is left open for read.
void followShapeChange(QZTRPosHeraus& position);
// Nothing when the position cannot be opened.
void followShapeChange(AcDbObjectId positionId);
