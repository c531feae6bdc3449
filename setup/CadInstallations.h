#pragma once
// The host installations this version of the application supports, as the registry lists them.
struct KOBAR_RegisterData;

// Fills the three per-installation lists of the data from the installations registered below
// HKEY_LOCAL_MACHINE\Software\Bricsys\Bricscad\<version key> for each supported version key: those
// of the same major version as 23.1.06 and not older, with an installation folder (InstallDir).
// False when none is found.
bool findCadInstallations(KOBAR_RegisterData& data);
