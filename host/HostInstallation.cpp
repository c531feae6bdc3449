#include "host/HostInstallation.h"

#include "ed/Transcript.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/HostProfile.h"
#include "win/RegistryValues.h"
#include "win/WindowsPath.h"

#include <string>
#include <vector>

namespace {

// LOADCTRLS: the module is loaded when the host starts.
constexpr DWORD kLoadOnStartup = 2;

// The modules to load at start-up, read before any of them loads: a module may change the key.
std::vector<std::wstring> startupModules()
{
    const std::wstring applications = std::wstring(hostRegistryRoot()) + L"\\Applications";
    HKEY key = nullptr;
    std::vector<std::wstring> modules;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, applications.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return modules;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = 256;
        const LONG status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            break;
        HKEY entry = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &entry) != ERROR_SUCCESS)
            continue;
        const std::optional<std::wstring> loader = readRegistryText(entry, L"LOADER");
        if ((readRegistryNumber(entry, L"LOADCTRLS").value_or(0) & kLoadOnStartup) != 0 && loader && !loader->empty())
            modules.push_back(*loader);
        RegCloseKey(entry);
    }
    RegCloseKey(key);
    return modules;
}

} // namespace

void registerHostInstallation(const std::filesystem::path& programFolder)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, hostRegistryRoot(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    writeRegistryText(key, L"FullVersion", kHostFullVersion);
    writeRegistryText(key, L"InstallDir", toWindowsPath(programFolder));
    RegCloseKey(key);
}

void loadStartupApplications()
{
    for (const std::wstring& module : startupModules())
        if (!acrxDynamicLinker->loadModule(module.c_str(), false))
            Transcript::instance().line(acrxDynamicLinker->lastError());
}
