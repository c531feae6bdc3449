#include "db/FileBytes.h"

#include "win/RegularFile.h"
#include "win/SystemError.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Enough for the opening check to tell a drawing from another file.
constexpr std::size_t kOpeningSize = std::size_t{64} << 10;

// Reads until the size is read or the file ends; the bytes read, or -1 with errno.
ssize_t readUpTo(int fd, Adesk::UInt8* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

Acad::ErrorStatus FileBytes::read(const std::filesystem::path& path, std::wstring& problem, const OpeningCheck& check)
{
    const std::wstring shown = pathText(path);
    bool missing = false;
    const int fd = openRegularFile(path, problem, missing);
    if (fd < 0)
        return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
    buffer_ = PageBuffer();
    size_ = 0;
    auto failed = [&](int error) {
        ::close(fd);
        buffer_ = PageBuffer();
        size_ = 0;
        problem = L"cannot read " + shown + L": " + systemErrorText(error);
        return Acad::eFileAccessErr;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(errno);
    const auto fileSize = static_cast<std::size_t>(status.st_size);

    // The first bytes are checked before memory is taken for the rest: a large file that is no
    // drawing costs neither the memory nor the time of its reading.
    std::vector<Adesk::UInt8> opening(std::min(fileSize, kOpeningSize));
    const ssize_t openingRead = readUpTo(fd, opening.data(), opening.size());
    if (openingRead < 0)
        return failed(errno);
    opening.resize(static_cast<std::size_t>(openingRead));
    if (const Acad::ErrorStatus refused = check(opening.data(), opening.size(), fileSize, problem);
        refused != Acad::eOk) {
        ::close(fd);
        return refused;
    }

    try {
        buffer_ = PageBuffer(fileSize);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        problem = L"cannot read " + shown + L": not enough memory for its " + std::to_wstring(fileSize) + L" bytes";
        return Acad::eOutOfMemory;
    }
    // A file that another program shortens meanwhile is read as far as it goes, and one it
    // lengthens as far as it went: the reader's checks then tell whether that is a drawing.
    std::copy(opening.begin(), opening.end(), buffer_.data());
    size_ = opening.size();
    if (size_ == kOpeningSize) {
        const ssize_t rest = readUpTo(fd, buffer_.data() + size_, buffer_.size() - size_);
        if (rest < 0)
            return failed(errno);
        size_ += static_cast<std::size_t>(rest);
    }
    ::close(fd);
    return Acad::eOk;
}
