#pragma once
// The host's per-user settings in the registry: its profiles, the one that is current, and the
// folders where the current profile keeps its plot configurations and plot style tables.
#include <filesystem>
#include <string>

// Below HKEY_CURRENT_USER the host's per-user settings; the same path below HKEY_LOCAL_MACHINE is
// where the installation is registered.
const wchar_t* hostRegistryRoot();

// The default value of HKCU\<root>\Profiles; empty when there is none.
std::wstring currentProfileName();

// At the host's start: when the host has no profiles yet, creates the current profile "Default"
// whose Config names the folders "Plotters" (PlotCfgPath) and "Plot Styles" (PlotStylePath) of
// the profile folder, as absolute paths, and creates the folders. Profiles that exist are left as
// they are.
void ensureHostProfile(const std::filesystem::path& folder);

// The folders of the current profile's Config values PlotCfgPath and PlotStylePath, with
// %VARIABLES% expanded, as Linux paths; empty when the profile or the value is missing.
std::filesystem::path plotConfigFolder();
std::filesystem::path plotStyleFolder();
