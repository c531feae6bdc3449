#pragma once
// A placed bar counts for the schedules only through its shape's link reactor, which lists it.
#include "db/AcDbObjectId.h"

#include <memory>

class KOBAR_ArxService;
class QZTRDivVerlegt;
class QZTRPosVerlegt;

// The command text that tells the user why a placed bar was not made: (group, number).
struct NotLinkedNote {
    int group;
    int number;
};

// Appends the placed bar and lists it in its position's link reactor; a position without one gets
// one first. When no reactor can be had the bar is not made and the user is told why. Answers
// the placed bar's id, null when it was not made.
AcDbObjectId appendPlacedBar(KOBAR_ArxService& service, std::unique_ptr<QZTRPosVerlegt> placed,
                             AcDbObjectId positionId, NotLinkedNote note);
// The same for the placement of a special shape.
AcDbObjectId appendPlacedSpecialBar(KOBAR_ArxService& service, std::unique_ptr<QZTRDivVerlegt> placed,
                                    AcDbObjectId shapeId, NotLinkedNote note);
