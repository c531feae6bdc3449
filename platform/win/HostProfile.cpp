#include "win/HostProfile.h"

#include "win/RegistryValues.h"
#include "win/WindowsPath.h"

const wchar_t* hostRegistryRoot()
{
    return L"Software\\Bricsys\\Bricscad\\V23x64\\cadhost";
}

namespace {

std::wstring profilesKey()
{
    return std::wstring(hostRegistryRoot()) + L"\\Profiles";
}

} // namespace

std::wstring currentProfileName()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, profilesKey().c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    const std::wstring name = readRegistryText(key, nullptr).value_or(L"");
    RegCloseKey(key);
    return name;
}

void ensureHostProfile(const std::filesystem::path& profileFolder)
{
    if (!currentProfileName().empty())
        return;
    const std::wstring profile = L"Default";
    HKEY profiles = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, profilesKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &profiles, nullptr) != ERROR_SUCCESS)
        return;
    HKEY config = nullptr;
    if (RegCreateKeyExW(profiles, (profile + L"\\Config").c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &config, nullptr) == ERROR_SUCCESS) {
        writeRegistryText(config, L"PlotCfgPath", toWindowsPath(profileFolder / "plotters"));
        writeRegistryText(config, L"PlotStylePath", toWindowsPath(profileFolder / "plotstyles"));
        RegCloseKey(config);
    }
    writeRegistryText(profiles, nullptr, profile);
    RegCloseKey(profiles);
}
