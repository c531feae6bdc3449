/*
 * Places a new bending schedule by dragging it. run() repeats drag(), which calls sampler() to
 * read the cursor into current_ and update() to move the schedule there, until a point, a cancel
 * or a failed height prompt ends the loop.
 */
#include "KOBAR_BendingListJig.h"

#include "BendingListHeight.h"
#include "ListTexts.h"

#include "JigSample.h"

#include "QZTRBiegeListe.h"

KOBAR_BendingListJig::KOBAR_BendingListJig(KOBAR_ArxService& service, QZTRBiegeListe* schedule)
    : service_(service), schedule_(schedule), current_(schedule->position())
{
}

void KOBAR_BendingListJig::run()
{
    for (;;) {
        const CommandPrompt prompt = listPrompt(service_, kBendingListPrompt, {L"Height"});
        // Set before drag(), because sampler() hands this list to the jig at each sample.
        keywordList_ = prompt.keywordList;
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal) {
            placed_ = true;
            return;
        }
        double height = 0.0;
        // kKW1 is the first keyword, here Height; any other status ends the run with placed_ still
        // false.
        if (status != kKW1 || !askMaxHeight(service_, height))
            return;
        schedule_->setMaxHeight(height);
        // Rebuilds the block with the new height before the loop starts the next drag, which shows
        // it.
        schedule_->calculateBlockRecord();
    }
}

AcEdJig::DragStatus KOBAR_BendingListJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_BendingListJig::update()
{
    // Every update moves the schedule, the first one too: a point typed at once is where it goes.
    schedule_->setPosition(current_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_BendingListJig::entity() const
{
    return schedule_;
}
