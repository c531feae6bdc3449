#pragma once
// Windows paths in module code ("C:\Kobar_Temp\Plan.pdf", "..\databases\Appldata.db3") become
// Linux paths: backslashes and slashes both separate, drive letters map to folders below one drive
// root ("C:" is <root>/c), and each existing component is found without regard to case, as the
// file system the modules were written for finds it. Components that do not exist yet keep the
// spelling given, so that creating a file or folder works.
#include <filesystem>
#include <string>
#include <string_view>

// The host sets the drive root at start; until then it is <temp>/kobar-drives.
void setDriveRoot(const std::filesystem::path& root);
std::filesystem::path driveRoot();

std::filesystem::path toLinuxPath(std::wstring_view windowsPath);

// The Windows spelling of a Linux path, for paths handed to module code: below the drive root with
// its drive letter ("C:\..."), elsewhere rooted without a drive ("\opt\kobar\...").
std::wstring toWindowsPath(const std::filesystem::path& linuxPath);

// A Linux path as a host string and back, in the one encoding the platform uses (UTF-8).
std::wstring pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(std::wstring_view text);
