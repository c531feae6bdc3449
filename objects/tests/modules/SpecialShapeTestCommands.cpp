#include "SpecialShapeTestCommands.h"

#include "QZTRDivHeraus.h"
#include "TestCommandInput.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

// A special shape of a type and five parameters at the picked point, on the current layer and text
// style, in the drawing's scale and unit, with its link reactor.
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
    shape->setLayerLaenge(shape->layerId());
    shape->setLayerAchsen(shape->layerId());
    shape->setLayerTempline(shape->layerId());
    shape->setStyleLaenge(acdbHostApplicationServices()->workingDatabase()->textstyle());
    shape->getDrawSpaceData();
    const AcDbObjectId id = appendToCurrentSpace(shape);
    if (id.isNull())
        return;
    AcDbObjectPointer<QZTRDivHeraus> open(id, AcDb::kForWrite);
    if (open.openStatus() == Acad::eOk)
        open->addNewReactor();
    printMade(L"Special shape", id);
}

// The special shape's type, cut length and whether it is made of several bars.
void showSpecialShape()
{
    AcDbObjectPointer<QZTRDivHeraus> shape(pickEntity(L"\nSelect special shape: "), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a special shape.");
        return;
    }
    acutPrintf(L"\nspecial %d length %d%s", shape->type(), shape->getLength(), shape->isLfm() ? L" in bars" : L"");
}

} // namespace

void addSpecialShapeTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTSPECIAL", L"TESTSPECIAL", ACRX_CMD_MODAL, placeSpecialShape);
    acedRegCmds->addCommand(group, L"TESTSHOWSPECIAL", L"TESTSHOWSPECIAL", ACRX_CMD_MODAL, showSpecialShape);
}
