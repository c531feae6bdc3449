#pragma once
// A host session over a private copy of the application folder with the system's modules in its
// "system" folder, as the loader finds them: the base of the modules' end-to-end tests.
//
//   class MyTest : public ModuleSessionTest {
//       void SetUp() override { install({KOBAR_DATA_MODULE}); }
//   };
//   TEST_F(MyTest, Example)
//   {
//       start({L"KOBAR_DataDB"});
//       ASSERT_TRUE(run(L"COMMAND\nanswer\n")) << session->error();
//   }
#include "TestAppFolder.h"

#include "host/HostSession.h"
#include "rx/Adesk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;

// One command as a module registers it.
struct RegisteredCommand {
    const wchar_t* global;
    const wchar_t* local;
    Adesk::Int32 flags;
};

class ModuleSessionTest : public ::testing::Test {
protected:
    // The application folder's root folder name (TestAppFolder).
    explicit ModuleSessionTest(const std::string& rootName = "Kobar") : folder(rootName) {}
    void TearDown() override { stop(); }

    // Copies built module files into the folder's "system" folder.
    void install(std::initializer_list<const char*> moduleFiles);
    HostSession& start(std::initializer_list<const wchar_t*> modules);
    bool run(const std::wstring& script) { return session->queueScriptText(script) && session->run(); }
    // Closes the drawings while the modules are there (they hold objects of the modules' classes).
    void stop();

    std::wstring text() const { return session != nullptr ? session->transcript() : transcript; }
    bool shows(const std::wstring& line) const { return text().find(line) != std::wstring::npos; }
    AcDbDatabase* drawing() const;
    std::wstring drawingFile(const char* name) const { return (folder.root() / name).wstring(); }
    // How often a line occurs in the command line.
    int count(const std::wstring& line) const;
    // The handles of the "<what> <handle> made." lines, in order.
    std::vector<std::wstring> madeHandles(const std::wstring& what) const;
    // The handle of the last such line; empty when there is none.
    std::wstring madeHandle(const std::wstring& what) const;
    // The command group holds exactly these commands, in this order, with their local names and flags.
    static void expectCommandGroup(const wchar_t* group, std::initializer_list<RegisteredCommand> table);

    TestAppFolder folder;
    std::unique_ptr<HostSession> session;
    std::wstring transcript;
};
