/*
 * Keeps the plot folders of the current profile in the registry and reads them back. At the start
 * ensureHostProfile creates the folders and then the keys; later plotConfigFolder and
 * plotStyleFolder look up the current profile's name, open its Config key and translate the stored
 * Windows path to a Linux one. Nothing is cached, so a change in the registry shows at the next
 * call.
 */
#include "win/HostProfile.h"

#include "win/Environment.h"
#include "win/PlatformMessages.h"
#include "win/ScopedRegistryKey.h"
#include "win/WindowsPath.h"

#include <vector>

namespace {

const wchar_t* const kDefaultProfile = L"Default";
const wchar_t* const kPlotConfigValue = L"PlotCfgPath";
const wchar_t* const kPlotStyleValue = L"PlotStylePath";
const char* const kPlotConfigFolder = "Plotters";
const char* const kPlotStyleFolder = "Plot Styles";

std::wstring profilesKey()
{
    return std::wstring(hostRegistryRoot()) + L"\\Profiles";
}

std::wstring expanded(const std::wstring& text)
{
    // The first call only measures. Its answer includes the terminator, so the buffer has at least
    // one element even for an empty text.
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    std::vector<wchar_t> buffer(needed, L'\0');
    ExpandEnvironmentStringsW(text.c_str(), buffer.data(), needed);
    return buffer.data();
}

std::filesystem::path currentProfileFolder(const wchar_t* valueName)
{
    const std::wstring profile = currentProfileName();
    ScopedRegistryKey config;
    // Without a profile name there is no Config key to look for. A missing key, a missing value
    // and an empty value all end in an empty path, and whether the folder exists is not checked.
    if (profile.empty() || !config.open(HKEY_CURRENT_USER, profilesKey() + L"\\" + profile + L"\\Config"))
        return {};
    const std::wstring folder = config.text(valueName).value_or(L"");
    return folder.empty() ? std::filesystem::path() : toLinuxPath(expanded(folder));
}

bool createProfile(const std::filesystem::path& profileFolder)
{
    ScopedRegistryKey profiles;
    ScopedRegistryKey config;
    // The chain stops at the first step that fails. The null name stands for the key's default
    // value, which currentProfileName reads as the name of the current profile.
    return profiles.create(HKEY_CURRENT_USER, profilesKey()) && profiles.setText(nullptr, kDefaultProfile) &&
           config.create(HKEY_CURRENT_USER, profilesKey() + L"\\" + kDefaultProfile + L"\\Config") &&
           config.setText(kPlotConfigValue, toWindowsPath(profileFolder / kPlotConfigFolder)) &&
           config.setText(kPlotStyleValue, toWindowsPath(profileFolder / kPlotStyleFolder));
}

} // namespace

const wchar_t* hostRegistryRoot()
{
    return L"Software\\Bricsys\\Bricscad\\V23x64\\cadhost";
}

std::wstring currentProfileName()
{
    ScopedRegistryKey profiles;
    return profiles.open(HKEY_CURRENT_USER, profilesKey()) ? profiles.text(nullptr).value_or(L"") : std::wstring();
}

void ensureHostProfile(const std::filesystem::path& folder)
{
    ScopedRegistryKey profiles;
    // The key's presence alone decides, so existing settings are not touched.
    if (profiles.open(HKEY_CURRENT_USER, profilesKey()))
        return;
    // Stored whole, so that the profile serves a host started from any working folder.
    std::error_code noWorkingFolder;
    std::filesystem::path profileFolder = std::filesystem::absolute(folder, noWorkingFolder);
    // absolute needs the working folder for a relative path; if that fails, the folder is used as
    // given.
    if (noWorkingFolder)
        profileFolder = folder;
    bool made = true;
    for (const char* subfolder : {kPlotConfigFolder, kPlotStyleFolder}) {
        std::error_code error;
        std::filesystem::create_directories(profileFolder / subfolder, error);
        // create_directories also returns false for a folder that is already there, so the error
        // code is what tells a failure.
        made = made && !error;
    }
    // The registry is written only after both folders could be made, so it does not name one whose
    // creation failed. A failure gives a message, and the function returns normally.
    if (!made || !createProfile(profileFolder))
        platformMessage(L"The host profile \"Default\" cannot be set up in " + pathText(profileFolder) + L".");
}

std::filesystem::path plotConfigFolder()
{
    return currentProfileFolder(kPlotConfigValue);
}

std::filesystem::path plotStyleFolder()
{
    return currentProfileFolder(kPlotStyleValue);
}
