/*
 * Carries a module test through its session: module files are copied into the application folder,
 * a host session is started there and loads them, and stopping keeps the transcript before the
 * session is destroyed. The helpers that count lines and pick out handles search text(), so they
 * work during the session and after it. install has to come before start, which loads the modules
 * at once.
 */
#include "ModuleSessionTest.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandIterator.h"
#include "ed/AcEdCommandStack.h"
#include "mfc/CString.h"

#include <regex>

void ModuleSessionTest::install(std::initializer_list<const char*> moduleFiles)
{
    // copy_file throws when the target exists, so a module can be installed only once in a folder.
    for (const char* module : moduleFiles)
        std::filesystem::copy_file(module, folder.file("system") / std::filesystem::path(module).filename());
}

HostSession& ModuleSessionTest::start(std::initializer_list<const wchar_t*> modules)
{
    HostSession::Options options;
    options.appFolder = folder.root();
    options.profileFolder = folder.root() / "profile";
    options.echo = false;
    session = std::make_unique<HostSession>(options);
    // A module that fails to load is recorded as a failure, but the session is still returned and
    // the test goes on.
    for (const wchar_t* module : modules)
        EXPECT_TRUE(session->loadModule(module)) << CString(module);
    return *session;
}

void ModuleSessionTest::stop()
{
    // A test may stop the session itself; the call from TearDown then ends here and leaves the
    // kept transcript alone.
    if (session == nullptr)
        return;
    transcript = session->transcript();
    acDocManager->closeAll();
    session.reset();
}

AcDbDatabase* ModuleSessionTest::drawing() const { return acDocManager->curDocument()->database(); }

int ModuleSessionTest::count(const std::wstring& line) const
{
    const std::wstring lines = text();
    int found = 0;
    // The search goes on behind each match, so matches do not overlap: "aa" occurs twice in
    // "aaaa". The line must not be empty, or the search would stay where it is.
    for (size_t at = lines.find(line); at != std::wstring::npos; at = lines.find(line, at + line.size()))
        ++found;
    return found;
}

std::vector<std::wstring> ModuleSessionTest::madeHandles(const std::wstring& what) const
{
    const std::wstring lines = text();
    // The text becomes part of the pattern, so regex characters in it act as such. The group keeps
    // the handle alone.
    const std::wregex line(what + L" ([0-9A-F]+) made");
    std::vector<std::wstring> handles;
    for (auto it = std::wsregex_iterator(lines.begin(), lines.end(), line); it != std::wsregex_iterator(); ++it)
        handles.push_back((*it)[1].str());
    return handles;
}

std::wstring ModuleSessionTest::madeHandle(const std::wstring& what) const
{
    const std::vector<std::wstring> handles = madeHandles(what);
    return handles.empty() ? std::wstring() : handles.back();
}

void ModuleSessionTest::expectCommandGroup(const wchar_t* group, std::initializer_list<RegisteredCommand> table)
{
    std::vector<std::wstring> registered;
    AcEdCommandIterator* commands = acedRegCmds->iterator();
    for (; !commands->done(); commands->next())
        if (std::wstring(commands->commandGroup()) == group)
            registered.emplace_back(commands->command()->globalName());
    // The iterator belongs to the caller and is deleted before the assertion below, which may
    // leave the function.
    delete commands;
    // The loop below advances through the table in step with the registered names, so equal sizes
    // keep it from running past the end.
    ASSERT_EQ(registered.size(), table.size());
    auto expected = table.begin();
    for (const std::wstring& global : registered) {
        SCOPED_TRACE(CString(expected->global));
        EXPECT_EQ(global, expected->global);
        const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(expected->global);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->localName(), std::wstring(expected->local));
        EXPECT_EQ(command->commandFlags(), expected->flags);
        ++expected;
    }
}
