#include "host/HostInstallation.h"

#include "ed/Transcript.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/HostProfile.h"
#include "win/ScopedRegistryKey.h"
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
    ScopedRegistryKey key;
    std::vector<std::wstring> modules;
    if (!key.open(HKEY_CURRENT_USER, applications))
        return modules;
    for (const std::wstring& name : key.subkeyNames()) {
        ScopedRegistryKey entry;
        if (!entry.open(HKEY_CURRENT_USER, applications + L"\\" + name))
            continue;
        const std::wstring loader = entry.text(L"LOADER").value_or(L"");
        if ((entry.number(L"LOADCTRLS").value_or(0) & kLoadOnStartup) != 0 && !loader.empty())
            modules.push_back(loader);
    }
    return modules;
}

} // namespace

void registerHostInstallation(const std::filesystem::path& programFolder)
{
    ScopedRegistryKey key;
    if (key.create(HKEY_LOCAL_MACHINE, hostRegistryRoot())) {
        key.setText(L"FullVersion", kHostFullVersion);
        key.setText(L"InstallDir", toWindowsPath(programFolder));
    }
}

void loadStartupApplications()
{
    for (const std::wstring& module : startupModules())
        if (!acrxDynamicLinker->loadModule(module.c_str(), false))
            Transcript::instance().line(acrxDynamicLinker->lastError());
}
