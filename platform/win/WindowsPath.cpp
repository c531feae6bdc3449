/*
 * Translates paths between the Windows and the Linux spelling. toLinuxPath picks a base from the
 * drive letter or leading separator, then walks the components, asking findEntry for the spelling
 * on disk. toWindowsPath works on the text of the path alone and does not look at the disk. Both
 * take the drive root from driveRoot, which shares it with setDriveRoot under rootMutex.
 */
#include "win/WindowsPath.h"

#include "rx/FolderEntryNames.h"
#include "win/TextCase.h"
#include "win/Utf8.h"

#include <mutex>
#include <optional>
#include <vector>

namespace {

std::mutex rootMutex;
std::optional<std::filesystem::path> configuredRoot;

bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The entry of folder whose name equals name without regard to case; the exact spelling wins,
// then the first in name order, so that the answer does not depend on directory order.
std::optional<std::string> findEntry(const std::filesystem::path& folder, const std::wstring& name)
{
    const std::string exact = toUtf8(name);
    std::error_code error;
    // Saves listing the folder in the common case. With the error_code form, a failed test counts
    // as no match instead of throwing.
    if (std::filesystem::exists(folder / exact, error))
        return exact;
    std::optional<std::string> best;
    // Asked for "plan.dwg" where "Plan.dwg" and "PLAN.dwg" exist, this picks "PLAN.dwg", as
    // capitals come first in byte order.
    for (std::string& candidate : folderEntryNames(folder))
        if (compareNoCase(fromUtf8(candidate), name) == 0 && (!best || candidate < *best))
            best = std::move(candidate);
    return best;
}

} // namespace

void setDriveRoot(const std::filesystem::path& root)
{
    std::lock_guard lock(rootMutex);
    configuredRoot = root;
}

std::filesystem::path driveRoot()
{
    std::lock_guard lock(rootMutex);
    return configuredRoot ? *configuredRoot : std::filesystem::temp_directory_path() / "kobar-drives";
}

std::filesystem::path toLinuxPath(std::wstring_view windowsPath)
{
    std::filesystem::path base;
    std::wstring_view rest = windowsPath;
    // A path without a separator after the colon is treated alike: "C:a" and "C:\a" give the same
    // result.
    if (rest.size() >= 2 && isDriveLetter(rest[0]) && rest[1] == L':') {
        base = driveRoot() / std::string(1, static_cast<char>(toLowerChar(rest[0])));
        rest.remove_prefix(2);
    } else if (!rest.empty() && isSeparator(rest.front())) {
        base = "/";
    }

    std::vector<std::wstring> parts;
    size_t start = 0;
    // Runs of separators and a trailing one leave empty pieces, which are dropped.
    while (start <= rest.size()) {
        size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        if (end > start)
            parts.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }

    std::filesystem::path result = base;
    // A relative path is looked up from the current folder, but the result must stay relative, so
    // searched and result advance side by side.
    const std::filesystem::path searchBase = base.empty() ? std::filesystem::path(".") : base;
    std::filesystem::path searched = searchBase;
    bool resolving = true;
    for (const std::wstring& part : parts) {
        std::optional<std::string> entry;
        if (resolving && part != L"." && part != L"..")
            entry = findEntry(searched, part);
        // Nothing can exist below a missing component, so the first miss ends the lookups. If only
        // "temp" exists, "C:\Temp\New\A.txt" becomes c/temp/New/A.txt below the root.
        resolving = resolving && (entry || part == L"." || part == L"..");
        const std::string name = entry ? *entry : toUtf8(part);
        result /= name;
        searched /= name;
    }
    return result;
}

std::wstring toWindowsPath(const std::filesystem::path& linuxPath)
{
    const std::filesystem::path path = linuxPath.lexically_normal();
    const std::filesystem::path root = driveRoot().lexically_normal();
    std::wstring text;
    const std::filesystem::path relative = path.lexically_relative(root);
    // A first component of ".." means the path lies outside the root, and "." is the root itself,
    // which has no drive letter.
    if (path.is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".") {
        auto it = relative.begin();
        const std::string drive = it->string();
        // Only a one-letter folder stands for a drive; anything else below the root falls through
        // to the form without a drive.
        if (drive.size() == 1 && isDriveLetter(static_cast<wchar_t>(drive[0]))) {
            text = std::wstring(1, toUpperChar(static_cast<wchar_t>(drive[0]))) + L":";
            for (++it; it != relative.end(); ++it)
                text += L"\\" + fromUtf8(it->string());
            // The bare drive folder needs its backslash, as "C:" alone does not name the root of
            // the drive.
            return text.size() == 2 ? text + L"\\" : text;
        }
    }
    text = fromUtf8(path.string());
    for (wchar_t& c : text)
        if (c == L'/')
            c = L'\\';
    return text;
}

std::wstring pathText(const std::filesystem::path& path) { return fromUtf8(path.string()); }

std::filesystem::path pathFromText(std::wstring_view text) { return toUtf8(text); }
