/*
 * Runs scripts of typed commands through whole host sessions and checks what they leave behind:
 * transcript lines, error text, system variables, saved files and entity counts. A test calls
 * start(), naming the test module when it needs that module's commands, then run() with
 * newline-separated input in which an empty line is an empty answer. When a script stops early,
 * run() returns false and error() tells why. Successive run() calls share one session, so the
 * drawing and its undo history carry over until the next start(). entityCount() and readFile()
 * inspect results apart from the transcript, while DragRecorder listens to drags as they happen.
 */
#include "HostFixture.h"
#include "SystemVariableValues.h"

#include "ed/AcEdInputPointManager.h"
#include "ed/TransientGraphics.h"
#include "ed/acedSelection.h"
#include "ed/acedSysVar.h"
#include "mfc/CTime.h"
#include "win/HostClock.h"
#include "win/Utf8.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const wchar_t* kModule = L"KOBAR_HostTest";

enum class Space { kModel, kPaper };

// The entities of the working drawing's model space, or of its layouts' paper spaces (acedSSGet
// "X" with a filter, over the whole drawing whichever space is current).
int entityCount(Space space = Space::kModel)
{
    // Group code 67 is 1 for paper space and 0 for model space; the last 0 ends the argument list.
    // The caller owns the list, so it is released before the status is looked at, whichever way
    // the search went.
    resbuf* spaceFilter = acutBuildList(67, space == Space::kPaper ? 1 : 0, 0);
    ads_name all;
    const int status = acedSSGet(L"X", nullptr, nullptr, spaceFilter, all);
    acutRelRb(spaceFilter);
    // acedSSGet also reports a search that matches nothing as something other than RTNORM, so an
    // empty space counts as 0. No selection set exists then, and there is none to free.
    if (status != RTNORM)
        return 0;
    Adesk::Int32 n = 0;
    acedSSLength(all, &n);
    acedSSFree(all);
    return n;
}

std::string readFile(const std::filesystem::path& file)
{
    // Binary mode keeps line ends untranslated, so comparing two results compares the bytes of the
    // files. A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the drags of the current document began and ended with.
class DragRecorder : public AcEdInputContextReactor {
public:
    // Registers with the manager of the document current at this moment, so a recorder is built
    // after start() and hears the drags of that document.
    DragRecorder() { currentInputPointManager()->addInputContextReactor(this); }
    ~DragRecorder() override
    {
        // The manager is asked for again instead of being kept, and may be null by now; there is
        // nothing to unregister from then.
        if (AcEdInputPointManager* manager = currentInputPointManager())
            manager->removeInputContextReactor(this);
    }
    void beginDragSequence(const ACHAR* prompt) override { events.push_back(L"begin " + std::wstring(prompt)); }
    void endDragSequence(Acad::PromptStatus status, const AcGePoint3d& pickPoint, const AcGePoint3d&) override
    {
        // Coordinates are cut to whole numbers to give short, exact text: status 5100 at (4.0,
        // 5.0) becomes "end 5100 4,5". The second point passed in is left out.
        events.push_back(L"end " + std::to_wstring(static_cast<int>(status)) + L" " +
                         std::to_wstring(static_cast<int>(pickPoint.x)) + L"," +
                         std::to_wstring(static_cast<int>(pickPoint.y)));
    }
    std::vector<std::wstring> events;
};

} // namespace

class EditorEndToEndTest : public HostFixture {};

TEST_F(EditorEndToEndTest, AModuleLoadsByNameAndHearsEachDrawing)
{
    // The name is given in lower case, while the transcript must show KOBAR_HostTest.arx: the
    // module is found whatever the case, and reported under the file's own spelling.
    start({L"kobar_hosttest"});
    ASSERT_TRUE(run(L".new\n")) << toUtf8(error());
    EXPECT_NE(transcript().find(L"\\system\\KOBAR_HostTest.arx"), std::wstring::npos) << toUtf8(transcript());
    // Drawing1 comes with the session and Drawing2 from .new; a count of exactly 1 also rules out
    // a module told twice of the same drawing.
    EXPECT_EQ(count(L"HostTest loads Drawing1.kdw"), 1);
    EXPECT_EQ(count(L"HostTest loads Drawing2.kdw"), 1);
}

TEST_F(EditorEndToEndTest, CommandNamesNestInsideTransparentCommands)
{
    start({kModule});
    // The empty line after the second 'TNAMES ends ZOOM, 10,0 then goes to LINE again, and the
    // next empty line ends LINE. The last TNAMES therefore runs with nothing around it.
    ASSERT_TRUE(run(L"LINE\n0,0\n'TNAMES\n'ZOOM\n'TNAMES\n\n10,0\n\nTNAMES\n")) << toUtf8(error());
    EXPECT_EQ(count(L"CMDNAMES=LINE'TESTNAMES CMDACTIVE=3"), 1);
    // CMDACTIVE holds bits, not a depth: 1 for an ordinary command plus 2 for a transparent one.
    // Three nested names still give 3.
    EXPECT_EQ(count(L"CMDNAMES=LINE'ZOOM'TESTNAMES CMDACTIVE=3"), 1);
    EXPECT_EQ(count(L"CMDNAMES=TESTNAMES CMDACTIVE=1"), 1);
    EXPECT_EQ(count(L"[ended LINE]"), 1);
}

TEST_F(EditorEndToEndTest, PicksSetErrnoForAMissAndForAnEmptyAnswer)
{
    start({kModule});
    // The line runs along y = 0 from x = 0 to 10, so 50,50 misses it and 5,0.5 is near enough to
    // hit. The remaining answers are a handle that names no entity, a word that is no answer, and
    // an empty line.
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nTPICK\npick 50,50\npick 5,0.5\nhandle FFFF\nwhatever\n\n")) << toUtf8(error());
    const std::wstring log = transcript();
    const size_t miss = log.find(L"status=-5001 ERRNO=7");
    const size_t hit = log.find(L"status=5100 ERRNO=0 picked");
    // The search starts at the hit because the failed handle logs the same text as the first miss;
    // from the beginning it would find that one again.
    const size_t byHandle = log.find(L"status=-5001 ERRNO=7", hit);
    const size_t invalid = log.find(L"*Invalid selection*", byHandle);
    const size_t empty = log.find(L"status=-5001 ERRNO=52", invalid);
    // npos is the largest size_t, so an earlier entry that is absent already fails its "less
    // than". Only the last one needs a check of its own.
    EXPECT_TRUE(miss < hit && hit < byHandle && byHandle < invalid && invalid < empty && empty != std::wstring::npos)
        << toUtf8(log);
    // A keyword is neither a pick nor a miss: it returns RTKWORD (-5005) and leaves ERRNO at 0.
    ASSERT_TRUE(run(L"TPICK\nDone\n")) << toUtf8(error());
    EXPECT_EQ(count(L"status=-5005 ERRNO=0"), 1);
}

TEST_F(EditorEndToEndTest, AJigTakesScriptedKeywordsAndPoints)
{
    start({kModule});
    // The recorder of transient graphics is shared by the whole process, so it is cleared here to
    // keep the drawings of other tests out of the counts below.
    TransientGraphics::instance().reset();
    // One TJIG takes all these answers: a keyword does not end the drag. Left gives -21, the
    // abbreviation r gives -22, and the empty line gives -1 and ends it without a point, hence no
    // drag=0.
    ASSERT_TRUE(run(L"TJIG\n1,1\nLeft\nr\n\n")) << toUtf8(error());
    EXPECT_EQ(count(L"drag=-21"), 1);
    EXPECT_EQ(count(L"drag=-22"), 1);
    EXPECT_EQ(count(L"drag=-1"), 1);
    EXPECT_EQ(count(L"drag=0"), 0);
    ASSERT_TRUE(run(L"TJIG\n1,1\n4,5\n")) << toUtf8(error());
    EXPECT_EQ(count(L"drag=0"), 1);
    // The one line comes from the second TJIG; the first, ended by an empty answer, added nothing.
    EXPECT_EQ(entityCount(), 1);
    // The dragged line is in no database, yet it was drawn, the last time at its final place.
    EXPECT_GT(TransientGraphics::instance().dragDrawCount(), 2);
    // Asserted rather than expected, since front() on an empty list and points[1] on a shorter one
    // are undefined.
    ASSERT_FALSE(TransientGraphics::instance().lastDragged().empty());
    const RecordedPrimitive& shown = TransientGraphics::instance().lastDragged().front();
    ASSERT_EQ(shown.points.size(), 2u);
    EXPECT_DOUBLE_EQ(shown.points[1].x, 4.0);
    EXPECT_DOUBLE_EQ(shown.points[1].y, 5.0);
}

TEST_F(EditorEndToEndTest, ACursorMovedDuringADragIsShownAndTheDragGoesOnToTheClick)
{
    start({kModule});
    // Built after start(), which provides the document to listen to, and destroyed at the end of
    // the test body, before the fixture is torn down.
    DragRecorder drags;
    TransientGraphics::instance().reset();
    // The cursor lines move the point without answering the prompt; the plain 4,5 is the click
    // that ends the drag.
    ASSERT_TRUE(run(L"TJIG\n1,1\ncursor 2,3\ncursor 7,8\n4,5\n")) << toUtf8(error());
    EXPECT_EQ(count(L"drag=0"), 1);
    EXPECT_EQ(entityCount(), 1);
    // Shown when the drag begins, at each place of the cursor and at the click.
    EXPECT_EQ(TransientGraphics::instance().dragDrawCount(), 4);
    const RecordedPrimitive& shown = TransientGraphics::instance().lastDragged().front();
    EXPECT_DOUBLE_EQ(shown.points[1].x, 4.0);
    EXPECT_DOUBLE_EQ(shown.points[1].y, 5.0);
    ASSERT_EQ(drags.events.size(), 2u);
    EXPECT_EQ(drags.events[0], L"begin \nEnd point or [Left/Right]: ");
    // 5100 is RTNORM, and the point is the click, not the last cursor position 7,8.
    EXPECT_EQ(drags.events[1], L"end 5100 4,5");
    ASSERT_TRUE(run(L"TJIG\n1,1\ncursor 2,3\n*CANCEL*\n")) << toUtf8(error());
    // A cancelled drag still reports its end, with RTCAN (-5002) and the place the cursor had
    // reached, as no click supplied a point.
    EXPECT_EQ(drags.events.back(), L"end -5002 2,3");
}

TEST_F(EditorEndToEndTest, ADialogIsAnsweredFromTheScript)
{
    start({kModule});
    // The lines from "dialog 100" to "ok" form one block: set fills control 1001, check ticks
    // 1002, and ok closes the dialog. The values come back in the transcript as name and flag.
    ASSERT_TRUE(run(L"TDIALOG\ndialog 100\nset 1001 Kobar Test\ncheck 1002\nok\n")) << toUtf8(error());
    EXPECT_EQ(count(L"dialog OK name=Kobar Test flag=1"), 1) << toUtf8(transcript());
    EXPECT_EQ(entityCount(), 1);
}

TEST_F(EditorEndToEndTest, CancellingADialogUndoesTheWholeCommandThroughTheQueuedUndo)
{
    start({kModule});
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n1\nTDIALOG\ndialog 100\nset 1001 changed\ncancel\nTNAMES\n")) << toUtf8(error());
    EXPECT_EQ(count(L"dialog cancelled"), 1);
    EXPECT_EQ(count(L"[ended U]"), 1);
    // The queued undo ran before the next line of the script, and took back only TDIALOG's circle.
    EXPECT_LT(transcript().find(L"[ended U]"), transcript().find(L"CMDNAMES=TESTNAMES"));
    // CIRCLE's circle is the one left. With 2 the undo would have taken nothing back, with 0 it
    // would have gone one command too far.
    EXPECT_EQ(entityCount(), 1);
}

TEST_F(EditorEndToEndTest, AnUnansweredDialogIsCancelledAndLogged)
{
    start({kModule});
    // With no dialog block in the script the dialog is cancelled instead of waiting for input, and
    // the run still succeeds.
    ASSERT_TRUE(run(L"TDIALOG\n")) << toUtf8(error());
    EXPECT_EQ(count(L"dialog cancelled"), 1);
}

TEST_F(EditorEndToEndTest, RegistryValuesSurviveARestart)
{
    start({kModule});
    ASSERT_TRUE(run(L"TREGWRITE\nsaved across sessions\n")) << toUtf8(error());
    // Ending the session between writing and reading means the value must come from what outlives
    // it, not from memory of the first session.
    stop();
    start({kModule});
    ASSERT_TRUE(run(L"TREGREAD\n")) << toUtf8(error());
    EXPECT_EQ(count(L"kept=saved across sessions"), 1);
}

TEST_F(EditorEndToEndTest, RightClickMenusAndDoubleClicksSendTheirCommands)
{
    start({kModule});
    // 25,20 lies on the circle, at its centre's x of 20 plus the radius 5, and 5,0 is the middle
    // of the line. The menu item and the double click each send the names command, hence the count
    // of 2 below.
    ASSERT_TRUE(run(L"CIRCLE\n20,20\n5\nLINE\n0,0\n10,0\n\nmenu 25,20 32001\ndblclick 5,0\n")) << toUtf8(error());
    EXPECT_EQ(count(L"menu item 32001 on 1 objects"), 1);
    EXPECT_EQ(count(L"double-clicked AcDbLine at 5.0,0.0"), 1);
    EXPECT_EQ(count(L"CMDNAMES=TESTNAMES CMDACTIVE=1"), 2);
    // The same menu item at a point on the line fails the run, because that class has no
    // right-click menu.
    EXPECT_FALSE(run(L"menu 5,0 32001\n"));
    EXPECT_NE(error().find(L"no right-click menu for AcDbLine"), std::wstring::npos) << toUtf8(error());
}

TEST_F(EditorEndToEndTest, UTakesBackOneWholeCommand)
{
    start();
    // The three points after the first draw three segments and c closes the figure with a fourth;
    // the circle makes five entities. The first U then takes one entity and the second takes four.
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n10,10\n0,10\nc\nCIRCLE\n5,5\n2\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 5);
    ASSERT_TRUE(run(L"U\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 4);
    ASSERT_TRUE(run(L"U\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 0);
}

TEST_F(EditorEndToEndTest, AQueuedUndoTakesBackOnlyTheCommandThatQueuedIt)
{
    start({kModule});
    // TREGENSEND draws a circle and sends "._regen"; the arc's editor then runs TDIALOG (another
    // circle), whose cancelled dialog queues "._u".
    ASSERT_TRUE(run(L"ARC\n0,0\n10,10\n20,0\nTREGENSEND\ndblclick 10,10\ndialog 100\nset 1001 changed\ncancel\n"))
        << toUtf8(error());
    EXPECT_EQ(count(L"dialog cancelled"), 1);
    EXPECT_EQ(count(L"[ended REGEN]"), 1);
    EXPECT_EQ(count(L"[ended U]"), 1);
    // Three entities were drawn: the arc, TREGENSEND's circle and TDIALOG's. The queued undo
    // removes just the last.
    EXPECT_EQ(entityCount(), 2) << "the arc and TREGENSEND's circle stay";
    // The regeneration was a command of its own too: the next U takes back TREGENSEND's circle only.
    ASSERT_TRUE(run(L"U\nU\n")) << toUtf8(error());
    // The first U is spent on the regeneration, which changes no entity, and the second on the
    // circle. The arc is left.
    EXPECT_EQ(entityCount(), 1);
}

TEST_F(EditorEndToEndTest, ErasingAScriptOfPolylinesAndTakingItBackGivesTheDrawingSavedBefore)
{
    start();
    std::wstring script;
    for (int i = 0; i < 200; ++i) {
        script += L"PLINE\n";
        // Each polyline gets ten vertices zigzagging between y = 0 and y = 5 in its own stretch of
        // x: for i = 3, from 30,0 to 39,5. The empty line added after the loop ends PLINE.
        for (int v = 0; v < 10; ++v)
            script += std::to_wstring(i * 10 + v) + L"," + std::to_wstring((v % 2) * 5) + L"\n";
        script += L"\n";
    }
    const std::wstring before = fromUtf8(path("before.kdw").string());
    const std::wstring after = fromUtf8(path("after.kdw").string());
    ASSERT_TRUE(run(script + L".save " + before + L"\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 200);
    ASSERT_TRUE(run(L"ERASE\nall\n\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 0);
    ASSERT_TRUE(run(L"U\n.save " + after + L"\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 200);
    // The whole files are compared, so an entity restored with other data or in another order
    // fails even though the count is right. This also relies on two saves of the same content
    // writing the same bytes.
    EXPECT_EQ(readFile(path("after.kdw")), readFile(path("before.kdw")));
}

TEST_F(EditorEndToEndTest, RedoTakesBackTheUndoRightBeforeIt)
{
    start();
    const std::wstring erased = fromUtf8(path("erased.kdw").string());
    const std::wstring redone = fromUtf8(path("redone.kdw").string());
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nCIRCLE\n5,5\n2\nERASE\nall\n\n.save " + erased + L"\n")) << toUtf8(error());
    ASSERT_TRUE(run(L"U\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 2);
    ASSERT_TRUE(run(L"REDO\n.save " + redone + L"\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 0);
    EXPECT_EQ(readFile(path("redone.kdw")), readFile(path("erased.kdw")));

    // UNDO 2 comes back whole; once another command ran, there is nothing to redo.
    ASSERT_TRUE(run(L"UNDO\n2\nREDO\n")) << toUtf8(error());
    // UNDO 2 takes back ERASE and CIRCLE, which would leave the line alone. One REDO brings both
    // steps back, so the count is 0 again.
    EXPECT_EQ(entityCount(), 0);
    ASSERT_TRUE(run(L"U\nLINE\n0,0\n1,1\n\nREDO\n")) << toUtf8(error());
    EXPECT_EQ(count(L"Nothing to redo."), 1);
    // U brings back the two erased entities, the new line makes three, and the refused REDO
    // changes nothing.
    EXPECT_EQ(entityCount(), 3);
}

// What lies on a locked layer is left out of the host's editing commands, and they say so; the
// same entities are edited once the layer is unlocked. The lock is kept with the drawing.
TEST_F(EditorEndToEndTest, ALockedLayerKeepsItsEntitiesOutOfEditsUntilItIsUnlocked)
{
    start();
    const std::wstring locked = fromUtf8(path("locked.kdw").string());
    // The line is drawn while FIXED is current and the circle after switching back to layer 0, so
    // the lock will hold one of the two.
    ASSERT_TRUE(run(L"-LAYER\nNew\nFIXED\nSet\nFIXED\n\nLINE\n0,0\n10,0\n\n-LAYER\nSet\n0\n\nCIRCLE\n50,0\n2\n"))
        << toUtf8(error());
    // Saving, closing and opening again before the first edit makes the lock come from the file.
    ASSERT_TRUE(run(L"-LAYER\nLOck\nFIXED\n\n.save " + locked + L"\nCLOSE\n.open " + locked + L"\n"))
        << toUtf8(error());
    ASSERT_TRUE(run(L"MOVE\nall\n\n0,0\n0,100\nERASE\npick 5,0\n\n")) << toUtf8(error());
    // One message is from MOVE, which skipped the line but took the circle, and one from ERASE,
    // whose pick at 5,0 found the line still in its old place.
    EXPECT_EQ(count(L" found, 1 was on a locked layer."), 2) << toUtf8(transcript());
    EXPECT_EQ(entityCount(), 2) << "the line stayed where it was";

    // The second pick is at 5,100, where the line lies only if the MOVE before it worked. The
    // circle is what remains.
    ASSERT_TRUE(run(L"-LAYER\nUnlock\nFIXED\n\nMOVE\npick 5,0\n\n0,0\n0,100\nERASE\npick 5,100\n\n"))
        << toUtf8(error());
    EXPECT_EQ(entityCount(), 1);
}

// "all" and "previous" take what the current space holds: ERASE all in a layout leaves model space
// whole, in model space it leaves the layout whole, and "previous" keeps of the last selection
// what lies in the space the command runs in.
TEST_F(EditorEndToEndTest, AllAndPreviousSelectInTheCurrentSpaceOnly)
{
    start();
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nCIRCLE\n5,5\n2\n_.LAYOUT\n_S\nLayout1\nLINE\n0,0\n20,0\n\n"
                    L"CIRCLE\n50,50\n5\nCIRCLE\n80,50\n5\n"))
        << toUtf8(error());
    // Kept as a number because just the lower bound is fixed: the line and two circles drawn here,
    // plus whatever else the layout holds.
    const int paper = entityCount(Space::kPaper);
    ASSERT_GE(paper, 3);

    // MOVE selects the model's two entities, which become the previous selection. ERASE previous
    // then runs in the layout, where none of them lies, and so finds 0.
    ASSERT_TRUE(run(L"_.LAYOUT\n_S\nModel\nMOVE\nall\n\n0,0\n0,100\n_.LAYOUT\n_S\nLayout1\nERASE\nprevious\n\n"))
        << toUtf8(error());
    EXPECT_EQ(count(L"\n2 found"), 1) << toUtf8(transcript());
    EXPECT_EQ(count(L"\n0 found"), 1) << "the model's entities are not the layout's to take";
    EXPECT_EQ(entityCount(Space::kModel), 2);
    EXPECT_EQ(entityCount(Space::kPaper), paper);

    // What lies on a frozen layer is not there to take; what lies on a layer that is off is.
    ASSERT_TRUE(run(L"_.LAYOUT\n_S\nModel\n-LAYER\nMake\nFrozen\n\nCIRCLE\n0,0\n1\n-LAYER\nMake\nDark\n\n"
                    L"CIRCLE\n0,0\n2\n-LAYER\nSet\n0\nFreeze\nFrozen\nOFF\nDark\n\nERASE\nall\n\n"))
        << toUtf8(error());
    // Model space held four entities: the first line and circle, one circle on Frozen and one on
    // Dark. ERASE took three, including the one on the layer that is off.
    EXPECT_EQ(entityCount(Space::kModel), 1) << "the circle on the frozen layer stays";
    EXPECT_EQ(entityCount(Space::kPaper), paper);

    const std::wstring drawing = fromUtf8(path("spaces.kdw").string());
    // U restores the model's four entities before the layout is emptied, and reopening the saved
    // drawing shows that both results are in the file.
    ASSERT_TRUE(run(L"U\n_.LAYOUT\n_S\nLayout1\nERASE\nall\n\n.save " + drawing + L"\nCLOSE\n.open " + drawing + L"\n"))
        << toUtf8(error());
    EXPECT_EQ(entityCount(Space::kModel), 4);
    EXPECT_EQ(entityCount(Space::kPaper), 0);
}

TEST_F(EditorEndToEndTest, UndoTakesBackANumberOfCommandsOrBackToAMark)
{
    start();
    // The mark is set after the first circle, with three commands following it. UNDO 2 removes the
    // line and the circle at 9,9, leaving two entities.
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n1\nUNDO\nM\nCIRCLE\n5,5\n1\nCIRCLE\n9,9\n1\nLINE\n0,0\n1,1\n\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 4);
    ASSERT_TRUE(run(L"UNDO\n2\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 2);
    ASSERT_TRUE(run(L"UNDO\nB\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 1) << "back to the mark, not past it";
    // The mark was used up by the UNDO B before it, so this one finds none and goes back to the
    // beginning.
    ASSERT_TRUE(run(L"UNDO\nB\n")) << toUtf8(error());
    EXPECT_EQ(entityCount(), 0);
    EXPECT_EQ(count(L"Everything has been undone"), 1);
}

TEST_F(EditorEndToEndTest, UndoBeginAndEndMakeTheCommandsBetweenThemOneStep)
{
    struct Case {
        const char* name;
        const wchar_t* script;
        int entitiesLeft;
        // Zero unless a case says otherwise, so the cases that leave it out also check that the
        // message does not appear.
        int startsReached = 0;
    };
    // Each script should leave one circle, so an undo that goes too far gives 0 and one that stops
    // short gives more. In the last case, UNDO 2 counts the circle at 2,2 as one step and the
    // group of two circles as the other.
    const Case cases[] = {
        {"U after End takes back the whole group",
         L"CIRCLE\n0,0\n1\nUNDO\nBE\nCIRCLE\n5,5\n1\nLINE\n0,0\n1,1\n\nUNDO\nE\nU\n", 1},
        {"an End without BEgin is ignored", L"CIRCLE\n0,0\n1\nUNDO\nE\nCIRCLE\n5,5\n1\nU\n", 1},
        {"a BEgin while a group is open closes it",
         L"UNDO\nBE\nCIRCLE\n0,0\n1\nUNDO\nBE\nCIRCLE\n5,5\n1\nCIRCLE\n9,9\n1\nUNDO\nE\nU\n", 1},
        {"U inside an open group stops at its start",
         L"CIRCLE\n0,0\n1\nUNDO\nBE\nCIRCLE\n5,5\n1\nCIRCLE\n9,9\n1\nU\nU\nU\n", 1, 1},
        {"UNDO counts a group as one operation",
         L"CIRCLE\n0,0\n1\nUNDO\nBE\nCIRCLE\n5,5\n1\nCIRCLE\n9,9\n1\nUNDO\nE\nCIRCLE\n2,2\n1\nUNDO\n2\n", 1},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh drawing, undo history and transcript: the last one expects no
        // start-of-group message right after a case that produces one.
        start();
        ASSERT_TRUE(run(c.script)) << c.name << ": " << toUtf8(error());
        EXPECT_EQ(entityCount(), c.entitiesLeft) << c.name;
        EXPECT_EQ(count(L"Start of the group reached"), c.startsReached) << c.name;
        EXPECT_EQ(count(L"Everything has been undone"), 0) << c.name;
    }
}

TEST_F(EditorEndToEndTest, ScriptErrorsNameTheirLine)
{
    start();
    EXPECT_FALSE(run(L"LINE\n0,0\n\n; a comment\nNOSUCHCOMMAND\n"));
    EXPECT_EQ(error(), L"test:5: unknown command \"NOSUCHCOMMAND\"");
    start();
    EXPECT_FALSE(run(L"CIRCLE\n0,0\n"));
    EXPECT_EQ(error(), L"test:1: the input ended while CIRCLE waited for an answer to \"Specify radius of circle or "
                       L"[Diameter]:\"");
    start();
    EXPECT_FALSE(run(L"dialog 100\nset 1001 x\n"));
    EXPECT_EQ(error(), L"test:1: the block of dialog 100 has no ok or cancel");
    // Input that nothing asked for is left over: an error too, never silence.
    start();
    EXPECT_FALSE(run(L"LINE\n0,0\n1,0\n\nanswer ok\n"));
    EXPECT_EQ(error(), L"test:5: the input ended with the message-box answer \"ok\", for which nothing asked");
}

TEST_F(EditorEndToEndTest, AnInvalidAnswerIsAskedAgainAndTheScriptGoesOn)
{
    start();
    // The text is refused at the centre prompt and 3,3 taken; -2 is refused at the radius prompt
    // and 2 taken. Each prompt is repeated, so one circle results.
    ASSERT_TRUE(run(L"CIRCLE\nnot a point\n3,3\n-2\n2\n")) << toUtf8(error());
    EXPECT_EQ(count(L"Point or option keyword required."), 1);
    EXPECT_EQ(count(L"Value must be positive and nonzero."), 1);
    EXPECT_EQ(entityCount(), 1);
}

TEST_F(EditorEndToEndTest, PanesAndTheColourDialogAreDrivenFromTheScript)
{
    start({kModule});
    // An answer follows the TCOLOR it belongs to. The third TCOLOR has none and reports chosen=0,
    // where the others report 5 and 256, the index that stands for ByLayer.
    ASSERT_TRUE(run(L"pane 1 click\nTCOLOR\nanswer color 5\nTCOLOR\nanswer color bylayer\nTCOLOR\n")) << toUtf8(error());
    EXPECT_EQ(count(L"CMDNAMES=TESTNAMES CMDACTIVE=1"), 1);
    EXPECT_EQ(count(L"colour chosen=1 color=5"), 1);
    EXPECT_EQ(count(L"colour chosen=1 color=256"), 1);
    EXPECT_EQ(count(L"colour chosen=0 color=1"), 1);
    EXPECT_FALSE(run(L"pane 9 click\n"));
    EXPECT_EQ(error(), L"test:1: the status bar has no pane 9 that can be clicked");
}

TEST_F(EditorEndToEndTest, AScriptSetsTheHostsClockForTheSession)
{
    start();
    ASSERT_TRUE(run(L".clock 2024-03-05 14:30:00\n")) << toUtf8(error());
    // Read right after the clock is set, so the second is still 0 even if the clock runs on from
    // there.
    const LocalDateTime set = hostLocalTime();
    EXPECT_EQ(CTime::GetCurrentTime().Format(L"%d.%m.%Y %H:%M"), L"05.03.2024 14:30");
    EXPECT_EQ(set.second, 0);
    // A date without a time means midnight.
    ASSERT_TRUE(run(L".clock 2024-03-06\n")) << toUtf8(error());
    EXPECT_EQ(CTime::GetCurrentTime().Format(L"%d.%m.%Y %H:%M"), L"06.03.2024 00:00");
    // 2023 is no leap year, so the date is refused and not carried over to 1 March.
    EXPECT_FALSE(run(L".clock 2023-02-29\n"));
    EXPECT_NE(error().find(L".clock takes a date"), std::wstring::npos) << toUtf8(error());
    stop();
    // A new session starts on the system's clock.
    start();
    EXPECT_GE(hostLocalTime().year, 2024);
}

TEST_F(EditorEndToEndTest, DrawingsAreTitledOnceTheyHaveAFile)
{
    start();
    resbuf titled{};
    ASSERT_EQ(acedGetVar(L"DWGTITLED", &titled), RTNORM);
    // DWGTITLED is an integer variable, so its value is in rint: 0 until the drawing is saved
    // under a name, 1 afterwards.
    EXPECT_EQ(titled.resval.rint, 0);
    ASSERT_TRUE(run(L".save " + wide(path("titled.kdw")) + L"\n")) << toUtf8(error());
    ASSERT_EQ(acedGetVar(L"DWGTITLED", &titled), RTNORM);
    EXPECT_EQ(titled.resval.rint, 1);
}

// Each layout keeps the view ZOOM gives it, its centre read in the current UCS; UCS moves the
// origin and World takes it back.
TEST_F(EditorEndToEndTest, ZoomKeepsAViewPerLayoutAndUcsMovesTheOrigin)
{
    start({kModule});
    // The window's corners average to 9000,4000 in the moved UCS, and its height is 9500 + 1500 =
    // 11000, which is what VIEWSIZE reports.
    ASSERT_TRUE(run(L"UCS\n_O\n1000,1000\nZOOM\n_W\n-2000,-1500\n20000,9500\n")) << toUtf8(error());
    EXPECT_EQ(pointVariable(L"UCSORG"), AcGePoint3d(1000, 1000, 0));
    EXPECT_EQ(pointVariable(L"UCSXDIR"), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(9000, 4000, 0));
    EXPECT_DOUBLE_EQ(realVariable(L"VIEWSIZE"), 11000.0);

    ASSERT_TRUE(run(L"UCS\n_W\nLINE\n0,0\n400,100\n\n_.LAYOUT\n_S\nLayout1\nZOOM\n0,0\n100,50\n")) << toUtf8(error());
    EXPECT_EQ(pointVariable(L"UCSORG"), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(50, 25, 0));
    EXPECT_DOUBLE_EQ(realVariable(L"VIEWSIZE"), 50.0);

    // Back in the model its own view, until ZOOM Extents shows everything drawn there.
    ASSERT_TRUE(run(L"_.LAYOUT\n_S\nModel\n")) << toUtf8(error());
    // The same view as before, now read in the world UCS: 9000 + 1000 and 4000 + 1000.
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(10000, 5000, 0));
    ASSERT_TRUE(run(L"ZOOM\n_E\n")) << toUtf8(error());
    // The line from 0,0 to 400,100 is all the model holds, so extents centre on 200,50 with its
    // exact height of 100 and no margin.
    EXPECT_EQ(pointVariable(L"VIEWCTR"), AcGePoint3d(200, 50, 0));
    EXPECT_DOUBLE_EQ(realVariable(L"VIEWSIZE"), 100.0);
}
