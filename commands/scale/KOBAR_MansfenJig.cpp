/*
 * Moves a polyline with the cursor: sampler stores the sampled point in current_, and update
 * shifts the outline by the step since last_. Both points start at the origin, so the outline must
 * have its lower-left corner there before the drag, or it keeps that offset from the cursor.
 */
#include "KOBAR_MansfenJig.h"

#include "JigSample.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"

KOBAR_MansfenJig::KOBAR_MansfenJig(AcDbPolyline* outline) : outline_(outline) {}

void KOBAR_MansfenJig::doIt(const CString& prompt)
{
    setDispPrompt(prompt);
    // Any drag status other than kNormal counts as not placed, so point() is meaningful only when
    // accepted() is true.
    accepted_ = drag() == kNormal;
}

AcEdJig::DragStatus KOBAR_MansfenJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted | kNoZeroResponseAccepted));
    setSpecialCursorType(kNoSpecialCursor);
    AcGePoint3d point;
    return followSampledPoint(acquirePoint(point), point, current_);
}

Adesk::Boolean KOBAR_MansfenJig::update()
{
    // The move is relative: samples (10,5,0) and then (12,5,0) shift the outline by (10,5,0) and
    // then by (2,0,0). Without the update of last_ the steps would add up wrongly.
    outline_->transformBy(AcGeMatrix3d::translation(current_ - last_));
    last_ = current_;
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_MansfenJig::entity() const
{
    return outline_;
}
