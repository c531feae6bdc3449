/*
 * Resolves a support file's name to an existing path, trying the folders in order and taking the
 * first match; the configured folder is one setting for the whole process.
 */
#include "db/SupportFiles.h"

#include "db/AcDbDatabase.h"
#include "win/ModuleFileName.h"
#include "win/WindowsPath.h"

#include <optional>
#include <vector>

namespace {
std::optional<std::filesystem::path>& configuredFolder()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

bool isFile(const std::filesystem::path& path)
{
    // With an error code the test does not throw: an unreadable path counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

std::filesystem::path supportFolder()
{
    if (configuredFolder())
        return *configuredFolder();
    // Drops the program's name, then its folder: /opt/cad/bin/host gives /opt/cad/app/support.
    return moduleFile(nullptr).parent_path().parent_path() / "app" / "support";
}

void setSupportFolder(const std::filesystem::path& folder)
{
    configuredFolder() = folder;
}

std::filesystem::path findSupportFile(std::wstring_view fileName, const AcDbDatabase* db)
{
    if (fileName.empty())
        return {};
    if (fileName.find_first_of(L"/\\") != std::wstring_view::npos) {
        std::filesystem::path path = toLinuxPath(fileName);
        return isFile(path) ? path : std::filesystem::path();
    }
    std::vector<std::filesystem::path> folders;
    // A drawing without a file name has no folder to offer, so only the support folder is
    // searched.
    if (db != nullptr && db->filename() != nullptr && *db->filename() != L'\0')
        folders.push_back(toLinuxPath(db->filename()).parent_path());
    folders.push_back(supportFolder());
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path candidate = toLinuxPath(pathText(folder) + L"/" + std::wstring(fileName));
        if (isFile(candidate))
            return candidate;
    }
    return {};
}
