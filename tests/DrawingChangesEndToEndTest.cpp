// CLOSE asks to save a drawing exactly when it differs from the one on disk, however the drawing
// came: by OPEN, by the host line .open, or named as the session starts. What the modules do to a
// drawing at every command's end and as it comes (lists drawn again, the active drawing space
// checked, an old drawing converted) is no change of the user's, nor is a command that left the
// drawing as it was: its writes taken back, what it made dropped, an object written back the same.
// A question that a script leaves without an answer stops the script.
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
    modules.push_back(L"KOBAR_FormworkPM");
    return modules;
}

class DrawingChangesEndToEndTest : public HostFixture {
protected:
    // How often CLOSE asked to save the drawing while the script, which ends with a CLOSE without
    // an answer, ran, the drawing brought in that way first; -1 when the drawing did not come or
    // the script failed before its CLOSE.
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
        const bool ran = run(opening + script);
        const int asked = count(question) - before;
        if (asked == 0) {
            if (!ran)
                ADD_FAILURE() << nameOf(way) << ": " << toUtf8(error());
            return ran ? 0 : -1;
        }
        // The changes neither kept nor let go, the script stops, and the drawing stays open.
        EXPECT_FALSE(ran);
        EXPECT_NE(error().find(L"CLOSE ended without writing its file"), std::wstring::npos) << toUtf8(error());
        if (!run(L"CLOSE\nanswer no\n"))
            ADD_FAILURE() << toUtf8(error());
        return asked;
    }

    // The demo's drawing, with a bar list, its drawing space below the slab made active, and a
    // reference that the host cannot explode (a ring stretched along one axis), as every.kdw.
    fs::path everyKind()
    {
        std::string output;
        EXPECT_TRUE(runDemo(output)) << output;
        const fs::path every = path("every.kdw");
        start({}, {}, application());
        EXPECT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("out/demo.kdw")) +
                        L"\nCIRCLE\n-2000,0\n5\n-BLOCK\nRING\n-2000,0\npick -1995,0\n\nDelete\n-INSERT\nRING\n" +
                        L"-2000,0\n2\n1\n0\n" + fromUtf8(kMoreKobarKinds) + L"SAVEAS\n" + wide(every) + L"\n"))
            << toUtf8(error());
        return every;
    }

    // The drawing with a height point that follows its level mark, and a block of Kobar's
    // entities referenced last, stretched along one axis, which they refuse: the host cannot
    // explode it.
    fs::path withFollowersAndABlockOfKobarsEntities(const fs::path& every)
    {
        const fs::path followers = path("followers.kdw");
        start(kobarModules(), {}, application());
        withModules_ = false;
        EXPECT_TRUE(run(L".open " + wide(every) + L"\n")) << toUtf8(error());
        EXPECT_TRUE(run(L"_HPOINTINS\nhandle " + handleOfFirst(L"QZTRHkote") + L"\n6000,0\n" +
                        L"-BLOCK\nKOBAR\n0,0\ncrossing -5000,-5000 5000,5000\n\nRetain\n" +
                        L"-INSERT\nKOBAR\n30000,0\n2\n1\n0\nSAVEAS\n" + wide(followers) + L"\n"))
            << toUtf8(error());
        return followers;
    }

private:
    // A session of the Kobar modules with a new drawing, where drawings are opened by a script.
    bool withModules_ = false;
};

} // namespace

TEST_F(DrawingChangesEndToEndTest, CloseAsksOnlyWhenTheDrawingDiffersFromTheOneOnDisk)
{
    const fs::path every = everyKind();
    ASSERT_FALSE(HasFailure());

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
        {"a line drawn and taken back", L"LINE\n0,0\n0,10\n\nU\n", 0},
        {"a line drawn, taken back and drawn again", L"LINE\n0,0\n0,10\n\nU\nREDO\n", 1},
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

// A command that leaves the drawing as it was asks nothing, whatever it wrote on its way: a live
// edit's dialog cancelled (its writes and the highlight taken back by the U it queues), an object
// made and dropped again within the command, an object written back the same. A change kept still
// asks.
TEST_F(DrawingChangesEndToEndTest, ACommandThatLeftTheDrawingAsItWasAsksNothing)
{
    const fs::path every = everyKind();
    ASSERT_FALSE(HasFailure());
    const std::wstring position = handleOfFirst(L"QZTRPosHeraus");
    const std::wstring label = handleOfFirst(L"QZTRBezVerlegt");
    const std::wstring levelMark = handleOfFirst(L"QZTRHkote");
    const std::wstring dash = handleOfFirst(L"QZTRMarkStrich");
    ASSERT_FALSE(position.empty() || label.empty() || levelMark.empty() || dash.empty());

    const struct {
        const char* name;
        std::wstring commands;
        int questions;
    } cases[] = {
        {"CHANGEPOS cancelled", L"_CHANGEPOS\nhandle " + position + L"\ndialog 110\ncancel\n", 0},
        {"DESCREDIT changed live, then cancelled",
         L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 9\nset 217 9\ncancel\n", 0},
        {"LEADTEXT cancelled at its leader point", L"_LEADTEXT\ndialog 123\nok\n*CANCEL*\n", 0},
        {"BLOCKMARK cancelled at its second point", L"_BLOCKMARK\n400,-1500\n*CANCEL*\n", 0},
        {"EXPLODE of a reference the host refuses", L"EXPLODE\npick -2000,-5\n\n", 0},
        {"HNOTORIGIN of a mark at its origin", L"_HNOTORIGIN\nhandle " + levelMark + L"\n\n", 0},
        {"SCALE of a dash marker by 1", L"SCALE\nhandle " + dash + L"\n\n0,0\n1\n", 0},
        {"CHANGEPOS kept", L"_CHANGEPOS\nhandle " + position + L"\ndialog 110\nchoose 271 16\nok\n", 1},
        // The lists drawn again as the change comes and goes are no change of their own.
        {"CHANGEPOS kept, then taken back", L"_CHANGEPOS\nhandle " + position + L"\ndialog 110\nchoose 271 16\nok\nU\n",
         0},
        // Last: it saves over the drawing the rows before open. The first U takes back the QSAVE.
        {"CHANGEPOS saved, then taken back",
         L"_CHANGEPOS\nhandle " + position + L"\ndialog 110\nchoose 271 16\nok\nQSAVE\nU\nU\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(questionsAfter(Coming::kOpenLine, every, c.commands + L"CLOSE\n"), c.questions)
            << toUtf8(transcript());
    }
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

// What the modules' reactors write while U or REDO walks a command (a level mark's height points
// following it, a palette change's dependants, the clones of a refused EXPLODE going) belongs to
// the walk: U back to the drawing as it was opened asks nothing, and the change kept, or brought
// back by REDO, asks.
TEST_F(DrawingChangesEndToEndTest, UBackToTheDrawingAsItWasAsksNothingWhatReactorsWroteOnTheWay)
{
    const fs::path every = everyKind();
    ASSERT_FALSE(HasFailure());
    const fs::path drawing = withFollowersAndABlockOfKobarsEntities(every);
    const std::wstring levelMark = handleOfFirst(L"QZTRHkote");
    ASSERT_FALSE(HasFailure() || levelMark.empty());
    const std::wstring markPicked = L".select handle " + levelMark + L"\n";

    const struct {
        const char* name;
        std::wstring action;
        int questionsKept;
    } cases[] = {
        {"a level mark moved", L"MOVE\nhandle " + levelMark + L"\n\n0,0\n10,0\n", 1},
        {"a level mark's base height set in the palette", markPicked + L".property Basishöhe=5\n", 1},
        {"a level mark's scale set in the palette", markPicked + L".property Maßstab=1:20\n", 1},
        {"a level mark's text height set in the palette", markPicked + L".property Texthöhe=3.5\n", 1},
        {"EXPLODE of a block of Kobar's entities the host refuses", L"EXPLODE\nlast\n\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(questionsAfter(Coming::kOpenLine, drawing, c.action + L"CLOSE\n"), c.questionsKept)
            << toUtf8(transcript());
        EXPECT_EQ(questionsAfter(Coming::kOpenLine, drawing, c.action + L"U\nCLOSE\n"), 0) << toUtf8(transcript());
        EXPECT_EQ(questionsAfter(Coming::kOpenLine, drawing, c.action + L"U\nREDO\nCLOSE\n"), c.questionsKept)
            << toUtf8(transcript());
    }
}
