#include "db/FileBytes.h"

#include "win/RegularFile.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

Acad::ErrorStatus FileBytes::read(const std::filesystem::path& path, std::wstring& problem)
{
    const std::wstring shown = pathText(path);
    bool missing = false;
    const int fd = openRegularFile(path, problem, missing);
    if (fd < 0)
        return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
    auto failed = [&](int error) {
        ::close(fd);
        buffer_ = PageBuffer();
        size_ = 0;
        problem = L"cannot read " + shown + L": " + fromUtf8(std::strerror(error));
        return Acad::eFileAccessErr;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(errno);
    try {
        buffer_ = PageBuffer(static_cast<std::size_t>(status.st_size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        problem =
            L"cannot read " + shown + L": not enough memory for its " + std::to_wstring(status.st_size) + L" bytes";
        return Acad::eOutOfMemory;
    }
    // A file that another program shortens meanwhile is read as far as it goes, and one it
    // lengthens as far as it went: the reader's checks then tell whether that is a drawing.
    size_ = 0;
    while (size_ < buffer_.size()) {
        const ssize_t n = ::read(fd, buffer_.data() + size_, buffer_.size() - size_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno);
        if (n == 0)
            break;
        size_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return Acad::eOk;
}
