// CLOSE asks to save a drawing exactly when it differs from the one on disk, however the drawing
// came: by OPEN, by the host line .open, or named as the session starts. What the modules do to a
// drawing at every command's end and as it comes (lists drawn again, the active drawing space
// checked, an old drawing converted) is no change of the user's.
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "win/Utf8.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

enum class Coming { kOpenCommand, kOpenLine, kAtStart };

constexpr Coming kEveryWay[] = {Coming::kOpenCommand, Coming::kOpenLine, Coming::kAtStart};

const char* nameOf(Coming way)
{
    switch (way) {
    case Coming::kOpenCommand:
        return "OPEN";
    case Coming::kOpenLine:
        return ".open";
    case Coming::kAtStart:
        return "named at the start";
    }
    return "";
}

// The modules a user works with, the drawing check and the position manager among them.
std::vector<std::wstring> kobarModules()
{
    std::vector<std::wstring> modules;
    std::istringstream lines(kKobarModules);
    for (std::string line; std::getline(lines, line);)
        modules.push_back(fromUtf8(line.substr(line.find(' ') + 1)));
    modules.push_back(L"KOBAR_InfoUI");
    return modules;
}

class DrawingChangesEndToEndTest : public HostFixture {
protected:
    // How often CLOSE asked to save the drawing while the script ran, the drawing brought in that
    // way first; -1 when the drawing did not come or the script failed.
    int questionsAfter(Coming way, const fs::path& drawing, const std::wstring& script)
    {
        const std::wstring question = L"\"Save changes to " + drawing.filename().wstring() + L"?\"";
        std::wstring opening;
        if (way == Coming::kAtStart) {
            start(kobarModules(), drawing, application());
            withModules_ = false;
        } else {
            if (!withModules_)
                start(kobarModules(), {}, application());
            withModules_ = true;
            opening = (way == Coming::kOpenCommand ? L"OPEN\n" : L".open ") + wide(drawing) + L"\n";
        }
        const int before = count(question);
        if (!run(opening + script)) {
            ADD_FAILURE() << nameOf(way) << ": " << toUtf8(error());
            return -1;
        }
        const int asked = count(question) - before;
        // A question without an answer keeps the drawing open.
        if (asked > 0 && !run(L"CLOSE\nanswer no\n"))
            ADD_FAILURE() << toUtf8(error());
        return asked;
    }

private:
    // A session of the Kobar modules with a new drawing, where drawings are opened by a script.
    bool withModules_ = false;
};

} // namespace

TEST_F(DrawingChangesEndToEndTest, CloseAsksOnlyWhenTheDrawingDiffersFromTheOneOnDisk)
{
    // The demo's drawing, with a bar list, and its drawing space below the slab made active.
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const fs::path every = path("every.kdw");
    start({}, {}, application());
    ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("out/demo.kdw")) + L"\n" +
                    fromUtf8(kMoreKobarKinds) + L"SAVEAS\n" + wide(every) + L"\n"))
        << toUtf8(error());

    const struct {
        const char* name;
        const wchar_t* commands;
        int questions;
    } cases[] = {
        {"nothing", L"", 0},
        {"ZOOM Extents", L"ZOOM\nE\n", 0},
        {"REGEN", L"REGEN\n", 0},
        {"REGENALL", L"REGENALL\n", 0},
        {"LAYOUT Set of the model", L"LAYOUT\nSet\nModel\n", 0},
        {"U with nothing to take back", L"U\n", 0},
        {"the bar list's dialog cancelled", L"_STEELBARLIST\ndialog 110\ncancel\n", 0},
        {"the drawing check cancelled", L"_DWGCHECK\ndialog 110\ncancel\n", 0},
        {"SCALING cancelled", L"_SCALING\ndialog 111\ncancel\n", 0},
        {"the position manager cancelled", L"_POSMANAGER\ndialog 113\ncancel\n", 0},
        {"the BVBS export", L"_ABSBENDINGLIST\ndialog 114\nok\n", 0},
        {"the bending schedule's PDF", L"_BENDINGEXPORT\ndialog 111\nok\n", 0},
        {"the mesh list's PDF", L"_MESHEXPORT\ndialog 111\nok\n", 0},
        {"COPYCLIP", L"COPYCLIP\ncrossing -20,-20 210,130\n\n", 0},
        {"ZOOM after QSAVE", L"QSAVE\nZOOM\nE\n", 0},
        {"a line drawn", L"LINE\n0,0\n0,10\n\n", 1},
        {"a line drawn and taken back", L"LINE\n0,0\n0,10\n\nU\n", 1},
    };
    for (const Coming way : kEveryWay)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(way)) + ", " + c.name);
            EXPECT_EQ(questionsAfter(way, every, c.commands + std::wstring(L"CLOSE\n")), c.questions)
                << toUtf8(transcript());
        }

    // A new drawing that nothing changed closes at once too.
    start(kobarModules(), {}, application());
    ASSERT_TRUE(run(L".new\nZOOM\nE\nREGEN\nCLOSE\n")) << toUtf8(error());
    EXPECT_EQ(count(L"Save changes to"), 0) << toUtf8(transcript());
}

// An old drawing's settings are converted as it comes, whichever way it comes: no question.
TEST_F(DrawingChangesEndToEndTest, AnOldDrawingConvertedAsItComesIsNoChange)
{
    std::string problem;
    ASSERT_TRUE(prepareApplication(problem)) << problem;
    const fs::path old = path("old.kdw");
    start({}, {}, application());
    {
        // The height-mark defaults as old drawings kept them.
        AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectPointer<AcDbDictionary> named(drawing->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbDictionary> defaults;
        defaults.create();
        AcDbObjectId id;
        ASSERT_EQ(named->setAt(L"QZTR_Hkote", defaults.object(), id), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        resbuf* items = acutBuildList(1, L"no layer", 1, L"no style", 70, 5, 70, 6, 40, 4.25, 0);
        record->setFromRbChain(*items);
        acutRelRb(items);
        ASSERT_EQ(defaults->setAt(L"QZTR_Hkote", record.object(), id), Acad::eOk);
    }
    ASSERT_TRUE(run(L".save " + wide(old) + L"\n")) << toUtf8(error());

    for (const Coming way : kEveryWay) {
        SCOPED_TRACE(nameOf(way));
        EXPECT_EQ(questionsAfter(way, old, L"CLOSE\n"), 0) << toUtf8(transcript());
    }
}
