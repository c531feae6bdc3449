/*
 * Maps a regular file's bytes into memory, where they last until the destructor unmaps them. The
 * descriptor is closed on success and failure alike, since a mapping does not need it. Without a
 * mapping, the destructor and the release of pages do nothing.
 */
#include "db/MappedFile.h"

#include "win/RegularFile.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::~MappedFile()
{
    if (mapping_ != nullptr)
        ::munmap(mapping_, size_);
}

Acad::ErrorStatus MappedFile::open(const std::filesystem::path& path, std::wstring& problem)
{
    const std::wstring shown = pathText(path);
    bool missing = false;
    int fd = openRegularFile(path, problem, missing);
    if (fd < 0)
        return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, as close() may overwrite errno.
        int error = errno;
        ::close(fd);
        problem = L"cannot read " + shown + L": " + fromUtf8(std::strerror(error));
        return Acad::eFileAccessErr;
    }
    size_ = static_cast<std::size_t>(status.st_size);
    // An empty file maps nothing; the reader refuses it as too short.
    if (size_ > 0) {
        void* mapping = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) {
            int error = errno;
            ::close(fd);
            // A failed mapping must not leave a size with no bytes behind it.
            size_ = 0;
            problem = L"cannot read " + shown + L": " + fromUtf8(std::strerror(error));
            return Acad::eFileAccessErr;
        }
        mapping_ = mapping;
        data_ = static_cast<const Adesk::UInt8*>(mapping);
    }
    ::close(fd);
    return Acad::eOk;
}

void MappedFile::release(std::size_t from, std::size_t to) const
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded inwards, so that bytes outside the range keep their pages: with 4096-byte pages, 100
    // to 9000 becomes 4096 to 8192.
    const std::size_t first = (from + page - 1) / page * page;
    const std::size_t last = std::min(to, size_) / page * page;
    if (mapping_ != nullptr && first < last)
        ::madvise(static_cast<Adesk::UInt8*>(mapping_) + first, last - first, MADV_DONTNEED);
}
