/*
 * Carries out the whole start in InitInstance, from the settings to the launch of the host. The
 * system database comes first because the later steps take their registry path, language, version
 * and program path from it. If it cannot be read, or the demand-load entry cannot be written, the
 * run ends before the host starts.
 */
#include "CKOBAR_App.h"

#include "CKOBAR_StartDlg.h"
#include "HostProfilePreparation.h"
#include "StartResources.h"

#include "InstallationFolder.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"

#include "win/Process.h"

namespace {

CKOBAR_App theApp;

// The host runs on its own; the start program does not wait for it.
bool startHost(const CString& program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    // The path is passed as the program name with no command line, so spaces in it need no quotes.
    if (!CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                        &started))
        return false;
    // Closing the handles does not end the host; it gives up this program's hold on it.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

} // namespace

BOOL CKOBAR_App::InitInstance()
{
    AfxEnableControlContainer();
    registerStartResources();
    const InstallationFolder installation(programFilePath());
    KOBAR_SystemDB system;
    if (!system.openDatabase(installation.systemDatabase()) || !system.loadTable(kSystemTable))
        return FALSE;
    // Without the texts the program goes on: messages read "?" with their address, and the
    // dialogs keep their own texts.
    KOBAR_TranslationDB texts;
    texts.openDatabase(installation.translationFolder(), system.getIntValue(L"ApplLang"));
    const CString cadReg = system.getStrValue(L"CadReg");
    if (!writeDemandLoadKey(cadReg, installation.systemFolder(), texts))
        return FALSE;
    prepareHostProfile(system, cadReg, installation.root(), texts);

    CKOBAR_StartDlg splash(texts);
    splash.cadName = system.getStrValue(L"CadName");
    splash.mainVersion = system.getStrValue(L"MainVersion");
    splash.subVersion = system.getStrValue(L"SubVersion");
    m_pMainWnd = &splash;
    splash.DoModal();
    // The splash is a local object, so the pointer must not outlast it.
    m_pMainWnd = nullptr;

    if (!startHost(system.getStrValue(L"CadPath")))
        kobarMessageBox(texts.getMessageText(1, 6), MB_OK | MB_ICONERROR);
    return TRUE;
}
