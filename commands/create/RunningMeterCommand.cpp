// RUNNINGMETER: the straight segment of a bar without hooks becomes a run of reinforcement made of
// factory-length bars with laps.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "EntityColours.h"
#include "KOBAR_RunningDlg.h"
#include "RunningMeter.h"
#include "ShapeChanges.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"

namespace {

constexpr int kPickPrompt = 18;
constexpr int kNotASegmentLabel = 19;
constexpr int kVariableSegment = 20;
constexpr int kNotOneStraightSegment = 21;
constexpr int kHasHooks = 22;
constexpr int kHighlightColourRow = 1;
constexpr int kLabelHighlightColourRow = 2;
// Two hook vertices at each end and one straight bar segment.
constexpr unsigned int kOneSegmentVertices = 6;

// Why the segment label cannot become a running metre; 0 when it can.
int refusal(const QZTRPosLaenge& label)
{
    if (label.isDelta())
        return kVariableSegment;
    AcDbObjectPointer<QZTRPosHeraus> position(label.posHeraus(), AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return kNotOneStraightSegment;
    if (position->posType() == kPosTypeCircleBar || position->numVerts() > kOneSegmentVertices ||
        position->getRadiusOnIndex(label.index()) > 0)
        return kNotOneStraightSegment;
    if (position->firstHook() != kHookNone || position->secondHook() != kHookNone)
        return kHasHooks;
    return 0;
}

AcDbObjectId pickSegmentLabel(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kPickPrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        const QZTRPosLaenge* label = QZTRPosLaenge::cast(entity.object());
        const int refused = label != nullptr ? refusal(*label) : kNotASegmentLabel;
        if (refused == 0)
            return pick.id;
        printCommandText(service, refused);
    }
}

void runningMeter(KOBAR_ArxService& service)
{
    const AcDbObjectId labelId = pickSegmentLabel(service);
    if (!labelId.isNull())
        editRunningMeter(service, labelId);
}

} // namespace

void editRunningMeter(KOBAR_ArxService& service, AcDbObjectId segmentLabelId)
{
    AcDbObjectId positionId;
    int segment = 0;
    {
        AcDbObjectPointer<QZTRPosLaenge> label(segmentLabelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return;
        positionId = label->posHeraus();
        segment = label->index();
    }
    if (!canChangeEntities(service, AcDbObjectIdArray{positionId, segmentLabelId}))
        return;
    HighlightedEntity highlightedPosition(positionId, service.getColor(kHighlightColourRow));
    HighlightedEntity highlightedLabel(segmentLabelId, service.getColor(kLabelHighlightColourRow));
    INT_PTR result = IDCANCEL;
    {
        ModuleResources resources;
        KOBAR_RunningDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.positionId = positionId;
        dialog.segment = segment;
        result = dialog.DoModal();
    }
    if (result != IDOK) {
        // The undo takes back the record made for the dialog and the highlights too.
        highlightedPosition.release();
        highlightedLabel.release();
        undoLastCommand();
        return;
    }
    followShapeChange(positionId);
}

void runningMeterCommand()
{
    withService<runningMeter>();
}
