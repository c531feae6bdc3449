/*
 * Places a marker's number box with a single drag: sampler() reads the cursor into current_,
 * update() moves the box there, and run() records whether a point ended the drag. The marker
 * remains the caller's.
 */
#include "KOBAR_MeshMarkJig.h"

#include "MeshTexts.h"

#include "JigSample.h"

#include "QZTRMatteMark.h"

#include "KOBAR_ArxService.h"

KOBAR_MeshMarkJig::KOBAR_MeshMarkJig(QZTRMatteMark* mark) : mark_(mark) {}

void KOBAR_MeshMarkJig::run(KOBAR_ArxService& service)
{
    setDispPrompt(service.getCommandText(kMeshTextGroup, kMeshMarkJigPrompt));
    accepted_ = drag() == kNormal;
}

AcEdJig::DragStatus KOBAR_MeshMarkJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted | kNoZeroResponseAccepted));
    AcGePoint3d point;
    DragStatus status = kNormal;
    // The rubber band needs a start point, so a marker without leader points is dragged with the
    // plain cursor; first() on an empty array would have no element to return.
    if (const AcGePoint3dArray linePoints = mark_->getLinePoints(); !linePoints.isEmpty()) {
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(point, linePoints.first());
    } else {
        setSpecialCursorType(kNoSpecialCursor);
        status = acquirePoint(point);
    }
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_MeshMarkJig::update()
{
    mark_->setSquarePoint(current_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_MeshMarkJig::entity() const
{
    return mark_;
}
