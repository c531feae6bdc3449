#include "win/RegularFile.h"

#include "win/SystemError.h"
#include "win/WindowsPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFile(const std::filesystem::path& path, std::wstring& problem, bool& missing)
{
    const std::wstring shown = pathText(path);
    missing = false;
    // Without O_NONBLOCK the open of a FIFO waits for a writer before fstat could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        missing = error == ENOENT;
        problem = missing ? L"no such file: " + shown : L"cannot open " + shown + L": " + systemErrorText(error);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        problem = S_ISDIR(status.st_mode) ? shown + L" is a folder, not a file" : shown + L" is not a regular file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool readRegularFile(const std::filesystem::path& path, std::string& bytes, std::wstring& problem)
{
    bool missing = false;
    const int fd = openRegularFile(path, problem, missing);
    if (fd < 0)
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = L"cannot read " + pathText(path) + L": " + systemErrorText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}
