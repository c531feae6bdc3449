/*
 * Lists a folder as a snapshot: FindFirstFileW reads, filters and sorts the entries at once, and
 * FindNextFileW just walks the stored list. Later changes in the folder therefore do not show in a
 * search already begun. The handle is the address of a FindState, registered in openFinds until
 * FindClose deletes it. A handle is looked up there before it is used as a pointer, and findMutex
 * guards both the set and the walk.
 */
#include "win/FindFile.h"

#include "rx/FolderEntryNames.h"
#include "win/TextCase.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

struct FoundFile {
    std::wstring name;
    struct stat info;
};

// next is the index of the entry to hand out next; it equals files.size() once the list is used
// up.
struct FindState {
    std::vector<FoundFile> files;
    size_t next = 0;
};

std::mutex findMutex;
std::set<FindState*> openFinds;

// FILETIME counts 100-nanosecond steps since 1601-01-01.
FILETIME fileTime(const struct timespec& time)
{
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ULL;
    // The Unix epoch itself becomes 116444736000000000 ticks. A time before 1970 also works: its
    // negative seconds wrap in the unsigned sum and come out right as far back as 1601. The 64-bit
    // count is then split into two 32-bit halves.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ULL +
                                static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

void fill(const FoundFile& file, LPWIN32_FIND_DATAW data)
{
    *data = WIN32_FIND_DATAW{};
    data->dwFileAttributes = S_ISDIR(file.info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY
                                                        : FILE_ATTRIBUTE_ARCHIVE |
                                                              ((file.info.st_mode & S_IWUSR) ? 0 : FILE_ATTRIBUTE_READONLY);
    // stat gives no creation time, so the time of the last change stands in for it.
    data->ftCreationTime = fileTime(file.info.st_mtim);
    data->ftLastAccessTime = fileTime(file.info.st_atim);
    data->ftLastWriteTime = fileTime(file.info.st_mtim);
    const auto size = S_ISDIR(file.info.st_mode) ? 0ULL : static_cast<std::uint64_t>(file.info.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    // At most 259 characters are copied; the structure was zeroed above, so the name stays
    // terminated.
    const size_t length = std::min<size_t>(file.name.size(), MAX_PATH - 1);
    std::copy_n(file.name.begin(), length, data->cFileName);
}

bool charMatches(wchar_t c, wchar_t p) { return p == L'?' || toLowerChar(c) == toLowerChar(p); }

} // namespace

// Both texts must be used up for a match. For "aab" against "*ab", the star first takes nothing,
// "a" matches and the second "a" fails against "b"; the star then takes one character, and "ab"
// matches the rest. Earlier stars need no second try, since the latest one can absorb whatever
// they would have.
bool matchesFilePattern(std::wstring_view name, std::wstring_view pattern)
{
    // Greedy matching with one backtrack point: the last '*' seen.
    size_t n = 0, p = 0, starP = std::wstring_view::npos, starN = 0;
    while (n < name.size()) {
        // The star is tested before the plain comparison, so that a '*' in the name itself cannot
        // use it up as a literal.
        if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && charMatches(name[n], pattern[p])) {
            ++n;
            ++p;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "a" fits "a**".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data)
{
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::wstring_view text(pattern);
    const size_t split = text.find_last_of(L"\\/");
    std::wstring_view namePattern = split == std::wstring_view::npos ? text : text.substr(split + 1);
    if (namePattern == L"*.*") // matches names without an extension too, as it always has on Windows
        namePattern = L"*";
    // The separator is kept, so "\*.txt" searches "\" and not an empty path; a bare pattern
    // searches the current folder.
    std::wstring folderText(split == std::wstring_view::npos ? L"." : text.substr(0, split + 1));
    if (folderText.size() == 2 && folderText[1] == L':') // "C:*.txt"
        folderText += L"\\";
    const std::filesystem::path folder = toLinuxPath(folderText);

    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto state = std::make_unique<FindState>();
    std::vector<std::string> names = folderEntryNames(folder);
    names.insert(names.begin(), {".", ".."});
    for (const std::string& name : names) {
        FoundFile file{fromUtf8(name), {}};
        // The pattern sees the converted name, while stat gets the name as listed. An entry that
        // cannot be examined, such as a dangling link, is left out.
        if (matchesFilePattern(file.name, namePattern) && ::stat((folder / name).c_str(), &file.info) == 0)
            state->files.push_back(std::move(file));
    }
    std::sort(state->files.begin(), state->files.end(), [](const FoundFile& a, const FoundFile& b) {
        const int order = compareNoCase(a.name, b.name);
        // Linux allows names that differ only in case; comparing them exactly as well gives them a
        // fixed order.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    if (state->files.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    fill(state->files[state->next++], data);
    SetLastError(ERROR_SUCCESS);
    std::lock_guard lock(findMutex);
    // Registered while the unique_ptr still owns the state, so an exception from the insertion
    // frees it. From release on, FindClose is what deletes it.
    openFinds.insert(state.get());
    return state.release();
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data)
{
    // Held while the entry is copied out, so that FindClose on another thread cannot delete the
    // state meanwhile.
    std::lock_guard lock(findMutex);
    const auto it = openFinds.find(static_cast<FindState*>(find));
    if (it == openFinds.end() || !data) {
        SetLastError(data ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FindState& state = **it;
    if (state.next >= state.files.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        // The search stays open after its last entry: further calls give the same answer, and
        // FindClose is still needed.
        return FALSE;
    }
    fill(state.files[state.next++], data);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    std::lock_guard lock(findMutex);
    const auto it = openFinds.find(static_cast<FindState*>(find));
    if (it == openFinds.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete *it;
    openFinds.erase(it);
    return TRUE;
}
