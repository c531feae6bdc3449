#pragma once
// The objects a marker can mark (placed bars, placed special shapes, distributions) each name their
// one marker; these reach that name without knowing which of them it is.
#include "db/AcDbEntity.h"

// The marker the object names; null for an object that carries no marker.
AcDbObjectId markerOf(const AcDbEntity& marked);
// False for an object that carries no marker.
bool setMarkerOf(AcDbEntity& marked, AcDbObjectId markId);
