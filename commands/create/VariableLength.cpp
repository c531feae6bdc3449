#include "VariableLength.h"

#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "EntityColours.h"
#include "KOBAR_VariantDlg.h"
#include "KOBAR_VariantListJig.h"

#include "ModuleHelpers.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"

#include <memory>

namespace {

constexpr int kUsedMoreThanOnce = 12;
constexpr int kListPrompt = 30;
constexpr int kPositionColourRow = 1;
constexpr int kLabelColourRow = 2;

void resetCounts(const QZTRPosHerausReact& uses)
{
    for (const AcDbObjectIdArray& ids : {uses.getPosAus(), uses.getPosVerlegt(), uses.getBezVerlegt()}) {
        for (const AcDbObjectId& id : ids) {
            AcDbObjectPointer<AcDbObject> use(id, AcDb::kForWrite);
            if (use.openStatus() == Acad::eOk)
                clearOwnCounts(use.object());
        }
    }
}

// A new list for the position, placed by the user; null when the drag was cancelled.
AcDbObjectId placeNewList(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    auto list = std::make_unique<QZTRDeltaListe>();
    list->setBaseVector(AcGeVector3d(AcGeVector3d::kXAxis).rotateBy(service.getUCSRotation(), AcGeVector3d::kZAxis));
    list->setPosHeraus(positionId);
    list->setLayer(service.getLayerId(9));
    list->setColorIndex(256);
    list->setLayerFrame(service.getLayerId(10));
    list->setLayerHorizontal(service.getLayerId(11));
    list->setLayerVertikal(service.getLayerId(12));
    list->setLayerTitle(service.getLayerId(13));
    list->setLayerText(service.getLayerId(14));
    list->setStyleTitle(service.getStyleId(3));
    list->setStyleText(service.getStyleId(4));
    KOBAR_VariantListJig jig(*list);
    if (!jig.doIt(commandPrompt(service, kListPrompt).text))
        return AcDbObjectId::kNull;
    AcDbObjectId listId;
    if (!appendToModelSpace(listId, list.get(), true))
        return AcDbObjectId::kNull;
    list.release();
    return listId;
}

bool anyVariable(const AcDbObjectIdArray& labels)
{
    for (const AcDbObjectId& id : labels) {
        AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
        if (label.openStatus() == Acad::eOk && label->isDelta())
            return true;
    }
    return false;
}

// After OK: without a variable segment the position's list goes; the schedules follow at the
// command's end.
void finishEdit(AcDbObjectId positionId, const AcDbObjectIdArray& labels, AcDbObjectId listId)
{
    if (!anyVariable(labels)) {
        if (AcDbObjectPointer<QZTRDeltaListe> list(listId, AcDb::kForWrite); list.openStatus() == Acad::eOk) {
            list->setPosHeraus(AcDbObjectId::kNull);
            list->erase();
        }
        if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk)
            position->setDeltaListe(AcDbObjectId::kNull);
    }
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk)
        position->updateListe();
}

} // namespace

bool confirmVariableUse(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    AcDbObjectId reactorId;
    {
        AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return false;
        if (position->getPieces() == 0 || position->getSinglePieces().length() < 2)
            return true;
        reactorId = service.getPosHerausReactor(position.object());
    }
    if (showCreateMessage(service, kUsedMoreThanOnce, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return false;
    AcDbObjectPointer<QZTRPosHerausReact> uses(reactorId, AcDb::kForRead);
    if (uses.openStatus() != Acad::eOk)
        return false;
    resetCounts(*uses.object());
    return true;
}

void editVariableLength(KOBAR_ArxService& service, AcDbObjectId labelId)
{
    AcDbObjectId positionId;
    bool wasVariable = false;
    if (AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk) {
        wasVariable = label->isDelta();
        positionId = label->posHeraus();
    } else {
        return;
    }
    if (!canChangeEntities(service, AcDbObjectIdArray{positionId, labelId}))
        return;
    bool hasDelta = false;
    bool hasBundle = false;
    bool hasArc = false;
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead); position.openStatus() == Acad::eOk) {
        hasDelta = position->hasDelta();
        hasBundle = position->hasBundle();
        hasArc = position->hasArc();
    } else {
        return;
    }
    if (!hasDelta && !confirmVariableUse(service, positionId))
        return;

    ModuleResources resources;
    KOBAR_VariantDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.positionHasBundle = hasBundle;
    dialog.positionHasArc = hasArc;
    dialog.labelId = labelId;
    dialog.fillFromLabel(labelId);
    if (!wasVariable)
        dialog.writeToLabel();

    AcDbObjectIdArray labels;
    AcDbObjectId listId;
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead); position.openStatus() == Acad::eOk) {
        labels = position->getPosLaengeIds();
        listId = position->deltaListe();
    } else {
        undoLastCommand();
        return;
    }
    if (listId.isNull()) {
        if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk)
            position->setDeltaType(static_cast<Adesk::Int16>(service.getIntData(L"modeDeltaList")));
        listId = placeNewList(service, positionId);
        if (listId.isNull()) {
            undoLastCommand();
            return;
        }
        if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk)
            position->setDeltaListe(listId);
    }
    dialog.listId = listId;
    HighlightedEntity highlightedPosition(positionId, service.getColor(kPositionColourRow));
    HighlightedEntity highlightedLabel(labelId, service.getColor(kLabelColourRow));
    dialog.fillFromLabel(labelId);
    if (dialog.DoModal() != IDOK) {
        // The undo takes back every change of the dialog, the highlight and a new list included.
        highlightedPosition.release();
        highlightedLabel.release();
        undoLastCommand();
        return;
    }
    finishEdit(positionId, labels, listId);
}
