#pragma once
// The host application as modules ask about it.
#include "rx/Adesk.h"
#include "win/WinTypes.h"

#include <string>

// The full path (Windows spelling) of the module whose code the host runs now: the module that
// gets an application message. Empty outside of one.
const ACHAR* acedGetAppName();
// Menu groups are loaded by the CUILOAD command.
bool acedIsMenuGroupLoaded(const ACHAR* groupName);
void acedShowDrawingStatusBars(bool show);
bool drawingStatusBarsShown();
// The host's main window: the parent of module dialogs.
HWND adsw_acadMainWnd();

// The host's side of menu groups: CUILOAD loads the group its file names; a host run ends with
// none loaded.
void loadMenuGroup(const std::wstring& groupName);
void unloadMenuGroups();
