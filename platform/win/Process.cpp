/*
 * Offers the Win32 process calls on top of posix_spawn and waitpid. CreateProcessW splits the
 * command line, maps the program name to a Linux path and starts it; the two handles it returns
 * lead through a map to one shared ChildProcess. WaitForSingleObject and GetExitCodeProcess
 * collect the exit through reap, which stores the code in that object because the kernel hands it
 * out just once. runProgram uses the same spawn but waits on the pid directly and creates no
 * handles.
 */
#include "win/Process.h"

#include "win/TextCase.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

struct ChildProcess {
    pid_t pid = -1;
    // Empty until the exit has been collected; after that the pid must not be waited for again, as
    // the system may reuse it.
    std::optional<int> exitCode;
};

// Guards the handle map and the handle counter. addHandle and findHandle do not lock, so their
// callers hold it.
std::mutex processMutex;
std::map<ULONG_PTR, std::shared_ptr<ChildProcess>> processHandles;
ULONG_PTR lastProcessHandle = 0x70000000;

HANDLE addHandle(const std::shared_ptr<ChildProcess>& child)
{
    // Numbers just count up, so a closed handle's value is not given to a later process.
    lastProcessHandle += 4;
    processHandles.emplace(lastProcessHandle, child);
    return reinterpret_cast<HANDLE>(lastProcessHandle);
}

std::shared_ptr<ChildProcess> findHandle(HANDLE handle)
{
    const auto it = processHandles.find(reinterpret_cast<ULONG_PTR>(handle));
    return it == processHandles.end() ? nullptr : it->second;
}

// Follows the shell's convention for signals: a program killed by signal 9 reports 128 + 9 = 137.
int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Collects the child's exit if it has ended (or waits for it when block is set).
void reap(ChildProcess& child, bool block)
{
    if (child.exitCode)
        return;
    int status = 0;
    pid_t result = 0;
    do {
        result = ::waitpid(child.pid, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    // With WNOHANG a result of 0 means the child is still running, and exitCode stays empty. A
    // failed wait is stored as -1, so that callers polling for an exit code come to an end.
    if (result == child.pid)
        child.exitCode = exitCodeOf(status);
    else if (result < 0)
        child.exitCode = -1;
}

pid_t spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            const std::filesystem::path& workingFolder, bool newProcessGroup, std::string& error)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    if (newProcessGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 makes the child the leader of a new group whose id is its own pid.
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    std::vector<char*> argv;
    // argv points into the strings of arguments, which stay alive through the spawn call.
    // posix_spawn wants char* but does not change the text.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Only a name without any slash is searched for in PATH; anything else is taken as a path.
    const bool searchPath = program.string().find('/') == std::string::npos;
    const int result = searchPath ? ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ)
                                  : ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number instead of setting errno, hence the use of result
    // below.
    if (result != 0) {
        error = "cannot start " + program.string() + ": " + std::strerror(result);
        SetLastError(errorFromErrno(result));
        return -1;
    }
    return pid;
}

std::filesystem::path programPath(const std::wstring& windowsName)
{
    if (windowsName.find_first_of(L"\\/") == std::wstring::npos)
        return toUtf8(windowsName); // looked up in PATH
    std::filesystem::path path = toLinuxPath(windowsName);
    std::error_code error;
    const std::wstring extension = L".exe";
    // The name is tried as given first, so an existing file ending in ".exe" wins. Otherwise
    // "C:\tools\plot.EXE" is mapped again as "C:\tools\plot"; the extension is compared without
    // case.
    if (!std::filesystem::exists(path, error) && windowsName.size() > extension.size() &&
        compareNoCase(std::wstring_view(windowsName).substr(windowsName.size() - extension.size()), extension) == 0)
        path = toLinuxPath(windowsName.substr(0, windowsName.size() - extension.size()));
    return path;
}

} // namespace

// Each round of the outer loop skips blanks and gathers one argument. The line "a b" c\"d "" gives
// three: a b, then c"d, then an empty one, since a pair of quotes still starts an argument.
std::vector<std::wstring> splitCommandLine(std::wstring_view line)
{
    std::vector<std::wstring> arguments;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        if (i >= line.size())
            return arguments;
        std::wstring argument;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) {
            // Backslashes are counted first because their meaning depends on what follows the run.
            // Three before a quote give one backslash and a literal quote.
            size_t backslashes = 0;
            while (i < line.size() && line[i] == L'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == L'"') {
                // 2n backslashes before a quote give n backslashes and a quote that toggles;
                // 2n+1 give n backslashes and a literal quote.
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    argument += L'"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
                    argument += L'"'; // "" inside quotes is a literal quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                // Not followed by a quote, backslashes stand for themselves, as in C:\temp. The
                // run may have ended at a blank or at the end of the line, so both are checked
                // again before a character is taken.
                argument.append(backslashes, L'\\');
                if (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t')))
                    argument += line[i++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW,
                    LPPROCESS_INFORMATION processInformation)
{
    std::vector<std::wstring> words = splitCommandLine(commandLine ? commandLine : L"");
    // applicationName decides which file runs, while the first word of the command line still
    // becomes the program's argv[0].
    const std::wstring program = applicationName ? std::wstring(applicationName) : words.empty() ? L"" : words.front();
    if (program.empty() || environment || !processInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (words.empty())
        words.push_back(program);
    std::vector<std::string> arguments;
    for (const std::wstring& word : words)
        arguments.push_back(toUtf8(word));
    std::string error;
    const pid_t pid = spawn(programPath(program), arguments,
                            currentDirectory ? toLinuxPath(currentDirectory) : std::filesystem::path(),
                            (creationFlags & CREATE_NEW_PROCESS_GROUP) != 0, error);
    if (pid < 0)
        return FALSE;
    auto child = std::make_shared<ChildProcess>();
    child->pid = pid;
    std::lock_guard lock(processMutex);
    // Both handles refer to the same child, so closing the thread handle leaves the process handle
    // usable.
    processInformation->hProcess = addHandle(child);
    processInformation->hThread = addHandle(child);
    processInformation->dwProcessId = static_cast<DWORD>(pid);
    processInformation->dwThreadId = static_cast<DWORD>(pid);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    // The shared pointer keeps the child's record alive if the handle is closed during the wait.
    // The mutex is released first, so that a long wait does not block the other process calls.
    std::shared_ptr<ChildProcess> child;
    {
        std::lock_guard lock(processMutex);
        child = findHandle(handle);
    }
    if (!child) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    if (milliseconds == INFINITE) {
        reap(*child, true);
        return WAIT_OBJECT_0;
    }
    // The child is checked before the deadline, so a timeout of 0 polls exactly once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        reap(*child, false);
        if (child->exitCode)
            return WAIT_OBJECT_0;
        if (std::chrono::steady_clock::now() >= deadline)
            return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
    std::lock_guard lock(processMutex);
    const std::shared_ptr<ChildProcess> child = findHandle(process);
    if (!child || !exitCode) {
        SetLastError(child ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Collecting here lets a caller poll without ever waiting. STILL_ACTIVE (259) cannot be
    // mistaken for a real result: exit codes and 128 + signal stay within 255, and -1 becomes
    // 0xFFFFFFFF.
    reap(*child, false);
    *exitCode = child->exitCode ? static_cast<DWORD>(*child->exitCode) : STILL_ACTIVE;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle)
{
    std::lock_guard lock(processMutex);
    const auto it = processHandles.find(reinterpret_cast<ULONG_PTR>(handle));
    if (it == processHandles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const std::shared_ptr<ChildProcess> child = it->second;
    processHandles.erase(it);
    // A count of 1 means that the local pointer is the last one: the other handle is closed and no
    // wait is holding the child.
    if (child.use_count() == 1 && !child->exitCode) {
        // Nobody waits for the program any more; collect its exit when it comes, so that it does
        // not linger as a zombie.
        std::thread([pid = child->pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    return TRUE;
}

int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& workingFolder, std::string& error)
{
    // A program expects its own name in argv[0], so an empty list is filled with the program's
    // path.
    std::vector<std::string> argv = arguments.empty() ? std::vector<std::string>{program.string()} : arguments;
    const pid_t pid = spawn(program, argv, workingFolder, false, error);
    if (pid < 0)
        return -1;
    int status = 0;
    // A signal handled by this process can interrupt the wait, which is then repeated; other
    // errors end it.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost track of " + program.string() + ": " + std::strerror(errno);
            return -1;
        }
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    error = program.string() + " was ended by signal " + std::to_string(WTERMSIG(status));
    return -1;
}
