#include "SpecialShapeTestCommands.h"

#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "SpecialShapeGeometry.h"
#include "TestCommandInput.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

// A special shape of a type and five parameters at the picked point, on the current layer and text
// style, in the drawing's scale and unit, offering all three views, with its link reactor, in the
// position container.
void placeSpecialShape()
{
    int type = 0;
    if (acedGetInt(L"\nType (0 helix, 1 chair, 2 inclined chair, 3 angle loop): ", &type) != RTNORM)
        return;
    int items[5] = {};
    const ACHAR* prompts[5] = {L"\na: ", L"\nb: ", L"\nc: ", L"\nd: ", L"\ne: "};
    for (int i = 0; i < 5; ++i)
        if (acedGetInt(prompts[i], &items[i]) != RTNORM)
            return;
    ads_point base = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, L"\nBase point: ", base) != RTNORM)
        return;
    auto* shape = new QZTRDivHeraus();
    shape->setDatabaseDefaults();
    shape->setType(static_cast<Adesk::UInt8>(type));
    shape->setItem_a(static_cast<Adesk::UInt32>(items[0]));
    shape->setItem_b(static_cast<Adesk::UInt32>(items[1]));
    shape->setItem_c(static_cast<Adesk::UInt32>(items[2]));
    shape->setItem_d(static_cast<Adesk::UInt32>(items[3]));
    shape->setItem_e(static_cast<Adesk::UInt32>(items[4]));
    shape->setBasePoint(AcGePoint3d(base[0], base[1], base[2]));
    shape->setViewTypes(kViewPlan | kViewFront | kViewSide);
    shape->setLayerLaenge(shape->layerId());
    shape->setLayerAchsen(shape->layerId());
    shape->setLayerTempline(shape->layerId());
    shape->setStyleLaenge(acdbHostApplicationServices()->workingDatabase()->textstyle());
    shape->getDrawSpaceData();
    const AcDbObjectId id = appendToCurrentSpace(shape);
    if (id.isNull())
        return;
    AcDbObjectPointer<QZTRDivHeraus> open(id, AcDb::kForWrite);
    if (open.openStatus() == Acad::eOk) {
        open->addNewReactor();
        open->addToContainer();
    }
    printMade(L"Special shape", id);
}

// The special shape's type, cut length, whether it is made of several bars and whether the
// position container lists it.
void showSpecialShape()
{
    AcDbObjectPointer<QZTRDivHeraus> shape(pickEntity(L"\nSelect special shape: "), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a special shape.");
        return;
    }
    acutPrintf(L"\nspecial %d length %d%s%s", shape->type(), shape->getLength(), shape->isLfm() ? L" in bars" : L"",
               shape->isInContainer() ? L" listed" : L"");
}

// A view (1 plan, 2 front, 4 side) of the picked special shape at a base point, listed in the
// shape's link reactor as the placing commands do.
void placeSpecialView()
{
    const AcDbObjectId shapeId = pickEntity(L"\nSelect special shape: ");
    int view = 0;
    ads_point base = {0.0, 0.0, 0.0};
    if (shapeId.isNull() || acedGetInt(L"\nView: ", &view) != RTNORM ||
        acedGetPoint(nullptr, L"\nBase point: ", base) != RTNORM)
        return;
    AcDbObjectId reactorId;
    {
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk) {
            acutPrintf(L"\nNot a special shape.");
            return;
        }
        reactorId = shape->getReactorId();
    }
    auto* placement = new QZTRDivVerlegt();
    placement->setDatabaseDefaults();
    placement->setDivHeraus(shapeId);
    placement->setView(static_cast<Adesk::UInt8>(view));
    placement->setBasePoint(AcGePoint3d(base[0], base[1], base[2]));
    placement->getDrawSpaceData();
    placement->updateGeometry();
    const AcDbObjectId id = appendToCurrentSpace(placement);
    if (id.isNull())
        return;
    AcDbObjectPointer<QZTRDivHerausReact> reactor(reactorId, AcDb::kForWrite);
    if (reactor.openStatus() == Acad::eOk)
        reactor->addDivVerlegt(id);
    printMade(L"Special placement", id);
}

// The picked special shape given new sizes a and b; its placed views rebuilt from it, as the edit
// command has them follow.
void resizeSpecialShape()
{
    const AcDbObjectId shapeId = pickEntity(L"\nSelect special shape: ");
    int a = 0;
    int b = 0;
    if (shapeId.isNull() || acedGetInt(L"\na: ", &a) != RTNORM || acedGetInt(L"\nb: ", &b) != RTNORM)
        return;
    AcDbObjectIdArray placements;
    {
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForWrite);
        if (shape.openStatus() != Acad::eOk) {
            acutPrintf(L"\nNot a special shape.");
            return;
        }
        shape->setItem_a(static_cast<Adesk::UInt32>(a));
        shape->setItem_b(static_cast<Adesk::UInt32>(b));
        AcDbObjectPointer<QZTRDivHerausReact> uses(shape->getReactorId(), AcDb::kForRead);
        if (uses.openStatus() == Acad::eOk)
            placements = uses->getDivVerlegt();
    }
    for (const AcDbObjectId& id : placements) {
        AcDbObjectPointer<QZTRDivVerlegt> placed(id, AcDb::kForWrite);
        if (placed.openStatus() == Acad::eOk)
            placed->updateGeometry();
    }
}

} // namespace

void addSpecialShapeTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTSPECIAL", L"TESTSPECIAL", ACRX_CMD_MODAL, placeSpecialShape);
    acedRegCmds->addCommand(group, L"TESTSHOWSPECIAL", L"TESTSHOWSPECIAL", ACRX_CMD_MODAL, showSpecialShape);
    acedRegCmds->addCommand(group, L"TESTPLACESPECIAL", L"TESTPLACESPECIAL", ACRX_CMD_MODAL, placeSpecialView);
    acedRegCmds->addCommand(group, L"TESTRESIZESPECIAL", L"TESTRESIZESPECIAL", ACRX_CMD_MODAL, resizeSpecialShape);
}
