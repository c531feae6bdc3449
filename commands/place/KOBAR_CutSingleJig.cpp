/*
 * Moves a bar with the cursor and reports how the drag ended. run sets the prompt and starts drag,
 * which calls sampler for the cursor point and update to put the bar there; last_ hands the point
 * from one to the other.
 */
#include "KOBAR_CutSingleJig.h"

#include "CommandTexts.h"
#include "QZTRAusSchnittSingle.h"

namespace {

// The dot's direction from the insertion point for each keyword.
const AcGeVector3d kDirections[] = {{0, 0, 0},  {-1, 0, 0}, {1, 0, 0},   {0, 1, 0}, {0, -1, 0},
                                    {-1, 1, 0}, {1, 1, 0},  {-1, -1, 0}, {1, -1, 0}};

} // namespace

KOBAR_CutSingleJig::KOBAR_CutSingleJig(QZTRAusSchnittSingle* bar) : bar_(bar) {}

void KOBAR_CutSingleJig::run(const CommandPrompt& prompt)
{
    for (;;) {
        setDispPrompt(prompt.text);
        setKeywordList(prompt.keywordList);
        const DragStatus status = drag();
        if (status == kNormal) {
            accepted_ = true;
            return;
        }
        if (status <= kKW1 && status >= kKW9) {
            // Codes count down from kKW1, so a status two below it gives index 2, {1, 0, 0}, the
            // dot to the right. The order of kDirections must match the keyword list.
            bar_->setDirection(kDirections[kKW1 - status]);
            continue;
        }
        // Enter counts as accepted but without a new point; other endings reaching this line are
        // not accepted.
        accepted_ = status == kNull;
        newPoint_ = false;
        return;
    }
}

AcEdJig::DragStatus KOBAR_CutSingleJig::sampler()
{
    setSpecialCursorType(kNoSpecialCursor);
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                        kNoDwgLimitsChecking | kNullResponseAccepted));
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    // An unmoved cursor reports no change, which spares a needless update and redraw.
    if (status == kNormal && point == last_)
        return kNoChange;
    if (status == kNormal)
        last_ = point;
    return status;
}

Adesk::Boolean KOBAR_CutSingleJig::update()
{
    bar_->setBasePoint(last_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_CutSingleJig::entity() const
{
    return bar_;
}
