// CHANGEPOS: the edit of a position, by what was double-clicked or preselected (the position, its
// placed bar, its label or a segment label) or by a pick of the position.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "PositionProperties.h"
#include "RunningMeter.h"

#include "QZTRBezHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kPickPrompt = 26;
constexpr int kNotAPosition = 16;

// The position an entity of the pick-first set belongs to; null for anything else.
AcDbObjectId positionOf(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    if (entity->isKindOf(QZTRPosHeraus::desc()))
        return id;
    if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(entity.object()))
        return placed->posHeraus();
    if (const QZTRBezHeraus* label = QZTRBezHeraus::cast(entity.object()))
        return label->posHeraus();
    if (const QZTRPosLaenge* segmentLabel = QZTRPosLaenge::cast(entity.object()))
        return segmentLabel->posHeraus();
    return AcDbObjectId::kNull;
}

// Only the position itself is taken at the prompt.
AcDbObjectId pickPosition(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kPickPrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (entity->isKindOf(QZTRPosHeraus::desc()))
            return pick.id;
        printCommandText(service, kNotAPosition);
    }
}

// A segment label of a running-metre segment edits the run.
bool isRunningMeterLabel(AcDbObjectId id)
{
    AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<QZTRPosHeraus> position(label->posHeraus(), AcDb::kForRead);
    return position.openStatus() == Acad::eOk && position->getLengthOnIndex(label->index()) == kRunningMeterLength;
}

void changePosition(KOBAR_ArxService& service)
{
    AcDbObjectId preselected;
    CString className;
    if (!getPickfirstEntity(preselected, className)) {
        if (const AcDbObjectId positionId = pickPosition(service); !positionId.isNull())
            editPositionProperties(service, positionId);
        return;
    }
    if (isRunningMeterLabel(preselected)) {
        editRunningMeter(service, preselected);
        return;
    }
    if (const AcDbObjectId positionId = positionOf(preselected); !positionId.isNull())
        editPositionProperties(service, positionId);
}

} // namespace

void changePositionCommand()
{
    withService<changePosition>();
}
