// REGEN, REGENALL, ZOOM, PAN and LAYOUT: what the host shows. Headless there is no view: ZOOM and
// PAN take their answers and change nothing.
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayoutManager.h"
#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/Display.h"
#include "ed/SystemVariables.h"
#include "ed/adsTypes.h"
#include "ed/Transcript.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"

namespace {

bool isLayoutCurrent()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database != nullptr && !database->tilemode();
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
        askPoint(L"\nSpecify opposite corner: ", &option.point);
        return;
    }
    if (option.status != RTKWORD)
        return;
    if (option.text == L"Window") {
        CommandAnswer first = askPoint(L"\nSpecify first corner: ");
        if (first.status == RTNORM)
            askPoint(L"\nSpecify opposite corner: ", &first.point);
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
