#include "KOBAR_CoordPointJig.h"

#include "FormworkTexts.h"

#include "LabelCorners.h"
#include "QZTRCoordPoint.h"

#include "GlobalCommandInput.h"
#include "JigSample.h"

#include <iterator>

namespace {

constexpr int kPlacePrompt = 3;

// The keywords in the order of the prompt, with the corner each stands for.
constexpr const wchar_t* kCornerKeywords[] = {kKeywordUpperLeft, kKeywordUpperRight, kKeywordLowerLeft,
                                              kKeywordLowerRight};
constexpr int kKeywordCorners[] = {kCornerUpperLeft, kCornerUpperRight, kCornerLowerLeft, kCornerLowerRight};

} // namespace

KOBAR_CoordPointJig::KOBAR_CoordPointJig(KOBAR_ArxService& service, QZTRCoordPoint* point)
    : service_(service), point_(point), current_(point->position())
{
}

void KOBAR_CoordPointJig::run()
{
    const CommandPrompt prompt =
        commandPrompt(service_, kFormworkTextGroup, kPlacePrompt, std::span<const wchar_t* const>(kCornerKeywords));
    keywordList_ = prompt.keywordList;
    for (;;) {
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal) {
            placed_ = true;
            return;
        }
        const int keyword = kKW1 - status;
        if (keyword < 0 || keyword >= static_cast<int>(std::size(kKeywordCorners)))
            return;
        point_->setTextPosition(static_cast<Adesk::UInt16>(kKeywordCorners[keyword]));
    }
}

AcEdJig::DragStatus KOBAR_CoordPointJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_CoordPointJig::update()
{
    point_->setPosition(current_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_CoordPointJig::entity() const
{
    return point_;
}
