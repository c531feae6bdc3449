// A module standing for the command modules in the object module's end-to-end tests: it links the
// object module and builds its objects through the classes' own interface, for the objects whose
// creation commands live in modules of their own.
#include "BarShapeTestCommands.h"
#include "QZTRPaper.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "SpecialShapeTestCommands.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

constexpr const ACHAR* kGroup = L"KOBAR_ObjectsTest";

// Appends the entity to the current space (the layout's paper space while a layout is current)
// and closes it.
bool appendToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
    if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        return false;
    }
    entity->close();
    return true;
}

// A sheet of the given size with its lower left corner at the picked point.
void placeSheet()
{
    ads_point corner = {0.0, 0.0, 0.0};
    double width = 0.0;
    double height = 0.0;
    if (acedGetPoint(nullptr, L"\nLower left corner: ", corner) != RTNORM ||
        acedGetReal(L"\nWidth: ", &width) != RTNORM || acedGetReal(L"\nHeight: ", &height) != RTNORM)
        return;
    auto* sheet = new QZTRPaper();
    sheet->setBasePoint(AcGePoint3d(corner[0], corner[1], corner[2]));
    sheet->setPaperWidth(width);
    sheet->setPaperHeight(height);
    AcDbObjectId id;
    if (appendToCurrentSpace(sheet, id))
        acutPrintf(L"\nSheet %llX placed.", static_cast<unsigned long long>(id.handle().value()));
}

// The sheet's size and name, as the sheet commands show them.
void showSheet()
{
    ads_name picked;
    ads_point where;
    if (acedEntSel(L"\nSelect sheet: ", picked, where) != RTNORM)
        return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    AcDbObjectPointer<QZTRPaper> sheet(id, AcDb::kForRead);
    if (sheet.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a sheet.");
        return;
    }
    ACHAR* name = sheet->paperName();
    acutPrintf(L"\nsheet %s %gx%g at %g,%g", name, sheet->paperWidth(), sheet->paperHeight(), sheet->basePoint().x,
               sheet->basePoint().y);
    acutDelString(name);
}

// A bar shape through the picked bar vertices (no hooks: the hook vertices sit on the bar's ends)
// with its segment labels, in model space.
void placePosition()
{
    int diameter = 0;
    int scale = 0;
    if (acedGetInt(L"\nDiameter: ", &diameter) != RTNORM || acedGetInt(L"\nScale 1: ", &scale) != RTNORM)
        return;
    AcGePoint3dArray bar;
    ads_point point;
    while (acedGetPoint(nullptr, L"\nBar vertex: ", point) == RTNORM)
        bar.append(AcGePoint3d(point[0], point[1], 0.0));
    if (bar.length() < 2)
        return;
    auto* shape = new QZTRPosHeraus();
    unsigned int vertex = 0;
    auto add = [&](const AcGePoint3d& at) { shape->addVertexAt(vertex++, AcGePoint2d(at.x, at.y)); };
    add(bar.first());
    add(bar.first());
    for (int i = 0; i < bar.length(); ++i)
        add(bar[i]);
    add(bar.last());
    add(bar.last());
    shape->setDiameter(static_cast<Adesk::UInt16>(diameter));
    shape->setScale(static_cast<Adesk::UInt16>(scale));
    AcDbObjectId id;
    AcDbObjectPointer<AcDbBlockTableRecord> space(
        acdbHostApplicationServices()->workingDatabase()->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, shape) != Acad::eOk) {
        delete shape;
        return;
    }
    space.close();
    shape->createPosLaengen();
    acutPrintf(L"\nPosition %llX placed with segment labels", static_cast<unsigned long long>(id.handle().value()));
    const AcDbObjectIdArray labels = shape->getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i)
        acutPrintf(L" %llX", static_cast<unsigned long long>(labels[i].handle().value()));
    shape->close();
}

// The position's totals and where each of its segment labels stands.
void showPosition()
{
    ads_name picked;
    ads_point where;
    if (acedEntSel(L"\nSelect position: ", picked, where) != RTNORM)
        return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a position.");
        return;
    }
    acutPrintf(L"\nposition length %d start %d end %d", shape->getLength(), shape->getStartLength(),
               shape->getEndLength());
    const AcDbObjectIdArray labels = shape->getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i) {
        AcDbObjectPointer<QZTRPosLaenge> label(labels[i], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        acutPrintf(L"\nsegment %d length %d side %d at %g,%g schedule \"%s\"", label->index(), label->getLength(),
                   label->textSide(), label->basePoint().x, label->basePoint().y,
                   static_cast<const wchar_t*>(shape->getBiegeTextAt(i)));
    }
}

} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acedRegCmds->addCommand(kGroup, L"TESTSHEET", L"TESTSHEET", ACRX_CMD_MODAL, placeSheet);
        acedRegCmds->addCommand(kGroup, L"TESTSHOWSHEET", L"TESTSHOWSHEET", ACRX_CMD_MODAL, showSheet);
        registerBarShapeTestCommands(kGroup);
        registerSpecialShapeTestCommands(kGroup);
        acedRegCmds->addCommand(kGroup, L"TESTPOSITION", L"TESTPOSITION", ACRX_CMD_MODAL, placePosition);
        acedRegCmds->addCommand(kGroup, L"TESTSHOWPOSITION", L"TESTSHOWPOSITION", ACRX_CMD_MODAL, showPosition);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
