// ZOOM Extents adds up the extents the drawing keeps of its entities from one ZOOM to the next,
// measuring again only what changed: after an edit, its U and its REDO it shows what the same
// drawing shows when it is opened anew, in model space and in a layout. A ZOOM that ran short of
// memory anywhere leaves the next one to show what a whole one shows.
#include "ChildProcess.h"
#include "FailingAllocations.h"
#include "HostFixture.h"
#include "SystemVariableValues.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DatabaseCore.h"
#include "win/Utf8.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// Lines, circles, an arc above, a turned text below, and a reference of a block on the left: each
// reaching the extents, in model space and beyond a layout's viewport, but the small circle, which
// is there to redefine the block with.
constexpr const wchar_t* kScene = L"LINE\n0,0\n100,0\n100,60\n\nCIRCLE\n50,50\n20\nCIRCLE\n30,20\n5\n"
                                  L"ARC\n-40,250\n-60,280\n-40,310\nTEXT\n120,-100\n20\n-60\nKobar\n\n"
                                  L"LINE\n300,300\n310,310\n\n-BLOCK\nFRAME\n300,300\npick 305,305\n\nDelete\n"
                                  L"-INSERT\nFRAME\n-200,0\n\n\n\n";

// One command each, which U takes back whole.
struct Edit {
    const char* name;
    const wchar_t* script;
};

const Edit kEdits[] = {
    {"a line drawn far away", L"LINE\n-700,-500\n-650,-480\n\n"},
    {"the circle moved", L"MOVE\npick 70,50\n\n0,0\n900,0\n"},
    {"the arc erased", L"ERASE\npick -60,280\n\n"},
    {"the text turned", L"ROTATE\npick 121,-101\n\n120,-100\n75\n"},
    // The reference draws the block's new content, the small circle, round the line it held.
    {"the block redefined", L"-BLOCK\nFRAME\nYes\n30,20\npick 35,20\n\nDelete\n"},
};

struct View {
    AcGePoint3d centre;
    double size = 0.0;
};

class ZoomExtentsEndToEndTest : public HostFixture {
protected:
    // ZOOM Extents in the space, and the view it gives.
    View zoomExtents()
    {
        EXPECT_TRUE(run(L"ZOOM\n_E\n")) << toUtf8(error());
        return {pointVariable(L"VIEWCTR"), realVariable(L"VIEWSIZE")};
    }

    // What ZOOM Extents measures of the current space, measured.
    static void measureKeptExtents()
    {
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        database->core().extentsIndex().forEachDrawnExtents(database->currentSpaceId(), [](const AcDbExtents&) {});
    }

    // The view ZOOM Extents gives in the saved drawing opened anew, and closed again.
    View viewOfOpened(const std::filesystem::path& file, const std::wstring& toSpace)
    {
        EXPECT_TRUE(run(L".open " + wide(file) + L"\n" + toSpace)) << toUtf8(error());
        const View view = zoomExtents();
        EXPECT_TRUE(run(L"CLOSE\n")) << toUtf8(error());
        return view;
    }

    static void expectSame(const View& shown, const View& opened, const std::string& what)
    {
        EXPECT_EQ(shown.centre, opened.centre) << what;
        EXPECT_DOUBLE_EQ(shown.size, opened.size) << what;
    }
};

TEST_F(ZoomExtentsEndToEndTest, ShowsAfterEveryEditUndoAndRedoWhatTheDrawingOpenedAnewShows)
{
    for (const wchar_t* toSpace : {L"", L"_.LAYOUT\n_S\nLayout1\n"}) {
        for (const Edit& edit : kEdits) {
            const std::string name = std::string(edit.name) + (*toSpace == 0 ? " in model space" : " in a layout");
            start();
            ASSERT_TRUE(run(std::wstring(toSpace) + kScene)) << name << ": " << toUtf8(error());
            const View before = zoomExtents();
            ASSERT_TRUE(run(L".save " + wide(path("before.kdw")) + L"\n" + edit.script))
                << name << ": " << toUtf8(error());
            const View edited = zoomExtents();
            EXPECT_FALSE(edited.centre == before.centre && edited.size == before.size)
                << name << ": the edit changes the extents";
            // The ZOOM and the edit taken back, the extents measured as ZOOM measures them but
            // without a command, which would end what REDO can bring back; then REDO of both.
            ASSERT_TRUE(run(L".save " + wide(path("after.kdw")) + L"\nUNDO\n2\n")) << name << ": " << toUtf8(error());
            measureKeptExtents();
            ASSERT_TRUE(run(L"REDO\n")) << name << ": " << toUtf8(error());
            const View redone = zoomExtents();
            // Both ZOOMs and the edit.
            ASSERT_TRUE(run(L"UNDO\n3\n")) << name << ": " << toUtf8(error());
            const View undone = zoomExtents();

            // Closed under a name of its own, so that nothing saves over the files it saved.
            ASSERT_TRUE(run(L".save " + wide(path("last.kdw")) + L"\nCLOSE\n")) << name << ": " << toUtf8(error());
            const View openedBefore = viewOfOpened(path("before.kdw"), toSpace);
            expectSame(before, openedBefore, name + ", before it");
            expectSame(undone, openedBefore, name + ", undone");
            const View openedAfter = viewOfOpened(path("after.kdw"), toSpace);
            expectSame(edited, openedAfter, name);
            expectSame(redone, openedAfter, name + ", redone");
        }
    }
}

// The view as text, every digit of it.
std::string viewText(const AcGePoint3d& centre, double size)
{
    char text[128];
    std::snprintf(text, sizeof text, "%a %a %a %a", centre.x, centre.y, centre.z, size);
    return text;
}

// Each allocation of a ZOOM Extents that measures what changed since the last one, or a space for
// the first time, failing in turn, each in a child process: the host goes on (a ZOOM that ran short
// is walked back), and the next ZOOM Extents shows what a whole one shows.
TEST_F(ZoomExtentsEndToEndTest, AZoomThatRanShortLeavesTheNextToShowWhatAWholeOneShows)
{
    struct Case {
        const char* name;
        std::wstring before;
    };
    const std::wstring edits = std::wstring(kScene) + L"ZOOM\n_E\n" + kEdits[0].script + kEdits[2].script + kEdits[4].script;
    const Case cases[] = {
        {"new extents kept, some taken out, a block's references measured again", edits},
        {"the first ZOOM of a new drawing", L"LINE\n0,0\n100,0\n100,60\n\nCIRCLE\n50,50\n20\nARC\n-40,250\n-60,280\n-40,310\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        HostSession& session = start();
        ASSERT_TRUE(run(row.before)) << toUtf8(error());
        // The whole ZOOM's view and how many allocations it made; then each of them failing.
        auto zoomInChild = [&](long failing) {
            return inChildProcess([&] {
                const bool queued = session.queueScriptText(L"ZOOM\n_E\n");
                failing > 0 ? FailingAllocations::failFrom(failing) : FailingAllocations::count();
                const bool ran = queued && session.run();
                FailingAllocations::stop();
                const long made = FailingAllocations::counted();
                if (failing > 0 && !run(L"ZOOM\n_E\n"))
                    return "the next ZOOM failed: " + toUtf8(error());
                const View view = {pointVariable(L"VIEWCTR"), realVariable(L"VIEWSIZE")};
                return std::string(ran || failing > 0 ? "" : "the ZOOM failed ") + std::to_string(made) + "\n" +
                       viewText(view.centre, view.size);
            });
        };
        const ChildRun whole = zoomInChild(0);
        ASSERT_TRUE(WIFEXITED(whole.status) && whole.report.find('\n') != std::string::npos) << whole.report;
        const long total = std::stol(whole.report);
        const std::string wholeView = whole.report.substr(whole.report.find('\n') + 1);
        ASSERT_GT(total, 0) << whole.report;
        for (long at = 1; at <= total; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            const ChildRun child = zoomInChild(at);
            ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "status " << child.status;
            const std::size_t line = child.report.find('\n');
            ASSERT_NE(line, std::string::npos) << child.report;
            EXPECT_EQ(child.report.substr(line + 1), wholeView);
        }
    }
}

} // namespace
