#include "LoadApplication.h"

#include "InstallationFolder.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"
#include "RegistryKeyHandle.h"

#include "ed/acedApplication.h"
#include "ed/acedCommand.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/FindFile.h"

namespace {

// The banner's lines: "**", the text after 15 blanks, blanks up to the closing "***".
constexpr int kBannerWidth = 73;
constexpr int kBannerIndent = 15;

void sayStopped(const CString& reason)
{
    acutPrintf(L"\nKobar 2012 was not loaded: %s.\n", reason.GetString());
}

// Loads the modules that match the pattern in the folder, in the order the folder lists them; a
// module that fails to load is passed over.
void loadModules(const CString& folder, const wchar_t* pattern)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(folder + L"\\" + pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // Names compare exactly: the loader knows its own spelling.
        if (CString(found.cFileName) != kLoaderFileName)
            acrxLoadModule(folder + L"\\" + found.cFileName, false, false);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// An entry that is not there (nor the key above it) needs no removing.
void deleteDemandLoadKey(const CString& cadReg, const KOBAR_TranslationDB& texts)
{
    RegistryKeyHandle applications;
    LONG status = applications.open(HKEY_CURRENT_USER, cadReg + kApplicationsKey, KEY_WRITE);
    if (status == ERROR_SUCCESS)
        status = RegDeleteKeyW(applications.get(), kDemandLoadKeyName);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        kobarMessageBox(texts.getMessageText(1, 9), MB_OK | MB_ICONERROR);
}

CString bannerLine(const CString& text)
{
    const CString start = L"**" + CString(L' ', kBannerIndent) + text;
    return start + CString(L' ', kBannerWidth - 3 - start.GetLength()) + L"***";
}

void printBanner()
{
    const CString stars(L'*', kBannerWidth);
    acutPrintf(L"\n");
    acutPrintf(L"\n%s", stars.GetString());
    acutPrintf(L"\n%s", bannerLine(L"KOBAR_Load2012AI sucessfully loaded").GetString());
    acutPrintf(L"\n%s", bannerLine(L"Kobar 2012 - reinforcement detailing").GetString());
    acutPrintf(L"\n%s", bannerLine(L"Its commands are in the Kobar menu").GetString());
    acutPrintf(L"\n%s", stars.GetString());
    acutPrintf(L"\n");
}

// A text as a quoted string of the expression the host runs.
CString quotedExpressionText(CString text)
{
    text.Replace(L"\\", L"\\\\");
    text.Replace(L"\"", L"\\\"");
    return L"\"" + text + L"\"";
}

void loadMenu(const CString& root)
{
    if (acedIsMenuGroupLoaded(kMenuGroupName))
        return;
    CString menuFile = root + L"Menu\\" + kMenuGroupName + L".cui";
    menuFile.Replace(L'\\', L'/');
    ads_queueexpr(L"(command \"_.CUILOAD\" " + quotedExpressionText(menuFile) + L")");
}

} // namespace

void loadApplication()
{
    const InstallationFolder installation(acedGetAppName());
    KOBAR_SystemDB system;
    if (!system.openDatabase(installation.systemDatabase()) || !system.loadTable(kSystemTable)) {
        sayStopped(L"its installation settings (" + installation.systemDatabase() + L") cannot be read");
        return;
    }
    KOBAR_TranslationDB texts;
    if (!texts.openDatabase(installation.translationFolder(), system.getIntValue(L"ApplLang"))) {
        sayStopped(L"its texts (" + installation.translationFolder() + L"\\Translation.db3) cannot be read");
        return;
    }
    // The object enablers first: the command modules link against them.
    loadModules(installation.systemFolder(), L"*.dbx");
    loadModules(installation.systemFolder(), L"*.arx");
    deleteDemandLoadKey(system.getStrValue(L"CadReg"), texts);
    printBanner();
    loadMenu(installation.root());
}
