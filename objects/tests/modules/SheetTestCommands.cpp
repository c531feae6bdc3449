#include "SheetTestCommands.h"

#include "QZTRPaper.h"
#include "TestCommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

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
    printMade(L"Sheet", appendToCurrentSpace(sheet));
}

// The sheet's size and name, as the sheet commands show them.
void showSheet()
{
    AcDbObjectPointer<QZTRPaper> sheet(pickEntity(L"\nSelect sheet: "), AcDb::kForRead);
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

void addSheetTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTSHEET", L"TESTSHEET", ACRX_CMD_MODAL, placeSheet);
    acedRegCmds->addCommand(group, L"TESTSHOWSHEET", L"TESTSHOWSHEET", ACRX_CMD_MODAL, showSheet);
}
