#pragma once
// Starting programs. A program is started directly with its argument vector, never through a
// shell, so that no text of a path or an argument is ever read as a command.
#include "win/WinError.h"
#include "win/WinTypes.h"

#include <filesystem>
#include <string>
#include <vector>

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x00000200;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;

// The program is applicationName, or else the first word of commandLine (looked up in PATH when
// it names no folder); the command line splits into arguments by the Windows rules for quotes
// and backslashes. A Windows program name whose ".exe" file does not exist runs the file without
// the extension. Environment blocks are not supported (only null: the caller's environment).
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
BOOL CloseHandle(HANDLE handle);

// The arguments of a Windows command line, as a Windows program receives them.
std::vector<std::wstring> splitCommandLine(std::wstring_view commandLine);

// Starts a Linux program with its arguments (arguments[0] is the program's own name) and waits
// for it to end. Returns its exit code, or -1 with the reason in error when it could not start or
// did not end normally.
int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& workingFolder, std::string& error);
