/*
 * Writes the registry entry that makes the host load the loader, then selects and equips the host
 * profile. Both steps work below cadReg in HKEY_CURRENT_USER. The profile step takes the
 * remembered or chosen name, stores it as the host's current profile, and copies plot files to the
 * folders which that profile's Config key names. Failure of the first step is returned to the
 * caller, while the profile step returns nothing.
 */
#include "HostProfilePreparation.h"

#include "CKOBAR_ProfileDlg.h"

#include "InstallationFolder.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"
#include "RegistryKeyHandle.h"

#include "win/Environment.h"
#include "win/FileApi.h"
#include "win/Utf8.h"

#include <cstdio>
#include <vector>

namespace {

// LOADCTRLS: the host loads the module when it starts.
constexpr DWORD kLoadOnStartup = 2;

// The folder is the source below the installation root. plotStyle selects the target:
// PlotStylePath when true, PlotCfgPath when false.
struct SupportFile {
    const wchar_t* folder;
    const wchar_t* name;
    bool plotStyle;
};
constexpr SupportFile kPlotFiles[] = {{L"Plotters", L"Kobar_XCHG_PDF.pc3", false},
                                      {L"Plotters", L"Kobar_XCH6_PDF.pc3", false},
                                      {L"Plotstyles", L"QZTR_Kobar_2012.ctb", true},
                                      {L"Plotstyles", L"QZTR_Kobar_2012.stb", true}};

void showMessage(const KOBAR_TranslationDB& texts, int number)
{
    kobarMessageBox(texts.getMessageText(1, number), MB_OK | MB_ICONERROR);
}

CString profilesKey(const CString& cadReg)
{
    return cadReg + L"\\Profiles";
}

// Environment variables (%USERPROFILE%) expanded, however long the result.
CString expanded(const CString& path)
{
    // The first call, without a buffer, returns the length needed. The extra zeroed element keeps
    // the text terminated, and leaves it empty if that length is 0.
    const DWORD size = ExpandEnvironmentStringsW(path, nullptr, 0);
    std::vector<wchar_t> buffer(size + 1, L'\0');
    ExpandEnvironmentStringsW(path, buffer.data(), static_cast<DWORD>(buffer.size()));
    return CString(buffer.data());
}

// Stores the name in the default value of the Profiles key, which a null value name addresses. A
// key that cannot be opened gives false without a message; message 7 is for a failed write.
bool setCurrentProfile(const CString& cadReg, const CString& profile, const KOBAR_TranslationDB& texts)
{
    RegistryKeyHandle profiles;
    if (profiles.open(HKEY_CURRENT_USER, profilesKey(cadReg), KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return false;
    if (profiles.setText(nullptr, profile))
        return true;
    showMessage(texts, 7);
    return false;
}

// True when both paths could be read. On false plotCfgPath may already be filled, so the results
// count on true alone.
bool getProfilePlotPaths(const CString& cadReg, const CString& profile, CString& plotCfgPath, CString& plotStylePath)
{
    RegistryKeyHandle config;
    return config.open(HKEY_CURRENT_USER, profilesKey(cadReg) + L"\\" + profile + L"\\Config", KEY_READ) ==
               ERROR_SUCCESS &&
           config.readText(L"PlotCfgPath", plotCfgPath) && config.readText(L"PlotStylePath", plotStylePath);
}

// A file that cannot be copied is passed over; standard error says which.
void copySupportFile(const CString& root, const SupportFile& file, const CString& destinationFolder)
{
    const CString source = root + file.folder + L"\\" + file.name;
    CString destination = destinationFolder;
    // An empty folder gets no backslash, which would turn the bare file name into a path from the
    // root of the drive.
    if (!destination.IsEmpty() && destination[destination.GetLength() - 1] != L'\\')
        destination += L"\\";
    destination = expanded(destination + file.name);
    // FALSE lets the copy replace an existing file, so the files are renewed at each start.
    if (CopyFileW(source, destination, FALSE))
        return;
    const CString line =
        L"Kobar: " + CString(file.name) + L" could not be copied from " + source + L" to " + destination + L".\n";
    std::fputs(toUtf8(line.str()).c_str(), stderr);
}

void copyPlotFiles(const CString& root, const CString& plotCfgPath, const CString& plotStylePath)
{
    for (const SupportFile& file : kPlotFiles)
        copySupportFile(root, file, file.plotStyle ? plotStylePath : plotCfgPath);
}

bool listed(const CStringArray& names, const CString& name)
{
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return true;
    return false;
}

} // namespace

bool writeDemandLoadKey(const CString& cadReg, const CString& moduleFolder, const KOBAR_TranslationDB& texts)
{
    if (cadReg.IsEmpty()) {
        showMessage(texts, 4);
        return false;
    }
    RegistryKeyHandle entry;
    // The chain stops at the first failure, and values written before it stay in the key.
    const bool written = entry.create(HKEY_CURRENT_USER, cadReg + kApplicationsKey + L"\\" + kDemandLoadKeyName,
                                      KEY_WRITE) == ERROR_SUCCESS &&
                         entry.setText(L"Name", kKobarMessageTitle) && entry.setNumber(L"LOADCTRLS", kLoadOnStartup) &&
                         entry.setText(L"LOADER", moduleFolder + L"\\" + kLoaderFileName);
    if (!written)
        showMessage(texts, 7);
    return written;
}

void prepareHostProfile(KOBAR_SystemDB& system, const CString& cadReg, const CString& root, KOBAR_TranslationDB& texts)
{
    CString current;
    CStringArray profiles;
    {
        // The block ends the handle's life before the dialog waits for the user and before
        // setCurrentProfile opens the same key again.
        RegistryKeyHandle key;
        if (key.open(HKEY_CURRENT_USER, profilesKey(cadReg), KEY_ALL_ACCESS) != ERROR_SUCCESS)
            return;
        key.readText(nullptr, current);
        profiles = key.subkeyNames();
    }
    // If the remembered profile is no longer listed, ShowProfiles goes back to 1 and the host's
    // own current profile is preselected. The question then returns at later starts until the user
    // ticks it off.
    const CString remembered = system.getStrValue(L"UseProfile");
    const bool rememberedListed = listed(profiles, remembered);
    if (rememberedListed)
        current = remembered;
    else
        system.setIntValue(L"ShowProfiles", 1, true);
    if (!rememberedListed || system.getIntValue(L"ShowProfiles") > 0) {
        CKOBAR_ProfileDlg dialog(texts, profiles);
        dialog.current = current;
        // OK without a profile chosen keeps everything as it was.
        if (dialog.DoModal() == IDOK && !dialog.current.IsEmpty()) {
            // The choice is remembered here alone. After Cancel UseProfile keeps its value and the
            // run goes on with the preselected name.
            current = dialog.current;
            system.setValue(L"UseProfile", current);
            if (dialog.showAgain == 0)
                system.setIntValue(L"ShowProfiles", 0, true);
        }
    }
    // An empty name would leave the host without a current profile.
    if (current.IsEmpty())
        return;
    setCurrentProfile(cadReg, current, texts);
    CString plotCfgPath;
    CString plotStylePath;
    if (getProfilePlotPaths(cadReg, current, plotCfgPath, plotStylePath))
        copyPlotFiles(root, plotCfgPath, plotStylePath);
}
