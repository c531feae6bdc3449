/*
 * Supplies the shared corner-dragging jig with a block reference, its current position as the
 * start, and the corner keywords; each move just repositions that reference.
 */
#include "LabelledPointJig.h"

#include "LabelCornerInput.h"

#include "db/AcDbBlockReference.h"

LabelledPointJig::LabelledPointJig(KOBAR_ArxService& service, AcDbBlockReference* point, int promptNumber)
    : CornerDragJig(service, point, point->position(), promptNumber, kCornerKeywords,
                    static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted |
                                                   kAccept3dCoordinates)),
      point_(point)
{
}

// Only the insertion point changes here.
void LabelledPointJig::moveTo(const AcGePoint3d& point)
{
    point_->setPosition(point);
}
