#include "win/AtomicFile.h"

#include "win/SystemError.h"
#include "win/UnwrittenFiles.h"
#include "win/Utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {
// Paths hold UTF-8 bytes; the message shows them as text.
std::wstring shown(const std::filesystem::path& path) { return fromUtf8(path.string()); }

bool writeAll(int fd, const Adesk::UInt8* bytes, std::size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// As the system follows links in a name, and no further.
constexpr int kMostLinksFollowed = 40;

// The file a name leads to through its links, link after link (a relative link from the link's own
// folder), so that the file is replaced where it lies and the links stay links; the name itself
// when it is no link. Nothing for a loop of links, with the problem.
std::optional<std::filesystem::path> linkedFile(const std::filesystem::path& name, std::wstring& problem)
{
    std::filesystem::path file = name;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error) {
            problem = L"cannot read the link " + shown(file) + L": " + systemErrorText(error.value());
            return std::nullopt;
        }
        file = file.parent_path() / next;
    }
    problem = shown(name) + L" leads through a loop of links";
    return std::nullopt;
}

// A link is written through only to a regular file: one that leads nowhere would make a file where
// the user never named one.
std::wstring linkProblem(const std::filesystem::path& link, const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return shown(link) + L" leads to " + shown(file) + L", which cannot be reached: " + systemErrorText(errno);
    if (!S_ISREG(status.st_mode))
        return shown(link) + L" leads to " + shown(file) + L", which is not a regular file";
    return {};
}

// What keeps a file from being replaced, as a CAD host refuses it: the name is taken by something
// that is no file, or the file is read-only. The rename of the new content would otherwise
// replace a read-only file (the folder's permission is all that rename asks for). Root ignores
// permission bits, so the owner's write bit is asked as well.
std::wstring replaceProblem(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode))
        return shown(file) + L" is a folder, not a file";
    if (!S_ISREG(status.st_mode))
        return shown(file) + L" is not a regular file";
    if ((status.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0)
        return shown(file) + L" is read-only";
    return {};
}

// A folder the user may not write in takes no new file, as a CAD host is refused it; root ignores
// the permission bits, so the owner's write bit is asked as well. A missing folder is named by the
// open that fails after this.
std::wstring folderProblem(const std::filesystem::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    if ((status.st_mode & S_IWUSR) == 0 || ::access(folder.c_str(), W_OK) != 0)
        return L"cannot write in " + shown(folder) + L": the folder is read-only";
    return {};
}

// A temporary file that an interrupted save left is removed, never written through: it may be
// read-only by now, or a link to another file.
bool removeStrayTemporary(const std::filesystem::path& temporary, std::wstring& problem)
{
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0)
        return true;
    if (S_ISDIR(status.st_mode)) {
        problem = L"cannot write " + shown(temporary) + L": a folder of that name is in the way";
        return false;
    }
    if (::unlink(temporary.c_str()) != 0) {
        problem = L"cannot remove " + shown(temporary) + L", left by an earlier save: " + systemErrorText(errno);
        return false;
    }
    return true;
}

// Keeps the previous file under the backup name: a second link where the file system has links,
// otherwise a copy. The target itself is not touched.
bool keepBackup(const std::filesystem::path& target, const std::filesystem::path& backup, std::wstring& problem)
{
    std::error_code error;
    if (!std::filesystem::exists(target, error))
        return true;
    if (std::filesystem::is_directory(backup, error)) {
        problem = L"cannot keep the previous file as " + shown(backup) + L": a folder of that name is in the way";
        return false;
    }
    std::filesystem::path staging = backup;
    staging += ".new";
    std::filesystem::remove(staging, error);
    std::filesystem::create_hard_link(target, staging, error);
    if (error) {
        error.clear();
        std::filesystem::copy_file(target, staging, std::filesystem::copy_options::overwrite_existing, error);
    }
    if (!error)
        std::filesystem::rename(staging, backup, error);
    if (error) {
        std::filesystem::remove(staging, error);
        problem = L"cannot keep the previous file as " + shown(backup);
        return false;
    }
    return true;
}

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// What the umask narrows for a new file.
constexpr mode_t kEveryoneReadsAndWrites = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

// The new content's file while it is written. However the write is left, a failure or an exception
// of the content (memory running short), its descriptor is closed and the file removed, unless it
// took the target's place.
class TemporaryFile {
public:
    TemporaryFile(std::filesystem::path path, mode_t mode)
        : path_(std::move(path)),
          fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)), created_(fd_ >= 0)
    {
    }
    ~TemporaryFile()
    {
        close();
        if (created_ && !tookPlace_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // The error of closing the descriptor, or 0.
    int close()
    {
        if (fd_ < 0)
            return 0;
        const int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }
    void tookTheTargetsPlace() { tookPlace_ = true; }

private:
    std::filesystem::path path_;
    int fd_;
    bool created_;
    bool tookPlace_ = false;
};

// The file a write replaces, when there is one: who may read and write it.
std::optional<struct stat> replacedFile(const std::filesystem::path& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

// A file may be given only an owner and a group the writer may give: anyone but root is refused
// another owner, and a group they are not in (EINVAL where the id means nothing here).
bool mayNotGive(int error)
{
    return error == EPERM || error == EINVAL;
}

// The old group's rights go to that group alone: a file left in another group lets it do only
// what everybody else could.
mode_t groupNoWiderThanOthers(mode_t mode)
{
    const mode_t othersAsGroup = (mode & S_IRWXO) << 3;
    return (mode & ~S_IRWXG) | (mode & othersAsGroup);
}

// A replaced file keeps who may read it: the new one gets its owner and group, where the writer
// may give them, then its permission bits. The temporary is made for its owner alone until then,
// so that nobody else opens it before.
bool takeOverAccess(const TemporaryFile& written, const struct stat& replaced, std::wstring& problem)
{
    const int fd = written.descriptor();
    const auto cannotGive = [&] {
        problem = L"cannot give the new file the owner and group of the old: " + systemErrorText(errno);
        return false;
    };
    mode_t mode = replaced.st_mode & kPermissionBits;
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        if (!mayNotGive(errno))
            return cannotGive();
        if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
            if (!mayNotGive(errno))
                return cannotGive();
            mode = groupNoWiderThanOthers(mode);
        }
    }
    if (::fchmod(fd, mode) != 0) {
        problem = L"cannot give the new file the permissions of the old: " + systemErrorText(errno);
        return false;
    }
    return true;
}
} // namespace

Acad::ErrorStatus writeHostFileAtomically(const std::filesystem::path& name, const ContentWriter& content,
                                          std::wstring& problem, std::string_view backupExtension)
{
    const std::optional<std::filesystem::path> linked = linkedFile(name, problem);
    if (!linked)
        return Acad::eFileAccessErr;
    const std::filesystem::path& target = *linked;
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const std::wstring refusalOfTheLink = target == name ? std::wstring() : linkProblem(name, target);
    for (std::wstring refusal : {refusalOfTheLink, replaceProblem(target), folderProblem(folder)}) {
        if (!refusal.empty()) {
            problem = std::move(refusal);
            return Acad::eFileAccessErr;
        }
    }
    if (!removeStrayTemporary(temporary, problem))
        return Acad::eFileAccessErr;
    const std::optional<struct stat> replaced = replacedFile(target);
    TemporaryFile written(temporary, replaced ? kOwnerOnly : kEveryoneReadsAndWrites);
    if (!written.isOpen()) {
        int error = errno;
        problem = L"cannot write in " + shown(folder) + L": " + systemErrorText(error);
        return fileErrorStatus(error);
    }
    if (replaced && !takeOverAccess(written, *replaced, problem))
        return Acad::eFileAccessErr;
    int writeError = 0;
    const bool complete = content([&](const Adesk::UInt8* data, std::size_t size) {
        if (writeAll(written.descriptor(), data, size))
            return true;
        writeError = errno;
        return false;
    });
    if (complete && ::fsync(written.descriptor()) != 0)
        writeError = errno;
    if (!complete || writeError != 0) {
        // Content that gives up on its own has no system error to tell.
        problem = L"cannot write " + shown(temporary);
        if (writeError != 0)
            problem += L": " + systemErrorText(writeError);
        return fileErrorStatus(writeError);
    }
    if (const int error = written.close(); error != 0) {
        problem = L"cannot write " + shown(temporary) + L": " + systemErrorText(error);
        return fileErrorStatus(error);
    }
    if (!backupExtension.empty() &&
        !keepBackup(target, std::filesystem::path(target).replace_extension(backupExtension), problem))
        return Acad::eFileAccessErr;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        problem = L"cannot replace " + shown(target) + L": " + systemErrorText(error);
        return fileErrorStatus(error);
    }
    written.tookTheTargetsPlace();
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return Acad::eOk;
}

Acad::ErrorStatus writeFileAtomically(const std::filesystem::path& name, const ContentWriter& content,
                                      std::wstring& problem, std::string_view backupExtension)
{
    const FileBeingWritten writing;
    const Acad::ErrorStatus status = writeHostFileAtomically(name, content, problem, backupExtension);
    if (status == Acad::eOk)
        noteFileWritten();
    else
        noteUnwrittenFile(problem);
    return status;
}

ContentWriter bytesContent(std::string_view bytes)
{
    return [bytes](const ByteSink& sink) {
        return sink(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    };
}

Acad::ErrorStatus writeBytesAtomically(const std::filesystem::path& target, std::string_view bytes,
                                       std::wstring& problem)
{
    return writeFileAtomically(target, bytesContent(bytes), problem);
}
