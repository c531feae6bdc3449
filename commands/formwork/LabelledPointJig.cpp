#include "LabelledPointJig.h"

#include "FormworkTexts.h"
#include "LabelCornerInput.h"

#include "JigSample.h"

#include "db/AcDbBlockReference.h"

LabelledPointJig::LabelledPointJig(KOBAR_ArxService& service, AcDbBlockReference* point, int promptNumber)
    : service_(service), point_(point), promptNumber_(promptNumber), current_(point->position())
{
}

void LabelledPointJig::run()
{
    const CommandPrompt prompt = commandPrompt(service_, kFormworkTextGroup, promptNumber_,
                                               std::span<const wchar_t* const>(kCornerKeywords));
    keywordList_ = prompt.keywordList;
    for (;;) {
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal) {
            placed_ = true;
            return;
        }
        const std::optional<int> corner = cornerOfDragStatus(status);
        if (!corner)
            return;
        setCorner(*corner);
    }
}

AcEdJig::DragStatus LabelledPointJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean LabelledPointJig::update()
{
    point_->setPosition(current_);
    return Adesk::kTrue;
}

AcDbEntity* LabelledPointJig::entity() const
{
    return point_;
}
