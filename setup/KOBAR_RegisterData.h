#pragma once
// What the set-up program knows while it runs: its mode, the installation settings it works with
// and the host installations it found (entry i of the three lists describes installation i).
#include "mfc/CString.h"
#include "mfc/CStringArray.h"

struct KOBAR_RegisterData {
    // 'R' the installer's run, 'N' the user's run (an empty command line), anything else: only ask
    // the start program to show its profile dialog again.
    wchar_t mode = L'N';
    // The host registry version keys this version of the application supports.
    CStringArray versions;
    // Per installation: its registry path below the root key, its display name, its program.
    CStringArray registryPaths;
    CStringArray names;
    CStringArray programPaths;
    // The stored host (preselected in the user's run) and the one chosen.
    CString cadName;
    int selection = 0;
    int applLang = 0;
    CString applType;
};
