#pragma once
// While the dialog of an edge, grid or section distribution is open, the drawing shows which end is
// side 1 and which side 2: a number beside each end and a small circle on it. The hints are
// temporary entities of the drawing; a Cancel leaves their removal to the undo of the command.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// Nothing for a distribution that is not a straight or curved multi-bar kind.
void showSideHints(KOBAR_ArxService& service, AcDbObjectId distributionId);
// Erases the hints shown last; those gone already are passed over.
void eraseSideHints();
