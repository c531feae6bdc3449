/*
 * Checks how command lines are split and how programs are started, waited for and reported on. The
 * process test goes through the Windows-style calls first, from creation through waiting and exit
 * code to closing both handles, and then through runProgram, which does all this in one call.
 */
#include "TempFolder.h"
#include "win/Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(CommandLine, SplitsByTheWindowsRules)
{
    struct Case {
        const wchar_t* line;
        std::vector<std::wstring> arguments;
    } cases[] = {
        {L"a b\tc", {L"a", L"b", L"c"}},
        {L"  \"C:\\Program Files\\x.exe\"  -p \"\"", {L"C:\\Program Files\\x.exe", L"-p", L""}},
        {L"a\\\\b \\\"q\\\" \"x\\\\\" y", {L"a\\\\b", L"\"q\"", L"x\\", L"y"}},
        {L"\"a \"\"b\"\" c\"", {L"a \"b\" c"}},
        {L"end\\", {L"end\\"}},
        {L"", {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.arguments, splitCommandLine(test.line)) << test.line;
}

TEST(Process, StartsWithoutAShellAndReportsTheExitCode)
{
    TempFolder folder;
    // Arguments reach the program as they are: a shell would have split "a b" and run the touch.
    const std::string marker = (folder.path() / "touched").string();
    // CreateProcessW takes a writable command line, hence an array and not a literal.
    wchar_t commandLine[512];
    std::swprintf(commandLine, 512, L"test \"a b\" = \"a b\" -a \"; touch %s\"", marker.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(L"/usr/bin/test", commandLine, nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr,
                               nullptr, &startup, &process));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, INFINITE));
    DWORD exitCode = 99;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &exitCode));
    // Zero means that "a b" arrived as one argument on both sides and the last argument as one
    // non-empty string.
    EXPECT_EQ(0u, exitCode);
    EXPECT_TRUE(CloseHandle(process.hThread));
    EXPECT_TRUE(CloseHandle(process.hProcess));
    EXPECT_FALSE(CloseHandle(process.hProcess));
    EXPECT_FALSE(std::filesystem::exists(marker));

    wchar_t differ[] = L"test \"a b\" = a";
    // Without an application name the program is found from the first word of the command line.
    ASSERT_TRUE(CreateProcessW(nullptr, differ, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(1u, exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    EXPECT_FALSE(CreateProcessW(L"/no/such/program.exe", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                &startup, &process));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());

    std::string error;
    EXPECT_EQ(3, runProgram("/bin/sh", {"sh", "-c", "exit 3"}, folder.path(), error));
    // A program that cannot be started gives -1 and an error text naming it.
    EXPECT_EQ(-1, runProgram("/no/such/program", {}, {}, error));
    EXPECT_NE(std::string::npos, error.find("/no/such/program"));
}

} // namespace
