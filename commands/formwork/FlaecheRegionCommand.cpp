// FLAECHEREGION: the total area of the selected regions, in square drawing units.
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "CommandInput.h"
#include "NumberText.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegion.h"
#include "db/resbuf.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"

void flaecheRegionCommand(KOBAR_ArxService& service)
{
    // The filter leaves nothing but regions selectable, so the objects in the set can be opened as
    // AcDbRegion below.
    resbuf* filter = acutBuildList(RTDXF0, L"REGION", 0);
    ads_name set;
    const int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    // The selection call no longer needs the list, and freeing it before the status check covers
    // the early return as well.
    acutRelRb(filter);
    if (status != RTNORM) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    const AcDbObjectIdArray regions = takeSelection(set);
    double total = 0.0;
    for (const AcDbObjectId& id : regions) {
        AcDbObjectPointer<AcDbRegion> region(id, AcDb::kForRead);
        double area = 0.0;
        // A region that cannot be opened or measured adds nothing to the total.
        if (region.openStatus() == Acad::eOk && region->getArea(area) == Acad::eOk)
            total += area;
    }
    // The finished text goes through %s, so a percent sign in it would not be read as a format.
    acutPrintf(L"%s", (L"\nGesamtfläche von " + intToString(regions.length()) + L" Regionen: " +
                       doubleToString(total, 2, 0)).GetString());
}
