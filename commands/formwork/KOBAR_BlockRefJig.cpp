/*
 * Runs two drags over one block reference, with stage_ telling sampler() and update() which of
 * them is under way. In both, sampler() stores the new point or angle in a field and update() then
 * moves or turns the reference to match. The point fixed by the first drag is the base from which
 * the second measures its angle, so the order in run() matters.
 */
#include "KOBAR_BlockRefJig.h"

#include "FormworkTexts.h"

#include "GeometryHelpers.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockReference.h"
#include "ge/AcGeMatrix3d.h"

namespace {

// The prompts of the two drags, for symbols (mode 0) and steel profiles (mode 1).
constexpr int kPositionPrompts[] = {19, 63};
constexpr int kAnglePrompts[] = {20, 64};

} // namespace

KOBAR_BlockRefJig::KOBAR_BlockRefJig(KOBAR_ArxService& service, AcDbBlockReference* reference, int mode)
    : KOBAR_BlockRefJig(service, reference, kPositionPrompts[mode == 1 ? 1 : 0], kAnglePrompts[mode == 1 ? 1 : 0])
{
}

KOBAR_BlockRefJig::KOBAR_BlockRefJig(KOBAR_ArxService& service, AcDbBlockReference* reference, int positionPrompt,
                                     int anglePrompt)
    : service_(service), reference_(reference), positionPrompt_(positionPrompt), anglePrompt_(anglePrompt),
      point_(reference->position())
{
}

void KOBAR_BlockRefJig::run()
{
    stage_ = kPosition;
    setDispPrompt(service_.getCommandText(kFormworkTextGroup, positionPrompt_));
    if (drag() != kNormal)
        return;
    stage_ = kAngle;
    setDispPrompt(service_.getCommandText(kFormworkTextGroup, anglePrompt_));
    const DragStatus status = drag();
    // Reached only after a confirmed position, so giving up the first drag leaves accepted_ false.
    accepted_ = status == kNormal || status == kNull;
}

AcEdJig::DragStatus KOBAR_BlockRefJig::sampler()
{
    if (stage_ == kPosition) {
        setUserInputControls(static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted |
                                                            kAccept3dCoordinates));
        setSpecialCursorType(kNoSpecialCursor);
        AcGePoint3d point;
        const DragStatus status = acquirePoint(point);
        if (status != kNormal)
            return status;
        // An unmoved cursor reports no change, which spares a needless update().
        if (point == point_)
            return kNoChange;
        point_ = point;
        return kNormal;
    }
    setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kNoNegativeResponseAccepted));
    setSpecialCursorType(kRubberBand);
    double angle = 0.0;
    DragStatus status = acquireAngle(angle, point_);
    // Enter means angle 0 in the UCS; update() converts it to a world angle.
    if (status == kNull) {
        angle = 0.0;
        status = kNormal;
    }
    if (status != kNormal)
        return status;
    if (angle == angle_)
        return kNoChange;
    angle_ = angle;
    return kNormal;
}

Adesk::Boolean KOBAR_BlockRefJig::update()
{
    if (stage_ == kPosition) {
        // Moves by the remaining difference, so repeated updates do not add up.
        reference_->transformBy(AcGeMatrix3d::translation(point_ - reference_->position()));
        return Adesk::kTrue;
    }
    // Turns by the difference too: with 0.8 wanted and 0.5 already set, by 0.3.
    const double turn = ucsAngleToWcs(angle_) - reference_->rotation();
    reference_->transformBy(AcGeMatrix3d::rotation(turn, reference_->normal(), reference_->position()));
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_BlockRefJig::entity() const
{
    return reference_;
}
