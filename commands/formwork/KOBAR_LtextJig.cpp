/*
 * Runs the drag that places a leader text. run() repeats drag(), during which sampler() takes the
 * cursor point into current_ and update() moves the text there. A keyword ends one drag, changes
 * the alignment and starts the next; a point ends the loop with true, and any other status ends it
 * with false.
 */
#include "KOBAR_LtextJig.h"

#include "FormworkTexts.h"

#include "QZTRLtext.h"

#include "GlobalCommandInput.h"
#include "JigSample.h"

namespace {

constexpr int kPlacePrompt = 59;
constexpr const wchar_t* kSideKeywords[] = {kKeywordTextLeft, kKeywordTextRight};
constexpr Adesk::UInt16 kLeftAligned = 2;
constexpr Adesk::UInt16 kRightAligned = 1;

} // namespace

KOBAR_LtextJig::KOBAR_LtextJig(KOBAR_ArxService& service, QZTRLtext* ltext)
    : service_(service), ltext_(ltext), current_(ltext->textPoint())
{
}

bool KOBAR_LtextJig::run()
{
    const CommandPrompt prompt =
        commandPrompt(service_, kFormworkTextGroup, kPlacePrompt, std::span<const wchar_t* const>(kSideKeywords));
    keywordList_ = prompt.keywordList;
    for (;;) {
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        if (status == kNormal)
            return true;
        // The statuses count the keywords in the order of kSideKeywords: the first, left, sets 2
        // and the second, right, sets 1. Reordering that array would swap the sides.
        if (status == kKW1)
            ltext_->setTextAlign(kLeftAligned);
        else if (status == kKW2)
            ltext_->setTextAlign(kRightAligned);
        else
            return false;
    }
}

AcEdJig::DragStatus KOBAR_LtextJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                        kNoDwgLimitsChecking | kNullResponseAccepted));
    setSpecialCursorType(kCrosshair);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, ltext_->leaderPoint());
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_LtextJig::update()
{
    ltext_->setTextPoint(current_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_LtextJig::entity() const
{
    return ltext_;
}
