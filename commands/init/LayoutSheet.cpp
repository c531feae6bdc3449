/*
 * Finds the sheet that belongs to the active layout, and matches a measured size with the
 * application's paper list by converting millimetres to whole tenths and back.
 */
#include "LayoutSheet.h"

#include "DrawingSelection.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"

namespace {

constexpr double kTenthsPerMillimetre = 10.0;

// Tenths of a millimetre as the sizes are written: halves away from zero.
int tenths(double millimetres)
{
    // 209.96 mm gives 2099.6, which is written as 2100.
    return textToInt(doubleToString(millimetres * kTenthsPerMillimetre, 0, 0));
}

} // namespace

AcDbObjectId findCurrentLayoutSheet()
{
    AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
    if (layouts == nullptr)
        return AcDbObjectId::kNull;
    const AcDbObjectId paperSpace = layouts->getActiveLayoutBTRId();
    for (const AcDbObjectId& sheetId : entitiesOfType(L"QZTRPAPER")) {
        AcDbEntityPointer sheet(sheetId, AcDb::kForRead);
        // Sheets of other layouts are found too; the owning block tells them apart.
        if (sheet.openStatus() == Acad::eOk && sheet->ownerId() == paperSpace)
            return sheetId;
    }
    return AcDbObjectId::kNull;
}

ListedPaper closestListedPaper(KOBAR_ArxService& service, double width, double height)
{
    // The call replaces the measured tenths with the listed ones, so both are read only after it:
    // 2970 becomes 297.0 mm.
    int listedWidth = tenths(width);
    int listedHeight = tenths(height);
    ListedPaper paper;
    paper.name = service.findClosestPaper(listedWidth, listedHeight, paper.turned);
    paper.width = listedWidth / kTenthsPerMillimetre;
    paper.height = listedHeight / kTenthsPerMillimetre;
    return paper;
}
