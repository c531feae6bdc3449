/*
 * Carries out Windows file calls with POSIX and std::filesystem operations. Each path is
 * translated to its Linux form first, and errno values are translated back into Windows error
 * codes. Most calls end in fail, failFrom or succeed, which set the last error together with the
 * answer, so a return statement can do both.
 */
#include "win/FileApi.h"

#include "win/TextBuffer.h"
#include "win/WindowsPath.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path linuxPath(LPCWSTR path) { return toLinuxPath(path ? path : L""); }

BOOL fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL failFrom(const std::error_code& error) { return fail(errorFromErrno(error.value())); }

BOOL succeed()
{
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

} // namespace

DWORD GetFileAttributesW(LPCWSTR path)
{
    struct stat info {};
    if (!path || ::stat(linuxPath(path).c_str(), &info) != 0) {
        SetLastError(path ? errorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    // stat follows links, so a link reports the attributes of what it leads to. Read-only reflects
    // the owner's write bit, not whether this process may write.
    if (S_ISDIR(info.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    return FILE_ATTRIBUTE_ARCHIVE | ((info.st_mode & S_IWUSR) ? 0 : FILE_ATTRIBUTE_READONLY);
}

BOOL PathFileExistsW(LPCWSTR path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists)
{
    if (!source || !target)
        return fail(ERROR_INVALID_PARAMETER);
    const fs::path from = linuxPath(source);
    const fs::path to = linuxPath(target);
    std::error_code error;
    if (!fs::is_regular_file(from, error))
        return fail(ERROR_FILE_NOT_FOUND);
    // Two spellings or a link can name one file. copy_file reports an error for that even when
    // overwriting, so the case is settled here: nothing needs copying, unless an existing target
    // is to count as a failure.
    if (fs::exists(to, error) && fs::equivalent(from, to, error))
        return failIfExists ? fail(ERROR_FILE_EXISTS) : succeed();
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    // With failIfExists the options are none, and copy_file itself refuses an existing target with
    // EEXIST.
    if (!fs::copy_file(from, to, options, error))
        return error.value() == EEXIST ? fail(ERROR_FILE_EXISTS) : failFrom(error);
    return succeed();
}

BOOL MoveFileW(LPCWSTR source, LPCWSTR target)
{
    if (!source || !target)
        return fail(ERROR_INVALID_PARAMETER);
    const fs::path from = linuxPath(source);
    const fs::path to = linuxPath(target);
    std::error_code error;
    if (!fs::exists(from, error))
        return fail(ERROR_FILE_NOT_FOUND);
    // rename would silently replace an existing file, so the target has to be tested first.
    if (fs::exists(to, error))
        return fail(ERROR_ALREADY_EXISTS);
    fs::rename(from, to, error);
    // rename cannot cross file systems (EXDEV). A regular file is then copied, and the source is
    // removed once the copy has succeeded; a folder keeps the EXDEV error and the move fails.
    if (error.value() == EXDEV && fs::is_regular_file(from)) {
        error.clear();
        if (fs::copy_file(from, to, error))
            fs::remove(from, error);
    }
    return error ? failFrom(error) : succeed();
}

BOOL DeleteFileW(LPCWSTR path)
{
    if (!path)
        return fail(ERROR_INVALID_PARAMETER);
    const fs::path file = linuxPath(path);
    std::error_code error;
    // Folders are refused before unlink is tried, to give one fixed error code for them. The test
    // follows links, so a link to a folder is refused too.
    if (fs::is_directory(file, error))
        return fail(ERROR_ACCESS_DENIED);
    if (::unlink(file.c_str()) != 0)
        return fail(errorFromErrno(errno));
    return succeed();
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES)
{
    if (!path)
        return fail(ERROR_INVALID_PARAMETER);
    // The umask narrows 0777. ENOENT here means that a parent is missing, hence the path error
    // instead of the file error.
    if (::mkdir(linuxPath(path).c_str(), 0777) != 0)
        return fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : errorFromErrno(errno));
    return succeed();
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer)
{
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) {
        SetLastError(errorFromErrno(error.value()));
        return 0;
    }
    return copyToBuffer(toWindowsPath(current), buffer, bufferLength);
}

BOOL SetCurrentDirectoryW(LPCWSTR path) { return _wchdir(path) == 0 ? TRUE : FALSE; }

// chdir acts on the whole process, so relative paths used by all its threads change with it.
// SetCurrentDirectoryW relies on the last error set here.
int _wchdir(const wchar_t* path)
{
    if (!path || ::chdir(linuxPath(path).c_str()) != 0) {
        SetLastError(path ? errorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return -1;
    }
    SetLastError(ERROR_SUCCESS);
    return 0;
}
