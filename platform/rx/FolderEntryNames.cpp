/*
 * Reads a folder through opendir and readdir; the unique_ptr closes the handle on every way out,
 * including a std::bad_alloc while the names grow.
 */
#include "rx/FolderEntryNames.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool isDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

std::vector<std::string> folderEntryNames(const std::filesystem::path& folder)
{
    const std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
    if (!listing) {
        // errno still holds opendir's error here. A missing or forbidden folder is no exception,
        // just an empty list.
        if (errno == ENOMEM)
            throw std::bad_alloc();
        return {};
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing.get()))
        if (!isDotEntry(entry->d_name))
            names.emplace_back(entry->d_name);
    return names;
}
