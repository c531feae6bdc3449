/*
 * Drags one entity in a loop of jig drags until a point is accepted or an answer ends it. While a
 * drag runs, sampler works on current_ and update passes it to the derived class's moveTo, so the
 * position outlives a restart after a keyword. The entity is neither appended nor deleted here;
 * its creator asks placed() and decides.
 */
#include "CornerDragJig.h"

#include "FormworkTexts.h"
#include "LabelCornerInput.h"

#include "JigSample.h"

CornerDragJig::CornerDragJig(KOBAR_ArxService& service, AcDbEntity* dragged, const AcGePoint3d& start,
                             int promptNumber, std::span<const wchar_t* const> keywords, UserInputControls controls)
    : service_(service), dragged_(dragged), promptNumber_(promptNumber), keywords_(keywords), controls_(controls),
      current_(start)
{
}

void CornerDragJig::run()
{
    const CommandPrompt prompt = commandPrompt(service_, kFormworkTextGroup, promptNumber_, keywords_);
    keywordList_ = prompt.keywordList;
    for (;;) {
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal && canBePlaced()) {
            placed_ = true;
            return;
        }
        // A refused point drags on from here, as the branches below are for answers that are not
        // points.
        if (status == kNormal)
            continue;
        if (const std::optional<int> corner = cornerOfDragStatus(status))
            setCorner(*corner);
        else if (!answer(status))
            return;
    }
}

bool CornerDragJig::answer(DragStatus)
{
    return false;
}

bool CornerDragJig::canBePlaced() const
{
    return true;
}

AcEdJig::DragStatus CornerDragJig::sampler()
{
    setUserInputControls(controls_);
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean CornerDragJig::update()
{
    moveTo(current_);
    return Adesk::kTrue;
}

AcDbEntity* CornerDragJig::entity() const
{
    return dragged_;
}
