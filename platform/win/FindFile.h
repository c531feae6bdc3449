#pragma once
// Listing a folder by a pattern with * and ? ("C:\Kobar\system\*.dbx"). Names match without
// regard to case, and come in name order (as NTFS lists them), so that a run does not depend on
// the order of the Linux directory.
#include "win/FileApi.h"

#include <string_view>

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// INVALID_HANDLE_VALUE when nothing matches (GetLastError: ERROR_FILE_NOT_FOUND) or the folder
// does not exist (ERROR_PATH_NOT_FOUND).
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
// FALSE with ERROR_NO_MORE_FILES after the last name.
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

// * matches any run of characters, ? one character; letters match without regard to case.
bool matchesFilePattern(std::wstring_view name, std::wstring_view pattern);
