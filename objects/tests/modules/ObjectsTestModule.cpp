// A module standing for the command modules in the object module's end-to-end tests: it links the
// object module and builds its objects through the classes' own interface, for the objects whose
// creation commands live in modules of their own.
#include "BarShapeTestCommands.h"
#include "QZTRPaper.h"
#include "SegmentLabelTestCommands.h"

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

} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acedRegCmds->addCommand(kGroup, L"TESTSHEET", L"TESTSHEET", ACRX_CMD_MODAL, placeSheet);
        acedRegCmds->addCommand(kGroup, L"TESTSHOWSHEET", L"TESTSHOWSHEET", ACRX_CMD_MODAL, showSheet);
        registerBarShapeTestCommands(kGroup);
        registerSegmentLabelTestCommands(kGroup);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
