#pragma once
// The host's own keys in the registry. Below HKEY_CURRENT_USER the root holds the per-user
// settings: "Profiles" with the name of the current profile as its default value and one subkey per
// profile, whose "Config" key names the profile's folders ("PlotCfgPath", "PlotStylePath"). Below
// HKEY_LOCAL_MACHINE the same path is where the installation is registered.
#include <filesystem>
#include <string>

const wchar_t* hostRegistryRoot();

// The default value of the root's "Profiles" key; empty when there is none.
std::wstring currentProfileName();

// Creates the current profile "Default" with its Config values (folders below the profile folder)
// when the host has no current profile yet.
void ensureHostProfile(const std::filesystem::path& profileFolder);
