/*
 * Moves a new entity with the cursor while a line stretches from the base point. The shared
 * sampler stores the cursor in current_, and each jig's update turns it into a translation of its
 * entity.
 */
#include "KOBAR_PlaceJigs.h"

#include "QZTRDivVerlegt.h"
#include "QZTRPosVerlegt.h"

#include "ge/AcGeMatrix3d.h"

bool KOBAR_PlaceJigBase::dragPlaceJig(const CString& prompt)
{
    setDispPrompt(prompt);
    // Only a picked point counts as placed; Enter and Escape both give false.
    return drag() == kNormal;
}

AcEdJig::DragStatus KOBAR_PlaceJigBase::sampler()
{
    setSpecialCursorType(kRubberBand);
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                        kNoDwgLimitsChecking | kNullResponseAccepted));
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, basePoint_);
    // Only a normal status becomes no change; Enter or Escape at the same point must still get
    // through to end the drag.
    if (point == current_)
        return status == kNormal ? kNoChange : status;
    current_ = point;
    return status;
}

KOBAR_CreatePlaceJig::KOBAR_CreatePlaceJig(QZTRPosVerlegt* entity, const AcGePoint3d& basePoint)
    : KOBAR_PlaceJigBase(basePoint), entity_(entity)
{
}

Adesk::Boolean KOBAR_CreatePlaceJig::update()
{
    const AcGeVector3d offset = current_ - basePoint_;
    // transformBy adds to earlier moves, so only the difference is applied: with moved_ at (20, 0,
    // 0) and an offset of (30, 0, 0) the entity moves by 10.
    entity_->transformBy(AcGeMatrix3d::translation(offset - moved_));
    moved_ = offset;
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_CreatePlaceJig::entity() const
{
    return entity_;
}

KOBAR_SpecialPlaceJig::KOBAR_SpecialPlaceJig(QZTRDivVerlegt* entity, const AcGePoint3d& basePoint)
    : KOBAR_PlaceJigBase(basePoint), entity_(entity)
{
}

Adesk::Boolean KOBAR_SpecialPlaceJig::update()
{
    // Measured from the entity's present base point, so no earlier offset has to be remembered.
    entity_->transformBy(AcGeMatrix3d::translation(current_ - entity_->basePoint()));
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_SpecialPlaceJig::entity() const
{
    return entity_;
}
