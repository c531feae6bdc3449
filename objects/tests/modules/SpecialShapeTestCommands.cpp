#include "SpecialShapeTestCommands.h"

#include "QZTRDivHeraus.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"

namespace {

// A special shape of a type and five parameters at the picked point, on the current layer and text
// style, in the drawing's scale and unit, with its link reactor, in the position container.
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
    AcDbObjectId id;
    if (!appendToModelSpace(id, shape, false)) {
        delete shape;
        return;
    }
    shape->addNewReactor();
    shape->addToContainer();
    shape->close();
    acutPrintf(L"\nSpecial shape %llX placed.", static_cast<unsigned long long>(id.handle().value()));
}

// The special shape's type, cut length, whether it is made of several bars and whether the
// position container lists it.
void showSpecialShape()
{
    ads_name picked;
    ads_point where;
    if (acedEntSel(L"\nSelect special shape: ", picked, where) != RTNORM)
        return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    AcDbObjectPointer<QZTRDivHeraus> shape(id, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a special shape.");
        return;
    }
    acutPrintf(L"\nspecial %d length %d%s%s", shape->type(), shape->getLength(), shape->isLfm() ? L" in bars" : L"",
               shape->isInContainer() ? L" listed" : L"");
}

} // namespace

void registerSpecialShapeTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTSPECIAL", L"TESTSPECIAL", ACRX_CMD_MODAL, placeSpecialShape);
    acedRegCmds->addCommand(group, L"TESTSHOWSPECIAL", L"TESTSHOWSPECIAL", ACRX_CMD_MODAL, showSpecialShape);
}
