#pragma once
// The file calls of module code, over Windows paths (see WindowsPath.h). Failures answer FALSE
// (or INVALID_FILE_ATTRIBUTES, or -1 for the C run-time calls) and leave the reason in
// GetLastError.
#include "win/WinError.h"
#include "win/WinTypes.h"

constexpr DWORD MAX_PATH = 260;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))

DWORD GetFileAttributesW(LPCWSTR path);
BOOL PathFileExistsW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists);
// Fails when the target exists; moves between file systems by copying.
BOOL MoveFileW(LPCWSTR source, LPCWSTR target);
BOOL DeleteFileW(LPCWSTR path);
// Creates one level: the parent must exist.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);

// The process's current directory, in Windows spelling.
DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
int _wchdir(const wchar_t* path);
