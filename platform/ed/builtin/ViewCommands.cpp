// REGEN, REGENALL, ZOOM, PAN, LAYOUT and UCS: what the host shows. Headless there is no screen,
// but each layout keeps the view ZOOM sets (VIEWCTR, VIEWSIZE); PAN takes its answers and changes
// nothing.
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayoutManager.h"
#include "db/DatabaseCore.h"
#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/Display.h"
#include "ed/SystemVariables.h"
#include "ed/acedUcs.h"
#include "ed/adsTypes.h"
#include "ed/Transcript.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"

#include <cmath>

namespace {

bool isLayoutCurrent()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database != nullptr && !database->tilemode();
}

// The current layout shows the window between two corners given in user coordinates.
void showWindow(const AcGePoint3d& first, const AcGePoint3d& second)
{
    AcApDocument* document = acDocManager->curDocument();
    const double height = std::fabs(second.y - first.y);
    if (document == nullptr || height <= 0.0 || std::fabs(second.x - first.x) <= 0.0)
        return;
    const AcGePoint3d centre = ucsToWorld(first + (second - first) / 2.0);
    document->setView(SystemVariables::instance().stringValue(L"CTAB"), {centre, height});
}

// The box around every entity of the current space, in user coordinates; false when there is none.
// Each entity counts with the corners of its extents, which the database keeps from one time to the
// next, measuring again only the entities that changed.
bool currentSpaceExtents(AcGePoint3d& low, AcGePoint3d& high)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return false;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    const AcGeMatrix3d toUcs = ucs.inverse();
    AcDbExtents box;
    database->core().extentsIndex().forEachDrawnExtents(database->currentSpaceId(), [&](const AcDbExtents& extents) {
        const AcGePoint3d& a = extents.minPoint();
        const AcGePoint3d& b = extents.maxPoint();
        for (const AcGePoint3d& corner : {a, AcGePoint3d(b.x, a.y, a.z), AcGePoint3d(a.x, b.y, a.z), b})
            box.addPoint(toUcs * corner);
    });
    if (box.isEmpty())
        return false;
    low = box.minPoint();
    high = box.maxPoint();
    return true;
}

void zoomToExtents()
{
    AcGePoint3d low;
    AcGePoint3d high;
    if (currentSpaceExtents(low, high))
        showWindow(low, high);
}

} // namespace

void regenCommand()
{
    Transcript::instance().line(isLayoutCurrent() ? L"Regenerating layout." : L"Regenerating model.");
    Display::instance().regen();
}

void regenAllCommand()
{
    if (isLayoutCurrent()) {
        Transcript::instance().line(L"Regenerating layout.");
        Transcript::instance().line(L"Regenerating model - caching viewports.");
    } else {
        Transcript::instance().line(L"Regenerating model.");
    }
    Display::instance().regenAll();
}

void zoomCommand()
{
    CommandAnswer option = askPoint(L"\nSpecify corner of window, enter a scale factor (nX or nXP), or "
                                    L"[All/Center/Extents/Previous/Scale/Window/Object] <real time>: ",
                                    nullptr, L"All Center Extents Previous Scale Window Object", RSG_OTHER);
    if (option.status == RTNORM) {
        const CommandAnswer second = askPoint(L"\nSpecify opposite corner: ", &option.point);
        if (second.status == RTNORM)
            showWindow(option.point, second.point);
        return;
    }
    if (option.status != RTKWORD)
        return;
    if (option.text == L"Window") {
        CommandAnswer first = askPoint(L"\nSpecify first corner: ");
        const CommandAnswer second =
            first.status == RTNORM ? askPoint(L"\nSpecify opposite corner: ", &first.point) : first;
        if (second.status == RTNORM)
            showWindow(first.point, second.point);
    } else if (option.text == L"Extents" || option.text == L"All") {
        zoomToExtents();
    } else if (option.text == L"Center") {
        CommandAnswer center = askPoint(L"\nSpecify center point: ");
        if (center.status == RTNORM)
            askText(L"\nEnter magnification or height: ", false);
    } else if (option.text == L"Scale") {
        askText(L"\nEnter a scale factor (nX or nXP): ", false);
    } else if (option.text == L"Object") {
        askText(L"\nSelect objects: ", false);
    }
}

void panCommand() {}

void layoutCommand()
{
    CommandAnswer option =
        askKeyword(L"\nEnter layout option [Delete/New/Rename/Set] <set>: ", L"Delete New Rename Set");
    if (option.status == RTCAN)
        return;
    const std::wstring verb = option.status == RTKWORD ? option.text : L"Set";
    AcDbLayoutManager* layouts = acdbLayoutManager();
    Acad::ErrorStatus status = Acad::eOk;
    if (verb == L"Set") {
        CommandAnswer name = askText(L"\nEnter layout to make current <" +
                                         SystemVariables::instance().stringValue(L"CTAB") + L">: ",
                                     true);
        if (name.status != RTNORM || name.text.empty())
            return;
        // CTAB switches the layout and tells the editor reactors.
        if (!SystemVariables::instance().setValue(L"CTAB", name.text))
            status = Acad::eKeyNotFound;
    } else if (verb == L"New") {
        CommandAnswer name = askText(L"\nEnter new layout name: ", true);
        if (name.status != RTNORM || name.text.empty())
            return;
        AcDbObjectId layoutId;
        AcDbObjectId blockId;
        status = layouts->createLayout(name.text.c_str(), layoutId, blockId);
    } else if (verb == L"Delete") {
        CommandAnswer name = askText(L"\nEnter name of layout to delete: ", true);
        if (name.status != RTNORM || name.text.empty())
            return;
        status = layouts->deleteLayout(name.text.c_str());
    } else {
        CommandAnswer from = askText(L"\nEnter layout to rename: ", true);
        if (from.status != RTNORM || from.text.empty())
            return;
        CommandAnswer to = askText(L"\nEnter new layout name: ", true);
        if (to.status != RTNORM || to.text.empty())
            return;
        status = layouts->renameLayout(from.text.c_str(), to.text.c_str());
    }
    if (status != Acad::eOk) {
        Transcript::instance().line(L"The layout " + verb + L" did not work (status " + std::to_wstring(status) + L").");
        CommandRunner::instance().noteFailed();
    }
}

void ucsCommand()
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return;
    CommandAnswer answer = askPoint(L"\nSpecify origin of UCS or [World/Origin] <World>: ", nullptr, L"World Origin");
    if (answer.status == RTNONE || (answer.status == RTKWORD && answer.text == L"World")) {
        document->setUcs(AcGeMatrix3d::kIdentity);
        return;
    }
    if (answer.status == RTKWORD)
        answer = askPoint(L"\nSpecify new origin point <0,0,0>: ");
    if (answer.status != RTNORM)
        return;
    // A new origin, given in the present UCS; the axes stay.
    AcGeMatrix3d ucs = document->ucs();
    const AcGePoint3d origin = ucsToWorld(answer.point);
    ucs.setCoordSystem(origin, ucs * AcGeVector3d::kXAxis, ucs * AcGeVector3d::kYAxis, ucs * AcGeVector3d::kZAxis);
    document->setUcs(ucs);
}
