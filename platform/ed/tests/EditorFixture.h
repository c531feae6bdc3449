#pragma once
#include "ed/AcEdCommandStack.h"
#include "ed/AcEditor.h"
#include "ed/CommandRunner.h"
#include "ed/InputQueue.h"
#include "ed/Prompter.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// An editor with nothing running, an empty command line and the given answers queued.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override
    {
        acedRegCmds->removeGroup(kTestGroup);
        resetEditor();
    }
    static void resetEditor()
    {
        CommandRunner::instance().reset();
        InputQueue::instance().clear();
        Transcript::instance().clear();
        SystemVariables::instance().reset();
        Prompter::instance().clearStops();
        SelectionSets::instance().reset();
    }
    static void answers(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            InputQueue::instance().add(line, L"test");
    }
    static std::wstring transcript() { return Transcript::instance().text(); }
    static std::wstring commandNames() { return SystemVariables::instance().stringValue(L"CMDNAMES"); }

    static constexpr const wchar_t* kTestGroup = L"KOBAR_TEST";
};

// Remembers every editor event as "event NAME".
class RecordingEditorReactor : public AcEditorReactor {
public:
    RecordingEditorReactor() { acedEditor->addReactor(this); }
    ~RecordingEditorReactor() override { acedEditor->removeReactor(this); }
    void commandWillStart(const ACHAR* name) override { events.push_back(std::wstring(L"willStart ") + name); }
    void commandEnded(const ACHAR* name) override { events.push_back(std::wstring(L"ended ") + name); }
    void commandCancelled(const ACHAR* name) override { events.push_back(std::wstring(L"cancelled ") + name); }
    void commandFailed(const ACHAR* name) override { events.push_back(std::wstring(L"failed ") + name); }
    void unknownCommand(const ACHAR* name) override { events.push_back(std::wstring(L"unknown ") + name); }

    std::vector<std::wstring> events;
};
