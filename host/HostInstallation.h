#pragma once
// The host as an installed program: where it registers its installation, and the modules that the
// registry asks it to load at every start.
#include <filesystem>

// The version the host reports to programs that look for an installation ("FullVersion").
inline constexpr const wchar_t* kHostFullVersion = L"23.2.00";

// Registers the installation below HKEY_LOCAL_MACHINE at the host's registry root: its full version
// and the folder of its program (InstallDir).
void registerHostInstallation(const std::filesystem::path& programFolder);

// Loads every module named by an entry of the root's "Applications" key (below HKEY_CURRENT_USER)
// whose LOADCTRLS asks for loading at start-up, from the path in its LOADER value, in the order
// the registry lists the entries. A module that fails to load is said on the command line.
void loadStartupApplications();
