#include "ModuleHelpers.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "ed/CommandRunner.h"
#include "ed/PlatformClasses.h"
#include "ed/SystemVariables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void runCommand(const wchar_t* names)
{
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(names));
}

TEST(ModuleHelpers, PastingCopiesAsIfExploded)
{
    struct Case {
        const wchar_t* command;
        AcDb::DeepCloneType given;
        AcDb::DeepCloneType expected;
    };
    for (const Case& c : {Case{L"PASTECLIP", AcDb::kDcCopy, AcDb::kDcExplode},
                          Case{L"PASTEORIG", AcDb::kDcCopy, AcDb::kDcExplode},
                          Case{L"PASTEBLOCK", AcDb::kDcCopy, AcDb::kDcCopy},
                          Case{L"COPY", AcDb::kDcCopy, AcDb::kDcCopy},
                          Case{L"PASTECLIP", AcDb::kDcInsert, AcDb::kDcInsert}}) {
        runCommand(c.command);
        AcDb::DeepCloneType context = c.given;
        adjustDeepCloneContext(context);
        EXPECT_EQ(context, c.expected) << c.command;
    }
    runCommand(L"");
}

TEST(ModuleHelpers, SelectModeTellsWhichOfThreeAreSelected)
{
    registerPlatformClasses();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbObjectId ids[3];
    for (AcDbObjectId& id : ids) {
        auto* line = new AcDbLine();
        ASSERT_EQ(db->addAcDbObject(id, line), Acad::eOk);
        line->close();
    }
    struct Case {
        std::initializer_list<int> selected;
        int mode;
    };
    // The selection is that of the running command.
    CommandRunner& runner = CommandRunner::instance();
    for (const Case& c : {Case{{}, 3}, Case{{0}, 4}, Case{{1}, 5}, Case{{0, 1}, 6}, Case{{2}, 7}, Case{{1, 2}, 9},
                          Case{{0, 1, 2}, 10}}) {
        int mode = 0;
        runner.addHostCommand(L"SELECTMODE", 0, [&] {
            AcDbObjectIdArray selection;
            for (int index : c.selected)
                selection.append(ids[index]);
            runner.setCurrentSelection(selection);
            mode = calculateSelectMode(ids[0], ids[1], ids[2]);
        });
        ASSERT_TRUE(runner.runTyped(L"SELECTMODE"));
        runner.removeHostCommand(L"SELECTMODE");
        EXPECT_EQ(mode, c.mode);
    }
}

TEST(ModuleHelpers, SortsTextsByCodePoint)
{
    const AcArray<CString> texts = {L"B", L"a", L"A", L"b", L"AB", L"A"};
    const AcArray<CString> sorted = sortStrings(texts);
    const AcArray<CString> expected = {L"A", L"A", L"AB", L"B", L"a", L"b"};
    ASSERT_EQ(sorted.length(), expected.length());
    for (int i = 0; i < sorted.length(); ++i)
        EXPECT_EQ(sorted[i].str(), expected[i].str()) << i;
    EXPECT_EQ(texts[0].str(), L"B");
    EXPECT_TRUE(sortStrings({}).isEmpty());
}

} // namespace
