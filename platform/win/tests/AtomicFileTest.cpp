#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "win/AtomicFile.h"
#include "win/Utf8.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ContentWriter textContent(const std::string& text)
{
    return [text](const ByteSink& sink) {
        return sink(reinterpret_cast<const Adesk::UInt8*>(text.data()), text.size());
    };
}

TEST(AtomicFileTest, ReplacesTheFileAndKeepsTheBackupOnlyWhenAsked)
{
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "notes.txt";
    const std::filesystem::path backup = folder.path() / "notes.bak";
    std::wstring problem;

    ASSERT_EQ(writeFileAtomically(target, textContent("first"), problem, ".bak"), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(backup)); // nothing to keep yet
    ASSERT_EQ(writeFileAtomically(target, textContent("second"), problem), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(backup));
    ASSERT_EQ(writeFileAtomically(target, textContent("third"), problem, ".bak"), Acad::eOk);
    EXPECT_EQ(readText(target), "third");
    EXPECT_EQ(readText(backup), "second");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes.txt.tmp"));
}

TEST(AtomicFileTest, ContentThatGivesUpOrAMissingFolderLeavesTheFileAsItWas)
{
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "notes.txt";
    const std::filesystem::path backup = folder.path() / "notes.bak";
    std::wstring problem;
    ASSERT_EQ(writeFileAtomically(target, textContent("kept"), problem), Acad::eOk);

    auto givesUp = [](const ByteSink& sink) {
        sink(reinterpret_cast<const Adesk::UInt8*>("part"), 4);
        return false;
    };
    EXPECT_NE(writeFileAtomically(target, givesUp, problem, ".bak"), Acad::eOk);
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(readText(target), "kept");
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes.txt.tmp"));

    problem.clear();
    EXPECT_EQ(writeFileAtomically(folder.path() / "missing" / "notes.txt", textContent("x"), problem),
              Acad::eFileAccessErr);
    EXPECT_NE(problem.find(L"missing"), std::wstring::npos);
}

size_t openDescriptors()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

// Memory that runs short while the content is written: the exception goes on to the caller, and
// neither the temporary file nor its descriptor is left behind.
TEST(AtomicFileTest, ContentThatThrowsLeavesNoTemporaryFileOpenOrOnDisk)
{
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "notes.txt";
    std::wstring problem;
    ASSERT_EQ(writeFileAtomically(target, textContent("kept"), problem), Acad::eOk);
    const size_t descriptors = openDescriptors();

    auto runsShort = [](const ByteSink& sink) -> bool {
        sink(reinterpret_cast<const Adesk::UInt8*>("part"), 4);
        throw std::bad_alloc();
    };
    EXPECT_THROW(writeFileAtomically(target, runsShort, problem), std::bad_alloc);
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(readText(target), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes.txt.tmp"));
}

// Root may write anywhere; a folder without its owner's write bit still takes no new file.
TEST(AtomicFileTest, AReadOnlyFolderKeepsItsFile)
{
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "notes.txt";
    std::wstring problem;
    ASSERT_EQ(writeFileAtomically(target, textContent("kept"), problem), Acad::eOk);
    const auto writable = std::filesystem::status(folder.path()).permissions();
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(writeFileAtomically(target, textContent("new"), problem), Acad::eFileAccessErr);
    std::filesystem::permissions(folder.path(), writable);
    EXPECT_NE(problem.find(L"read-only"), std::wstring::npos);
    EXPECT_EQ(readText(target), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes.txt.tmp"));
}

// A name that is a link stands for the regular file it leads to, link after link: that file gets
// the content and the backup, in its own folder, and the link stays. A link that leads nowhere, to
// no regular file or round in a loop is refused with its name, and nothing is made.
TEST(AtomicFileTest, ALinkIsWrittenThroughToItsRegularFileOrRefused)
{
    TempFolder folder;
    const std::filesystem::path name = folder.path() / "notes.txt";
    const auto shown = [&](const char* file) { return fromUtf8((folder.path() / file).string()); };
    struct NameKind {
        const char* name;
        // Each link, from the folder, with what it leads to.
        std::vector<std::pair<const char*, std::string>> links;
        // How the refusal begins; empty when t/real.txt is written.
        std::wstring refusal{};
    };
    const NameKind kinds[] = {
        {.name = "a link", .links = {{"notes.txt", "t/real.txt"}}},
        {.name = "a link to a link", .links = {{"notes.txt", "t/hop.txt"}, {"t/hop.txt", "real.txt"}}},
        {.name = "a link by its full name", .links = {{"notes.txt", (folder.path() / "t/real.txt").string()}}},
        {.name = "a link that leads nowhere",
         .links = {{"notes.txt", "t/missing.txt"}},
         .refusal = shown("notes.txt") + L" leads to " + shown("t/missing.txt") + L", which cannot be reached"},
        {.name = "a link to a folder",
         .links = {{"notes.txt", "t"}},
         .refusal = shown("notes.txt") + L" leads to " + shown("t") + L", which is not a regular file"},
        {.name = "a loop of links",
         .links = {{"notes.txt", "loop.txt"}, {"loop.txt", "notes.txt"}},
         .refusal = shown("notes.txt") + L" leads through a loop of links"},
    };
    for (const NameKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::filesystem::create_directory(folder.path() / "t");
        std::ofstream(folder.path() / "t/real.txt") << "old";
        for (const auto& [link, leadsTo] : kind.links)
            std::filesystem::create_symlink(leadsTo, folder.path() / link);
        std::wstring problem;
        const Acad::ErrorStatus status = writeFileAtomically(name, textContent("new"), problem, ".bak");
        if (kind.refusal.empty()) {
            EXPECT_EQ(status, Acad::eOk) << toUtf8(problem);
            EXPECT_EQ(readText(folder.path() / "t/real.txt"), "new");
            EXPECT_EQ(readText(folder.path() / "t/real.bak"), "old");
        } else {
            EXPECT_EQ(status, Acad::eFileAccessErr);
            EXPECT_EQ(problem.substr(0, kind.refusal.size()), kind.refusal);
            EXPECT_EQ(readText(folder.path() / "t/real.txt"), "old");
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "t/missing.txt"));
        }
        for (const auto& [link, leadsTo] : kind.links)
            EXPECT_EQ(std::filesystem::read_symlink(folder.path() / link), leadsTo) << link;
        for (const char* stray : {"notes.bak", "notes.txt.tmp", "t/real.txt.tmp"})
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / stray))) << stray;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry.path());
    }
}

// A replaced file keeps who may read and write it, whatever the umask (the user chose it for that
// file), and its group where the user may give it; a new file is made as the umask says.
TEST(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndGroup)
{
    constexpr mode_t kUmask = 027;
    struct Case {
        const char* name;
        // The file before the write; none for a new file.
        std::optional<mode_t> before;
        mode_t after;
    };
    const Case cases[] = {
        {"private", 0600, 0600},    {"for the group to read", 0640, 0640}, {"wider than the umask", 0664, 0664},
        {"executable", 0750, 0750}, {"new", std::nullopt, 0640},
    };
    // Root may give a file any group; anyone else only one of theirs, and then it keeps that.
    const gid_t otherGroup = ::geteuid() == 0 ? 4242 : ::getegid();
    const mode_t previousUmask = ::umask(kUmask);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path target = folder.path() / "plan.kdw";
        if (c.before) {
            std::ofstream(target) << "old";
            ASSERT_EQ(::chmod(target.c_str(), *c.before), 0);
            ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), otherGroup), 0);
        }
        std::wstring problem;
        ASSERT_EQ(writeFileAtomically(target, textContent("new"), problem, ".bak"), Acad::eOk) << toUtf8(problem);
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.after);
        if (c.before) {
            EXPECT_EQ(status.st_gid, otherGroup);
            ASSERT_EQ(::stat((folder.path() / "plan.bak").c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, *c.before);
        }
    }
    ::umask(previousUmask);
}

// Who writes over whose file: root in an administrator's batch run, or a user sharing a folder.
struct Writer {
    uid_t user;
    std::vector<gid_t> groups; // the first is the user's own
};

// Writes the file as the writer, in a child process that becomes them; what went wrong, or "".
std::string writeAs(const Writer& writer, const std::filesystem::path& target)
{
    const ChildRun run = inChildProcess([&] {
        if (::setgroups(writer.groups.size(), writer.groups.data()) != 0 ||
            ::setresgid(writer.groups[0], writer.groups[0], writer.groups[0]) != 0 ||
            ::setresuid(writer.user, writer.user, writer.user) != 0)
            return std::string("cannot become the writer");
        std::wstring problem;
        return writeFileAtomically(target, textContent("new"), problem) == Acad::eOk ? std::string() : toUtf8(problem);
    });
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 ? run.report : "the writer crashed";
}

// The new file keeps the old one's owner and group as far as the writer may give them; the rights
// of a group it could not keep go to no other group.
TEST(AtomicFileTest, AReplacedFileKeepsItsOwnerAndGroupAsFarAsTheWriterMayGiveThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "writing as other users needs root";
    constexpr uid_t kAlice = 4343, kBob = 4344;
    constexpr gid_t kAlicesGroup = 4343, kBobsGroup = 4344, kStaff = 4242;
    const Writer root{0, {0}};
    struct Case {
        const char* name;
        Writer writer;
        uid_t owner;
        gid_t group;
        mode_t mode;
        // The new file's owner, group and mode.
        uid_t ownerAfter;
        gid_t groupAfter;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"root over a private file", root, kAlice, kAlicesGroup, 0600, kAlice, kAlicesGroup, 0600},
        {"root over a group's file", root, kAlice, kStaff, 0660, kAlice, kStaff, 0660},
        {"the owner in the group", {kAlice, {kAlicesGroup, kStaff}}, kAlice, kStaff, 0640, kAlice, kStaff, 0640},
        {"the owner not in the group", {kAlice, {kAlicesGroup}}, kAlice, kStaff, 0640, kAlice, kAlicesGroup, 0600},
        {"the group no wider than the others", {kAlice, {kAlicesGroup}}, kAlice, kStaff, 0674, kAlice, kAlicesGroup,
         0644},
        {"a group member over another's file", {kBob, {kBobsGroup, kStaff}}, kAlice, kStaff, 0660, kBob, kStaff, 0660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
        const std::filesystem::path target = folder.path() / "plan.kdw";
        std::ofstream(target) << "old";
        ASSERT_EQ(::chown(target.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        ASSERT_EQ(writeAs(c.writer, target), "");
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(readText(target), "new");
        EXPECT_EQ(status.st_uid, c.ownerAfter);
        EXPECT_EQ(status.st_gid, c.groupAfter);
        EXPECT_EQ(status.st_mode & 07777, c.modeAfter);
    }
}

// A write past the process's file-size limit is short of room as on a full disk, once the signal
// that would end the process is ignored, as the host ignores it.
TEST(AtomicFileTest, AWritePastTheFileSizeLimitFailsAsOnAFullDisk)
{
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "notes.txt";
    std::wstring problem;
    ASSERT_EQ(writeFileAtomically(target, textContent("kept"), problem), Acad::eOk);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    Acad::ErrorStatus status = Acad::eOk;
    {
        const FileSizeLimit limit(1024);
        status = writeFileAtomically(target, textContent(std::string(4096, 'x')), problem);
    }
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(status, Acad::eOutOfDisk);
    EXPECT_NE(problem.find(L"File too large"), std::wstring::npos) << toUtf8(problem);
    EXPECT_EQ(readText(target), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "notes.txt.tmp"));
}

} // namespace
