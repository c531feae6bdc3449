#pragma once
// The construction arc along which an edge or section distribution is laid out: a copy of a picked
// arc (or arc segment) in the highlight colour, counter-clockwise, whose ends the user may move.
#include "db/AcDbObjectId.h"
#include "ge/AcGeCircArc2d.h"

class KOBAR_ArxService;

// With trim, the user shows a new start and a new end on the arc's circle (Enter or the keyword
// keeps an end); Escape erases the construction arc and answers the null id.
AcDbObjectId createConstructionArc(KOBAR_ArxService& service, const AcGeCircArc2d& arc, bool trim);
