// POSSPECIAL and CHANGESPECIAL: a new special shape chosen, sized, dragged into place and
// labelled; an existing one sized again, every change at once, Cancel taking the command back.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "EntityColours.h"
#include "KOBAR_SpecialDlg.h"
#include "KOBAR_SpecialJig.h"
#include "PositionLists.h"
#include "ShapeLabelPlacement.h"
#include "SpecialSizes.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"
#include "ModelSpace.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"

#include <memory>

namespace {

constexpr int kShapePrompt = 8;
constexpr int kPickPrompt = 23;
constexpr int kNotASpecialShape = 24;
constexpr int kChangePrompt = 27;
constexpr int kNotAPosition = 16;
constexpr int kHighlightColourRow = 1;
// Layers and styles of the service by number.
constexpr int kLayerShape = 15;
constexpr int kLayerLengths = 16;
constexpr int kLayerAxes = 23;
constexpr int kLayerTemporary = 24;
constexpr int kStyleLengths = 5;

// The special shape a picked entity stands for: itself, or the shape of its label; null otherwise.
AcDbObjectId specialShapeOf(const AcDbEntity& entity)
{
    if (entity.isKindOf(QZTRDivHeraus::desc()))
        return entity.objectId();
    const QZTRBezHeraus* label = QZTRBezHeraus::cast(&entity);
    if (label == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<QZTRDivHeraus> shape(label->posHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->objectId() : AcDbObjectId::kNull;
}

// The special shape the user picks, or its label; null when the user ends the pick.
AcDbObjectId pickSpecialShape(KOBAR_ArxService& service, int promptNumber, int refusal)
{
    const CommandPrompt prompt = commandPrompt(service, promptNumber);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        const AcDbObjectId shapeId = specialShapeOf(*entity.object());
        if (!shapeId.isNull())
            return shapeId;
        printCommandText(service, refusal);
    }
}

// The placed special bars follow the shape's new sizes, its labels and schedules too.
void followSizes(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    AcDbObjectIdArray placements;
    {
        AcDbObjectPointer<QZTRDivHerausReact> uses(service.getPosHerausReactor(shapeId), AcDb::kForRead);
        if (uses.openStatus() != Acad::eOk)
            return;
        placements = uses->getDivVerlegt();
    }
    if (AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead); shape.openStatus() == Acad::eOk) {
        shape->updateBezVerlegt();
        shape->updateListe();
    }
    for (const AcDbObjectId& id : placements) {
        AcDbObjectPointer<QZTRDivVerlegt> placed(id, AcDb::kForWrite);
        if (placed.openStatus() == Acad::eOk)
            placed->updateGeometry();
    }
}

void editSpecialShape(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    if (!canChangeEntities(service, AcDbObjectIdArray{shapeId}))
        return;
    // The colour comes back however the edit ends, but for the undo of a Cancel.
    HighlightedEntity highlighted(shapeId, service.getColor(kHighlightColourRow));
    SpecialSizes sizes;
    int type = 0;
    {
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        sizes = specialSizesOf(*shape.object());
        type = shape->type();
    }
    KOBAR_SteelBars barMarks;
    if (!barMarks.collectPositions(0, 0))
        return;
    if (!runSizeDialog(service, barMarks, type, shapeId, sizes)) {
        highlighted.release();
        undoLastCommand();
        return;
    }
    followSizes(service, shapeId);
}

std::unique_ptr<QZTRDivHeraus> newSpecialShape(KOBAR_ArxService& service, int type, const SpecialSizes& sizes)
{
    auto shape = std::make_unique<QZTRDivHeraus>();
    shape->setDrawSpace(service.activeDrawSpaceId());
    shape->getDrawSpaceData();
    shape->setType(static_cast<Adesk::UInt8>(type));
    shape->setViewTypes(type == kSpecialHelix ? kViewPlan | kViewFront : kViewPlan | kViewFront | kViewSide);
    shape->setBasePoint(AcGePoint3d::kOrigin);
    if (type != kSpecialHelix) {
        shape->setScale(static_cast<Adesk::UInt16>(service.getDrawingScale()));
        shape->setUnit(static_cast<Adesk::UInt16>(service.getDrawingUnit()));
    }
    applySpecialSizes(*shape, sizes);
    shape->setLayer(service.getLayerId(kLayerShape));
    shape->setLayerLaenge(service.getLayerId(kLayerLengths));
    shape->setLayerAchsen(service.getLayerId(kLayerAxes));
    shape->setLayerTempline(service.getLayerId(kLayerTemporary));
    shape->setStyleLaenge(service.getStyleId(kStyleLengths));
    return shape;
}

void createSpecialShape(KOBAR_ArxService& service, int type)
{
    SpecialSizes sizes = newSpecialSizes(service, type);
    {
        KOBAR_SteelBars barMarks;
        if (!barMarks.collectPositions(0, 0) || !hasNumberForNewPosition(service, barMarks) ||
            !runSizeDialog(service, barMarks, type, AcDbObjectId::kNull, sizes))
            return;
    }
    std::unique_ptr<QZTRDivHeraus> shape = newSpecialShape(service, type, sizes);
    KOBAR_SpecialJig jig(*shape);
    // Ended without a shape, the command takes back what it made for it (its layers and
    // linetypes, the shape and what hangs on it).
    if (!jig.doIt(commandPrompt(service, kShapePrompt).text)) {
        undoLastCommand();
        return;
    }
    AcDbObjectId shapeId;
    if (!appendToModelSpace(shapeId, shape.get(), false))
        return;
    shape->addNewReactor();
    shape->addToContainer();
    shape.release()->close();

    const AcDbObjectId labelId = placeShapeLabel(service, shapeId);
    AcDbObjectPointer<QZTRDivHeraus> added(shapeId, AcDb::kForWrite);
    if (added.openStatus() != Acad::eOk)
        return;
    if (labelId.isNull()) {
        added.close();
        undoLastCommand();
        return;
    }
    added->setBezHeraus(labelId);
    if (added->downgradeOpen() == Acad::eOk)
        added->updateListe();
}

void newSpecial(KOBAR_ArxService& service)
{
    int selection = KOBAR_SpecialDlg::kEditExisting;
    {
        ModuleResources resources;
        KOBAR_SpecialDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        if (dialog.DoModal() != IDOK)
            return;
        selection = dialog.selection;
    }
    if (selection != KOBAR_SpecialDlg::kEditExisting) {
        createSpecialShape(service, selection - 1);
        return;
    }
    const AcDbObjectId shapeId = pickSpecialShape(service, kPickPrompt, kNotASpecialShape);
    if (!shapeId.isNull())
        editSpecialShape(service, shapeId);
}

// The shape a pick-first entity stands for: itself, the shape of a placed special bar or of a
// label (the edit passes over a bar shape's).
AcDbObjectId preselectedShape(AcDbObjectId id, const CString& className)
{
    if (className == L"QZTRDivHeraus")
        return id;
    if (className == L"QZTRDivVerlegt") {
        AcDbObjectPointer<QZTRDivVerlegt> placed(id, AcDb::kForRead);
        return placed.openStatus() == Acad::eOk ? placed->divHeraus() : AcDbObjectId::kNull;
    }
    if (className == L"QZTRBezHeraus") {
        AcDbObjectPointer<QZTRBezHeraus> label(id, AcDb::kForRead);
        return label.openStatus() == Acad::eOk ? label->posHeraus() : AcDbObjectId::kNull;
    }
    return AcDbObjectId::kNull;
}

void changeSpecial(KOBAR_ArxService& service)
{
    AcDbObjectId preselected;
    CString className;
    if (getPickfirstEntity(preselected, className)) {
        const AcDbObjectId shapeId = preselectedShape(preselected, className);
        if (AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead); shape.openStatus() != Acad::eOk)
            return;
        editSpecialShape(service, shapeId);
        return;
    }
    const AcDbObjectId shapeId = pickSpecialShape(service, kChangePrompt, kNotAPosition);
    if (!shapeId.isNull())
        editSpecialShape(service, shapeId);
}

} // namespace

void newSpecialCommand()
{
    withService<newSpecial>();
}

void changeSpecialCommand()
{
    withService<changeSpecial>();
}
