#pragma once
// Test commands that place section distributions and their markers through the classes, as the
// marker and label commands do, and show what a marker draws and links.
#include "QZTRBezVerlegt.h"

#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "rx/Adesk.h"

void addMarkerTestCommands(const ACHAR* group);
// A label of the marker's kind with the text direction, linked both ways with the marker and
// placed on it from the point, as MARKCOMB and its kin leave it.
AcDbObjectId appendMarkerLabel(AcDbObjectId markId, QZTRBezVerlegt::MarkType kind, QZTRBezVerlegt::DirectMode direction,
                               const AcGePoint3d& at);
