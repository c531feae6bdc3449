/*
 * Keeps what modules ask about the host in one state shared by the functions here: the running
 * module's path, the loaded menu groups and the status bar switch.
 */
#include "ed/acedApplication.h"

#include "ed/InputParsing.h"

#include "mfc/CWnd.h"
#include "mfc/WindowState.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/TextCase.h"
#include "win/WindowsPath.h"

#include <set>
#include <string>

namespace {

struct Application {
    std::wstring appName;
    std::set<std::wstring> menuGroups;
    bool statusBarsShown = false;
};

Application& application()
{
    static Application state;
    return state;
}


} // namespace

const ACHAR* acedGetAppName()
{
    const std::wstring running = acrxDynamicLinker->runningModulePath();
    // The path is kept in the shared state because a pointer into it is returned; the next call
    // replaces the text, so a caller copies what it needs for longer.
    application().appName = running.empty() ? std::wstring() : toWindowsPath(pathFromText(running));
    return application().appName.c_str();
}

bool acedIsMenuGroupLoaded(const ACHAR* groupName)
{
    // Names are stored and looked up in upper case, so "Tools" finds a group loaded as "TOOLS".
    return groupName != nullptr && application().menuGroups.count(upperCase(groupName)) != 0;
}

void loadMenuGroup(const std::wstring& groupName) { application().menuGroups.insert(upperCase(groupName)); }

void unloadMenuGroups() { application().menuGroups.clear(); }

void acedShowDrawingStatusBars(bool show) { application().statusBarsShown = show; }

bool drawingStatusBarsShown() { return application().statusBarsShown; }

HWND adsw_acadMainWnd()
{
    static HWND__ mainWindow;
    mainWindow.kind = ControlKind::Dialog;
    mainWindow.text = L"Kobar";
    return &mainWindow;
}
