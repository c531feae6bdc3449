/*
 * Moves a text with the cursor in a single drag: run() sets the prompt, then drag() calls
 * sampler() for the point and update() for the move.
 */
#include "KOBAR_NumtextJig.h"

#include "FormworkTexts.h"

#include "JigSample.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbText.h"
#include "ge/AcGeMatrix3d.h"

namespace {

constexpr int kPlacePrompt = 33;

} // namespace

KOBAR_NumtextJig::KOBAR_NumtextJig(KOBAR_ArxService& service, AcDbText* text, const AcGeVector3d& offset)
    : service_(service), text_(text), offset_(offset)
{
}

bool KOBAR_NumtextJig::run()
{
    setDispPrompt(service_.getCommandText(kFormworkTextGroup, kPlacePrompt));
    return drag() == kNormal;
}

AcEdJig::DragStatus KOBAR_NumtextJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kNoSpecialCursor);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_NumtextJig::update()
{
    // A text with default alignment is placed by its position, others by their alignment point.
    // The move is measured from where the text stands now, so repeated updates do not add up:
    // anchor x 10, cursor 25 and offset 3 move it by 18 to 28.
    const AcGePoint3d anchor = text_->isDefaultAlignment() ? text_->position() : text_->alignmentPoint();
    text_->transformBy(AcGeMatrix3d::translation(current_ + offset_ - anchor));
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_NumtextJig::entity() const
{
    return text_;
}
