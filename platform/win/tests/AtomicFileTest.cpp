#include "TempFolder.h"
#include "win/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <new>
#include <string>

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

    ASSERT_EQ(writeFileAtomically(target, textContent("first"), problem, backup), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(backup)); // nothing to keep yet
    ASSERT_EQ(writeFileAtomically(target, textContent("second"), problem), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(backup));
    ASSERT_EQ(writeFileAtomically(target, textContent("third"), problem, backup), Acad::eOk);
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
    EXPECT_NE(writeFileAtomically(target, givesUp, problem, backup), Acad::eOk);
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

} // namespace
