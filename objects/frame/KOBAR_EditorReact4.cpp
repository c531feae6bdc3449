#include "KOBAR_EditorReact4.h"

#include "BezVerlegtLinks.h"
#include "HiddenLayer.h"
#include "ListUpdates.h"
#include "MatteContainer.h"
#include "MatteIdLists.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsModuleState.h"
#include "ObjectsService.h"
#include "PositionRenumbering.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedDisplay.h"
#include "rx/AcRxClass.h"

#include <cwchar>

ACRX_DXF_DEFINE_MEMBERS(KOBAR_EditorReact4, AcEditorReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsReactorProxyFlags, , nullptr)

namespace {

bool isCommand(const ACHAR* cmdStr, const wchar_t* name)
{
    return cmdStr != nullptr && std::wcscmp(cmdStr, name) == 0;
}

void showStretchLayer(bool show)
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(service->getLayerId(kHiddenLayer), AcDb::kForWrite);
    if (layer.openStatus() == Acad::eOk)
        layer->setIsOff(!show);
}

// Pasting from another drawing and exploding blocks bring positions that need numbers.
bool bringsPositions(const ACHAR* cmdStr)
{
    return cmdStr != nullptr && isOneOfCommands(cmdStr, {L"PASTECLIP", L"PASTEORIG", L"PASTEBLOCK", L"EXPLODE"});
}

// However STRETCH ends, its layer is hidden again.
void endStretch(const ACHAR* cmdStr)
{
    if (!isCommand(cmdStr, L"STRETCH"))
        return;
    showStretchLayer(false);
    setStretchActive(false);
}

// A shape that lost a placed label in the command and is still there shows new totals: its label
// and its variable-length list recompute.
void refreshErasedShapes(KOBAR_ArxService& service)
{
    const AcDbObjectIdArray shapes = service.getErasedIds();
    for (const AcDbObjectId& shapeId : shapes) {
        AcDbObjectId label;
        AcDbObjectId lengths;
        {
            AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
            if (shape.openStatus() != Acad::eOk)
                continue;
            label = shape->bezHeraus();
            lengths = shape->deltaListe();
        }
        markEntityModified(label);
        markEntityModified(lengths);
    }
    if (!shapes.isEmpty())
        service.updateStabListe();
    service.resetErasedIds();
}

// Drawing spaces whose viewport was moved, turned or mirrored follow it; a mirrored viewport
// keeps the region's axis.
void updateMovedViewports(const ACHAR* cmdStr)
{
    const AcDbObjectIdArray spaces = viewportUpdateList();
    if (spaces.isEmpty())
        return;
    const bool setAxis = !isCommand(cmdStr, L"MIRROR");
    for (const AcDbObjectId& spaceId : spaces) {
        AcDbObjectPointer<QZTRDrawSpace> space(spaceId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (space.openStatus() != Acad::eOk)
            continue;
        space->calculateViewportBasics(setAxis);
        space->modifyViewport();
    }
    clearViewportUpdateList();
    ads_regen();
}

// The lists show what the command changed, once, at the end of the command that runs inside no
// other: the change of a schedule's table is part of it (and its U brings the old table back).
void updateListsAtTheEnd()
{
    if (isOutermostCommand())
        updateListsAtCommandEnd();
}

} // namespace

KOBAR_EditorReact4::KOBAR_EditorReact4(bool autoAttach)
{
    if (autoAttach)
        attach();
}

KOBAR_EditorReact4::~KOBAR_EditorReact4()
{
    detach();
}

void KOBAR_EditorReact4::commandWillStart(const ACHAR* cmdStr)
{
    clearMatteIds();
    if (KOBAR_ArxService* service = objectsService()) {
        service->resetDimensionIds();
        service->resetErasedIds();
        service->resetBezVerlegtIds();
    }
    if (plotsOrSaves(cmdStr))
        updateListsBeforeOutput();
    if (isCommand(cmdStr, L"STRETCH")) {
        setStretchActive(true);
        showStretchLayer(true);
    }
}

void KOBAR_EditorReact4::commandEnded(const ACHAR* cmdStr)
{
    KOBAR_ArxService* service = objectsService();
    if (service != nullptr)
        service->resetDimensionIds();
    // A save leaves the drawing as it wrote it: work here would change it again at once.
    if (cmdStr != nullptr && (isSaveCommand(cmdStr) || isCommand(cmdStr, L"CLOSE")))
        return;
    hideNewHiddenLayer();
    if (bringsPositions(cmdStr))
        renumberPositions();
    endStretch(cmdStr);
    if (service != nullptr) {
        refreshErasedShapes(*service);
        updateChangedLabels(*service);
        service->resetBezVerlegtIds();
    }
    updateMovedViewports(cmdStr);
    updateMatteContainer();
    updateListsAtTheEnd();
}

void KOBAR_EditorReact4::commandCancelled(const ACHAR* cmdStr)
{
    KOBAR_ArxService* service = objectsService();
    if (service != nullptr)
        service->resetDimensionIds();
    if (service != nullptr)
        updateChangedLabels(*service);
    endStretch(cmdStr);
    hideNewHiddenLayer();
    if (service != nullptr)
        service->resetErasedIds();
    updateMatteContainer();
    updateListsAtTheEnd();
}

void KOBAR_EditorReact4::commandFailed(const ACHAR* cmdStr)
{
    if (KOBAR_ArxService* service = objectsService()) {
        service->resetDimensionIds();
        service->resetBezVerlegtIds();
        service->resetErasedIds();
    }
    if (bringsPositions(cmdStr))
        renumberPositions();
    endStretch(cmdStr);
    hideNewHiddenLayer();
    updateMatteContainer();
}
