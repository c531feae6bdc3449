#include "CKOBARRegApp.h"

#include "CadInstallations.h"
#include "KOBAR_RegisterData.h"
#include "KOBAR_RegisterDlg.h"
#include "RegistrationSteps.h"
#include "SetupResources.h"

#include "InstallationFolder.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"

#include <cwctype>

namespace {

CKOBARRegApp theApp;

// The host versions this version of the application runs with, separated by ";".
const wchar_t* const kSupportedVersions = L"V23x64";

CStringArray splitVersions(const CString& list)
{
    CStringArray versions;
    int position = 0;
    for (CString version = list.Tokenize(L";", position); position >= 0; version = list.Tokenize(L";", position))
        versions.Add(version);
    return versions;
}

} // namespace

BOOL CKOBARRegApp::InitInstance()
{
    AfxEnableControlContainer();
    registerSetupResources();
    KOBAR_RegisterData data;
    if (m_lpCmdLine != nullptr && *m_lpCmdLine != L'\0') {
        *m_lpCmdLine = static_cast<wchar_t>(std::towupper(*m_lpCmdLine));
        data.mode = *m_lpCmdLine;
    }
    data.versions = splitVersions(kSupportedVersions);
    const InstallationFolder installation(programFilePath());

    KOBAR_SystemDB system;
    if (!system.openDatabase(installation.systemDatabase()) || !system.loadTable(kSystemTable) ||
        !system.setIntValue(L"ShowProfiles", 1, true))
        return FALSE;
    // The installer's values; the host registered before stays until a host is chosen below.
    if (data.mode == L'R' && (!saveInstallerValues(system, m_lpCmdLine) || !system.loadTable(kSystemTable)))
        return FALSE;
    data.applLang = system.getIntValue(L"ApplLang");
    data.applType = system.getStrValue(L"ApplType");

    KOBAR_TranslationDB texts;
    if (!texts.openDatabase(installation.translationFolder(), data.applLang))
        return FALSE;
    const CString oldLanguage = texts.getApplLanguageName();
    if (data.mode == L'R') {
        if (!setDrawingLanguages(installation.applicationDatabase(), texts))
            return FALSE;
        // The installer's language brings its menu; one that cannot be copied leaves the one before.
        copyLanguageMenus(installation.menuFolder(), oldLanguage);
    }
    data.cadName = system.getStrValue(L"CadName");
    if (data.mode != L'R' && data.mode != L'N')
        return TRUE;

    if (!findCadInstallations(data)) {
        kobarMessageBox(texts.getMessageText(1, 2), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    KOBAR_RegisterDlg dialog(data, texts);
    if (dialog.DoModal() != IDOK || !saveCadChoice(system, data))
        return FALSE;
    // The language chosen in the dialog brings its menus and the drawings' languages along.
    if (texts.getApplLanguageName() != oldLanguage &&
        copyLanguageMenus(installation.menuFolder(), texts.getApplLanguageName()))
        setDrawingLanguages(installation.applicationDatabase(), texts);
    return TRUE;
}
