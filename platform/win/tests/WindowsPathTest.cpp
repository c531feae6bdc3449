/*
 * Checks that paths in Windows spelling reach the right files on a case-sensitive Linux disk,
 * through path conversion, file search, the file calls and environment expansion. The path tests
 * share a fixture that makes a fresh temp folder the drive root, with drive C: as its subfolder c.
 * The root is state of the whole process, so the fixture sets it before each test and puts the
 * former one back afterwards.
 */
#include "TempFolder.h"
#include "win/Environment.h"
#include "win/FileApi.h"
#include "win/FindFile.h"
#include "win/ModuleFileName.h"
#include "win/WindowsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class WindowsPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the root is replaced; read later, it would be this test's own folder, which
        // is soon removed.
        previousRoot = driveRoot();
        setDriveRoot(folder.path());
        fs::create_directories(folder.path() / "c" / "Kobar" / "System");
        fs::create_directories(folder.path() / "c" / "Kobar" / "Databases");
        // Each file holds its own name as text, so a test can tell from the content which file a
        // copy came from.
        for (const char* name : {"KOBAR_DataDB.dbx", "kobar_objectsdb.DBX", "Kobar.exe", "readme"})
            std::ofstream(folder.path() / "c" / "Kobar" / "System" / name) << name;
        std::ofstream(folder.path() / "c" / "Kobar" / "Databases" / "AppLData.db3") << "db";
    }
    void TearDown() override { setDriveRoot(previousRoot); }

    fs::path c(const fs::path& relative) const { return folder.path() / "c" / relative; }

    TempFolder folder;
    fs::path previousRoot;
};

TEST_F(WindowsPathTest, ExistingComponentsResolveWithoutCase)
{
    // An existing component takes its spelling on disk, repeated and trailing separators vanish,
    // and .. is kept rather than folded away. Drive D: has no folder here and still maps to d.
    struct Case {
        const wchar_t* windows;
        fs::path expected;
    } cases[] = {
        {L"C:\\kobar\\DATABASES\\appldata.DB3", c("Kobar/Databases/AppLData.db3")},
        {L"c:/KOBAR/system", c("Kobar/System")},
        {L"C:\\Kobar\\\\System\\", c("Kobar/System")},
        // What does not exist keeps the spelling given, from the first missing component on.
        {L"C:\\KOBAR\\Plots\\Databases\\New.pdf", c("Kobar/Plots/Databases/New.pdf")},
        {L"C:", folder.path() / "c"},
        {L"D:\\Temp", folder.path() / "d" / "Temp"},
        {L"C:\\Kobar\\System\\..\\databases", c("Kobar/System/../Databases")},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.expected, toLinuxPath(test.windows)) << toLinuxPath(test.windows);

    // A backslash takes the place of the leading slash, which gives a path with no drive letter
    // and mixed separators. It counts from the Linux root, not from drive C:.
    const std::wstring rooted = L"\\" + pathText(c("KOBAR/system/kobar_datadb.DBX")).substr(1);
    EXPECT_EQ(c("Kobar/System/KOBAR_DataDB.dbx"), toLinuxPath(rooted));
}

TEST_F(WindowsPathTest, LinuxPathsGoBackToWindowsSpelling)
{
    EXPECT_EQ(L"C:\\Kobar\\System\\Kobar.exe", toWindowsPath(c("Kobar/System/Kobar.exe")));
    // The drive's own folder needs the closing backslash, while a path outside the drive root gets
    // no letter and only swaps its separators.
    EXPECT_EQ(L"C:\\", toWindowsPath(folder.path() / "c"));
    EXPECT_EQ(L"\\opt\\kobar\\a b.txt", toWindowsPath("/opt/kobar/a b.txt"));
    EXPECT_EQ(c("Kobar/System/Kobar.exe"), toLinuxPath(toWindowsPath(c("Kobar/System/Kobar.exe"))));

    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    EXPECT_GT(length, 0u);
    EXPECT_EQ(fs::read_symlink("/proc/self/exe"), toLinuxPath(std::wstring(program, length)));
    wchar_t small[4];
    // A buffer too small gets what fits, here 3 characters and the terminator, and the call
    // returns the buffer size, not the length needed.
    EXPECT_EQ(4u, GetModuleFileNameW(nullptr, small, 4));
    EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
    EXPECT_EQ(3u, std::wcslen(small));
    // The cast picks the overload of current_path without arguments, as the bare name is
    // ambiguous. Its address lies in the C++ library, so the handle found must be that library's.
    const auto currentPath = static_cast<fs::path (*)()>(&fs::current_path);
    const HMODULE library = moduleHandleContaining(reinterpret_cast<const void*>(currentPath));
    ASSERT_NE(nullptr, library);
    EXPECT_NE(std::string::npos, moduleFile(library).filename().string().find("libstdc++"));
    EXPECT_EQ(0u, GetModuleFileNameW(reinterpret_cast<HMODULE>(0x10), program, MAX_PATH));
    EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
}

TEST_F(WindowsPathTest, FindFilesByPatternInNameOrder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(L"C:\\KOBAR\\SYSTEM\\*.dbx", &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    // FindFirstFileW has already delivered the first match, so the body must run before
    // FindNextFileW overwrites data.
    do
        names.emplace_back(data.cFileName);
    while (FindNextFileW(find, &data));
    EXPECT_EQ(ERROR_NO_MORE_FILES, GetLastError());
    EXPECT_TRUE(FindClose(find));
    EXPECT_FALSE(FindClose(find));
    EXPECT_EQ((std::vector<std::wstring>{L"KOBAR_DataDB.dbx", L"kobar_objectsdb.DBX"}), names);

    find = FindFirstFileW(L"C:\\Kobar\\System\\*.*", &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    names.clear();
    do
        names.emplace_back(data.cFileName);
    while (FindNextFileW(find, &data));
    FindClose(find);
    // The order ignores case: Kobar.exe comes before KOBAR_DataDB.dbx because a dot sorts before
    // an underscore, whereas by plain character codes the capital O would put KOBAR_DataDB.dbx
    // first. *.* also finds readme, which has no dot.
    EXPECT_EQ((std::vector<std::wstring>{L".", L"..", L"Kobar.exe", L"KOBAR_DataDB.dbx", L"kobar_objectsdb.DBX",
                                         L"readme"}),
              names);

    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileW(L"C:\\Kobar\\System\\*.arx", &data));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileW(L"C:\\Nowhere\\*", &data));
    EXPECT_EQ(ERROR_PATH_NOT_FOUND, GetLastError());

    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
        bool matches;
    } cases[] = {
        {L"a.dbx", L"*.DBX", true},   {L"a.dbxx", L"*.dbx", false}, {L"Plan_01.pdf", L"plan_??.pdf", true},
        {L"Plan_1.pdf", L"plan_??.pdf", false}, {L"abcabd", L"*ab?", true}, {L"", L"*", true},
        {L"x", L"", false},           {L"Ölplan", L"öl*", true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.matches, matchesFilePattern(test.name, test.pattern)) << test.name << " " << test.pattern;
}

TEST_F(WindowsPathTest, CopyMoveDeleteAndCreate)
{
    EXPECT_TRUE(CopyFileW(L"C:\\kobar\\system\\README", L"C:\\Kobar\\copy.txt", TRUE));
    EXPECT_FALSE(CopyFileW(L"C:\\kobar\\system\\kobar.EXE", L"C:\\Kobar\\COPY.TXT", TRUE));
    EXPECT_EQ(ERROR_FILE_EXISTS, GetLastError());
    // COPY.TXT names the existing copy.txt. Reading copy.txt by its Linux spelling below shows
    // that this very file was overwritten and no second one made beside it.
    EXPECT_TRUE(CopyFileW(L"C:\\kobar\\system\\kobar.EXE", L"C:\\Kobar\\COPY.TXT", FALSE));
    std::ifstream copied(c("Kobar/copy.txt"));
    std::string content;
    copied >> content;
    EXPECT_EQ("Kobar.exe", content);
    EXPECT_FALSE(CopyFileW(L"C:\\Kobar\\missing", L"C:\\Kobar\\x", FALSE));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());

    EXPECT_FALSE(MoveFileW(L"C:\\Kobar\\copy.txt", L"C:\\Kobar\\System\\readme"));
    EXPECT_EQ(ERROR_ALREADY_EXISTS, GetLastError());
    EXPECT_TRUE(MoveFileW(L"C:\\Kobar\\copy.txt", L"C:\\Kobar\\moved.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"C:\\Kobar\\copy.txt"));
    EXPECT_EQ(FILE_ATTRIBUTE_ARCHIVE, GetFileAttributesW(L"C:\\KOBAR\\MOVED.TXT"));
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesW(L"c:\\kobar"));

    EXPECT_TRUE(DeleteFileW(L"C:\\Kobar\\Moved.txt"));
    EXPECT_FALSE(DeleteFileW(L"C:\\Kobar\\Moved.txt"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
    EXPECT_FALSE(DeleteFileW(L"C:\\Kobar\\System"));

    EXPECT_TRUE(CreateDirectoryW(L"C:\\Kobar\\Plan_Plotdateien", nullptr));
    EXPECT_FALSE(CreateDirectoryW(L"C:\\KOBAR\\plan_plotdateien", nullptr));
    EXPECT_EQ(ERROR_ALREADY_EXISTS, GetLastError());
    EXPECT_FALSE(CreateDirectoryW(L"C:\\Kobar\\a\\b", nullptr));
    EXPECT_EQ(ERROR_PATH_NOT_FOUND, GetLastError());
    EXPECT_TRUE(PathFileExistsW(L"C:\\kobar\\plan_plotdateien"));

    // The current directory takes Windows paths and is reported in them.
    const fs::path before = fs::current_path();
    ASSERT_EQ(0, _wchdir(L"C:\\KOBAR\\SYSTEM"));
    wchar_t current[MAX_PATH];
    // On success the length excludes the terminator, here 15; with a buffer too small the size
    // needed includes it, hence 16 below.
    EXPECT_EQ(std::wstring(L"C:\\Kobar\\System").size(), GetCurrentDirectoryW(MAX_PATH, current));
    EXPECT_EQ(std::wstring(L"C:\\Kobar\\System"), current);
    EXPECT_EQ(16u, GetCurrentDirectoryW(3, current));
    EXPECT_EQ(FILE_ATTRIBUTE_ARCHIVE, GetFileAttributesW(L"README"));
    // The current directory belongs to the whole process, and this one is removed with the test's
    // folder.
    fs::current_path(before);
}

TEST(Environment, ExpandsSetVariablesAndKeepsTheRest)
{
    ::setenv("KOBAR_PROFILE_TEST", "C:\\Users\\Jörg", 1);
    ::unsetenv("KOBAR_NOT_SET");
    // The expanded text has 52 characters, so both calls return 53 with the terminator. The unset
    // name keeps its percent signs, and the sign after it opens the next name. A buffer too small
    // keeps its old content.
    wchar_t buffer[64];
    const wchar_t* source = L"%KOBAR_PROFILE_TEST%\\Plot %KOBAR_NOT_SET%%KOBAR_PROFILE_TEST% 100%";
    const std::wstring expected = L"C:\\Users\\Jörg\\Plot %KOBAR_NOT_SET%C:\\Users\\Jörg 100%";
    EXPECT_EQ(expected.size() + 1, ExpandEnvironmentStringsW(source, buffer, 64));
    EXPECT_EQ(expected, buffer);
    wchar_t small[4] = L"abc";
    EXPECT_EQ(expected.size() + 1, ExpandEnvironmentStringsW(source, small, 4));
    EXPECT_EQ(std::wstring(L"abc"), small);
}

} // namespace
