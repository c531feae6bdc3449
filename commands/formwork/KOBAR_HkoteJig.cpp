#include "KOBAR_HkoteJig.h"

#include "FormworkTexts.h"
#include "HeightMarkBase.h"
#include "LabelCornerInput.h"

#include "QZTRHkote.h"

#include "JigSample.h"

namespace {

constexpr int kPlacePrompt = 12;

// The corners, then the new base.
constexpr const wchar_t* kKeywordBase = L"Base";
constexpr const wchar_t* kMarkKeywords[] = {kKeywordUpperLeft, kKeywordUpperRight, kKeywordLowerLeft,
                                            kKeywordLowerRight, kKeywordBase};

} // namespace

KOBAR_HkoteJig::KOBAR_HkoteJig(KOBAR_ArxService& service, QZTRHkote* mark, AcDbObjectId marker)
    : service_(service), mark_(mark), marker_(marker)
{
}

void KOBAR_HkoteJig::run()
{
    const CommandPrompt prompt =
        commandPrompt(service_, kFormworkTextGroup, kPlacePrompt, std::span<const wchar_t* const>(kMarkKeywords));
    keywordList_ = prompt.keywordList;
    for (;;) {
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal) {
            placed_ = true;
            return;
        }
        if (const std::optional<int> corner = cornerOfDragStatus(status)) {
            mark_->setKoteAlign(static_cast<Adesk::Int16>(*corner));
            continue;
        }
        if (status != kKW5 && status != kNull)
            return;
        if (!inputHkoteBase(service_, *mark_, marker_))
            return;
    }
}

AcEdJig::DragStatus KOBAR_HkoteJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted |
                                                        kNoNegativeResponseAccepted | kNoDwgLimitsChecking));
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_HkoteJig::update()
{
    mark_->setInsertPoint(current_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_HkoteJig::entity() const
{
    return mark_;
}
