/*
 * Drags a free marker symbol to one point: run shows the prompt and starts the drag, sampler reads
 * the cursor into current_, and update moves the symbol there.
 */
#include "KOBAR_MarkFreeJig.h"

#include "DescrTexts.h"
#include "JigSample.h"

#include "QZTRMarkFrei.h"

namespace {

constexpr int kFreeMarkerPrompt = 1;

} // namespace

KOBAR_MarkFreeJig::KOBAR_MarkFreeJig(QZTRMarkFrei* marker) : marker_(marker)
{
}

AcDbEntity* KOBAR_MarkFreeJig::entity() const
{
    return marker_;
}

void KOBAR_MarkFreeJig::run(KOBAR_ArxService& service)
{
    setDispPrompt(static_cast<const wchar_t*>(descrText(service, kFreeMarkerPrompt)));
    accepted_ = drag() == kNormal;
    if (accepted_)
        update();
}

AcEdJig::DragStatus KOBAR_MarkFreeJig::sampler()
{
    // Null answers are not enabled, as there is no default distance that Enter could stand for.
    setUserInputControls(static_cast<UserInputControls>(kNoDwgLimitsChecking | kNoNegativeResponseAccepted |
                                                        kAccept3dCoordinates));
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_MarkFreeJig::update()
{
    marker_->setInsPoint(current_);
    return Adesk::kTrue;
}
