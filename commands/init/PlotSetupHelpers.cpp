/*
 * Answers three questions about plot set-up by searching the host's objects and name lists,
 * without changing a layout.
 */
#include "PlotSetupHelpers.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"

AcDbObjectId currentLayoutId(AcDbLayoutManager& layouts)
{
    // The layout manager gives the active block, and the block record knows its layout.
    AcDbObjectPointer<AcDbBlockTableRecord> paperSpace(layouts.getActiveLayoutBTRId(), AcDb::kForRead);
    return paperSpace.openStatus() == Acad::eOk ? paperSpace->getLayoutId() : AcDbObjectId::kNull;
}

bool showsApplicationDevice(const AcArray<CString>& configurations, const AcArray<CString>& devices)
{
    for (const CString& configuration : configurations)
        for (const CString& device : devices)
            if (configuration.CompareNoCase(device) == 0)
                return true;
    return false;
}

CString mediumOfPaper(AcDbPlotSettingsValidator& validator, AcDbLayout* layout, const CString& paperName)
{
    AcArray<CString> media;
    validator.canonicalMediaNameList(layout, media);
    for (const CString& medium : media) {
        CString localeName;
        // The canonical name is returned but the displayed one is compared, and that comparison is
        // exact, case included. A medium whose displayed name cannot be read is passed over.
        if (validator.getLocaleMediaName(layout, medium, localeName) == Acad::eOk && localeName == paperName)
            return medium;
    }
    return CString();
}
