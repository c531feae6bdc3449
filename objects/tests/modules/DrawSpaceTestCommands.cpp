/*
 * Builds a drawing space and a dimension style in the working database and prints what such
 * objects hold, as modal commands. Creating a space gathers the input first, then appends a
 * viewport to the current space and the space object to model space, and finally records the
 * result in the registered service. The two show commands change nothing: they open the picked
 * entity for reading and print one line from it, built with the small text helpers.
 */
#include "DrawSpaceTestCommands.h"

#include "DimensionRecords.h"
#include "DrawSpaceFixtures.h"
#include "ResbufItems.h"
#include "TestCommandInput.h"

#include "HandleText.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDimension.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbMText.h"
#include "db/AcDbViewport.h"
#include "db/BlockEntities.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDictionary.h"

#include <cwchar>
#include <iterator>
#include <string>

namespace {

AcDbDatabase* drawing()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// Null when no such service is registered, so callers test the result before use.
KOBAR_ArxService* service()
{
    return KOBAR_ArxService::cast(acrxServiceDictionary->at(kKobarServiceName));
}

// The flag goes in and out: once one prompt fails, later calls skip theirs and return the origin,
// so a caller can ask several points and test once.
AcGePoint3d askPoint(const ACHAR* prompt, bool& answered)
{
    ads_point point = {0.0, 0.0, 0.0};
    answered = answered && acedGetPoint(nullptr, prompt, point) == RTNORM;
    return AcGePoint3d(point[0], point[1], point[2]);
}

// The system's dimension style "Kobar" on the layer "Bemassung", made current.
void addDimensionStyle()
{
    AcDbDatabase* db = drawing();
    const AcDbObjectId style = addSystemDimensionStyle(*db, L"Kobar", addLayer(*db, L"Bemassung"));
    db->setDimstyle(style);
    acutPrintf(L"\nDimension style Kobar is current.");
}

// A rectangular drawing space in model space, shown by a new viewport of the current layout, and
// made the active one.
void createDrawSpace()
{
    bool answered = true;
    const AcGePoint3d corner = askPoint(L"\nLower left corner in model space: ", answered);
    const AcGePoint3d opposite = askPoint(L"\nUpper right corner: ", answered);
    int scale = 0;
    int unit = 0;
    // Each prompt runs only if the one before it was answered. Pressing Enter alone gives RTNONE
    // and counts as no answer.
    answered = answered && acedGetInt(L"\nScale 1:", &scale) == RTNORM && acedGetInt(L"\nUnit: ", &unit) == RTNORM;
    const AcGePoint3d base = askPoint(L"\nLower left corner on the sheet: ", answered);
    // Nothing has been created yet, so a cancelled prompt leaves the drawing unchanged.
    if (!answered)
        return;
    AcDbDatabase* db = drawing();
    auto* viewport = new AcDbViewport();
    AcDbObjectId viewportId;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> layout(db->currentSpaceId(), AcDb::kForWrite);
        if (layout->appendAcDbEntity(viewportId, viewport) != Acad::eOk) {
            // The database takes ownership only when the append succeeds; after a failure the
            // viewport must be deleted here, after a success only closed.
            delete viewport;
            return;
        }
        viewport->close();
    }
    QZTRDrawSpace* space =
        newDrawSpace(scale, unit, AcGePoint2d(corner.x, corner.y), AcGePoint2d(opposite.x, opposite.y));
    space->setViewport(viewportId);
    space->setViewportBase(base);
    // The block above has ended, so the layout's record is closed again. This matters when the
    // current space is model space itself, which would otherwise still be open for write.
    const AcDbObjectId spaceId = appendTo(*db, AcDbDatabase::kModelSpace, space);
    {
        AcDbObjectPointer<QZTRDrawSpace> opened(spaceId, AcDb::kForWrite);
        opened->addNewReactor();
        opened->modifyViewport();
    }
    // Without the service the space stays in the drawing but is not recorded as the active one.
    if (KOBAR_ArxService* kobar = service()) {
        kobar->appendDrawSpaceId(spaceId);
        kobar->setData(L"drawSpaceId", spaceId);
        kobar->setData(L"drawSpaceActiv", 1);
        kobar->setData(L"drawingScale", scale);
        kobar->setData(L"drawingUnit", unit);
        // Comes last, after the id and the four values are set.
        kobar->saveDwgData();
    }
    acutPrintf(L"\nDrawing space %s created.", idToHandleString(spaceId).GetString());
}

// Joins with single blanks and none in front, so 2A and 2B give "2A 2B"; an empty array gives an
// empty text.
std::wstring handlesOf(const AcDbObjectIdArray& ids)
{
    std::wstring text;
    for (const AcDbObjectId& id : ids)
        text += (text.empty() ? L"" : L" ") + std::wstring(idToHandleString(id).GetString());
    return text;
}

std::wstring extentsText(const AcDbEntity& entity)
{
    AcDbExtents extents;
    entity.getGeomExtents(extents);
    wchar_t text[128];
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06; z is left out.
    std::swprintf(text, std::size(text), L"%g,%g to %g,%g", extents.minPoint().x, extents.minPoint().y,
                  extents.maxPoint().x, extents.maxPoint().y);
    return text;
}

// The extents of the viewport's clip outline on the sheet.
std::wstring clipText(AcDbObjectId viewportId)
{
    AcDbObjectPointer<AcDbViewport> viewport(viewportId, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk)
        return L"none";
    // A viewport without a clip entity has a null id here; the open then fails and the answer is
    // "none".
    AcDbObjectPointer<AcDbEntity> clip(viewport->nonRectClipEntityId(), AcDb::kForRead);
    return clip.openStatus() == Acad::eOk ? extentsText(*clip) : L"none";
}

// Scale, outline, viewport clip and members, as the drawing-space commands list them.
void showDrawSpace()
{
    // The typed open fails for a null id as well as for another class, so both end in the same
    // message.
    AcDbObjectPointer<QZTRDrawSpace> space(pickEntity(L"\nSelect drawing space: "), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a drawing space.");
        return;
    }
    acutPrintf(L"\nspace 1:%d unit %d region %s clip %s members [%s]", space->scale(), space->unit(),
               extentsText(*space).c_str(), clipText(space->viewport()).c_str(),
               handlesOf(space->getEntities()).c_str());
}

// The dimension's text as its block shows it, its scales and the drawing space its record names.
void showDimension()
{
    AcDbObjectPointer<AcDbDimension> dimension(pickEntity(L"\nSelect dimension: "), AcDb::kForRead);
    if (dimension.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a dimension.");
        return;
    }
    std::wstring texts;
    forEachBlockEntity(dimension->dimBlockId(), AcDb::kForRead, [&](AcDbEntity* entity) {
        // The cast gives null for lines, arrowheads and other entities, which are skipped. Several
        // texts are joined without a separator: "12" and "5" read "125".
        if (const AcDbMText* text = AcDbMText::cast(entity)) {
            ACHAR* contents = text->contents();
            texts += contents;
            // The caller owns the string contents() returns; it is freed only after its characters
            // are copied.
            acutDelString(contents);
        }
    });
    acutPrintf(L"\ndimension %s \"%s\" dimscale %g dimlfac %g space %s",
               idToHandleString(dimension->objectId()).GetString(), texts.c_str(), dimension->dimscale(),
               dimension->dimlfac(), idToHandleString(getDimensionDrawSpace(dimension.object())).GetString());
}

} // namespace

// The host keeps these function pointers, so the group has to be removed before the module
// unloads.
void addDrawSpaceTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTDIMSTYLE", L"TESTDIMSTYLE", ACRX_CMD_MODAL, addDimensionStyle);
    acedRegCmds->addCommand(group, L"TESTDRAWSPACE", L"TESTDRAWSPACE", ACRX_CMD_MODAL, createDrawSpace);
    acedRegCmds->addCommand(group, L"TESTSHOWSPACE", L"TESTSHOWSPACE", ACRX_CMD_MODAL, showDrawSpace);
    acedRegCmds->addCommand(group, L"TESTSHOWDIM", L"TESTSHOWDIM", ACRX_CMD_MODAL, showDimension);
}
