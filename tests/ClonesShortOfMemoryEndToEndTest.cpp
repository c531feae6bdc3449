// Copies that run short of memory part-way, one failed allocation at a time: -INSERT of a drawing
// file, a paste, COPY, EXPLODE, BLOCK, COPYCLIP and WBLOCK of a small drawing of nested blocks,
// polylines of the old form with the vertices they own and a dimension, and -INSERT of a drawing
// of Kobar's bars with the reactor objects that link them. What a copy had half made is taken back
// without reaching what it was made from (the drawing an INSERT read is gone by then): the host
// goes on, the command says that memory ran short, the drawing and the clipboard are as they were
// before it, and CLOSE asks nothing.
#include "ChildProcess.h"
#include "DumpDifference.h"
#include "FailingAllocations.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/dumpDatabase.h"
#include "ed/commands/HostClipboard.h"
#include "win/Utf8.h"

#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A block of lines and a circle inside a block with a 3D polyline, a 2D polyline of the old form
// and a dimension (whose copy builds its own block as it is closed), placed twice, with a 3D
// polyline beside the references.
constexpr const wchar_t* kNestedBlocks =
    L"LINE\n0,0\n10,0\n10,10\n\nCIRCLE\n5,5\n2\n-BLOCK\nINNER\n0,0\ncrossing -100,-100 100,100\n\nDelete\n"
    L"-INSERT\nINNER\n0,0\n\n\n\n3DPOLY\n20,0,0\n30,0,5\n30,10,5\nClose\nPLINE\n20,20\n30,20\n30,30\n\n"
    L"CONVERTPOLY\nHeavy\ncrossing 15,15 35,35\n\nDIMLINEAR\n0,40\n30,40\n15,50\n"
    L"-BLOCK\nOUTER\n0,0\ncrossing -100,-100 100,100\n\nDelete\n"
    L"-INSERT\nOUTER\n0,0\n\n\n\n-INSERT\nOUTER\n100,0\n\n\n\n3DPOLY\n0,-20,0\n10,-20,0\n10,-30,0\n\n";

// A bar along a frame's edge turned into a position, its bar laid out along the left edge and
// labelled (a bar shape whose reactor object, in its extension dictionary, links what follows
// it), and a welded mesh below the frame.
constexpr const wchar_t* kBarsWithTheirLinks =
    L"LINE\n0,0\n200,0\n200,120\n0,120\nClose\nLINE\n10,8\n190,8\n\n"
    L"_POSMAIN\npick 100,8\ndialog 110\nok\n0,330\n95,270\n\n"
    L"_POSBARSINGLE\npick 0,60\n10,60\ndialog 114\nchoose 249 1\nset 221 100\nok\n"
    L"_MARKDASH\npick 100,8\n_Horizontal\n60,-25\n"
    L"_RFMESHNEW\ndialog 110\nchoose 250 EN\nchoose 241 Q188A\nset 230 1\nok\n0,-300\n";

// A drawing of a line, saved as the file and closed: what a copy lands in.
std::wstring targetSavedAs(const std::wstring& file)
{
    return L".new\nLINE\n0,0\n0,50\n\n.save " + file + L"\nCLOSE\n";
}

std::string drawing()
{
    return dumpDatabase(acdbHostApplicationServices()->workingDatabase());
}

std::string clipboard()
{
    AcDbDatabase* copied = HostClipboard::instance().database();
    return copied != nullptr ? dumpDatabase(copied) : std::string();
}

bool drawingChanged()
{
    return acDocManager->curDocument()->isModified();
}

// How a child process ended, when it did not come back with its report.
std::string ending(const ChildRun& child)
{
    if (WIFSIGNALED(child.status))
        return std::string("the host ended by signal ") + strsignal(WTERMSIG(child.status));
    return "the host ended with exit status " + std::to_string(WEXITSTATUS(child.status));
}

class ClonesShortOfMemoryEndToEndTest : public HostFixture {
protected:
    struct Copy {
        const char* name;
        // The drawing it runs in.
        std::wstring file;
        std::wstring command;
        // As the command line names it.
        std::wstring commandName;
        // The file it writes, removed before each run.
        std::filesystem::path written = {};
    };

    // Runs the copy whole, then with each of its first allocations failing and as many again spread
    // over the rest, in a process of its own, so that an end of the host ends only these runs.
    void expectEveryShortageTakenBack(const Copy& copy, long everyOneOfTheFirst, long spreadOverTheRest)
    {
        SCOPED_TRACE(copy.name);
        const ChildRun child =
            inChildProcess([&] { return "went on\n" + problemsOfRuns(copy, everyOneOfTheFirst, spreadOverTheRest); });
        ASSERT_FALSE(child.report.empty()) << ending(child);
        EXPECT_EQ(child.report, "went on\n");
    }

    // How a run of the copy went: whether it said that memory ended it and the drawing is as before
    // it, what went wrong, a line each, and how many allocations the copy made.
    struct Outcome {
        bool ranShort = false;
        std::string problems;
        long allocations = 0;
    };

    // What went wrong in the runs of the copy, a line each.
    std::string problemsOfRuns(const Copy& copy, long everyOneOfTheFirst, long spreadOverTheRest)
    {
        if (!run(L".open " + copy.file + L"\n"))
            return toUtf8(error()) + "\n";
        const Outcome whole = runOnce(copy, 0);
        std::string problems = whole.problems + (whole.ranShort ? "the whole run ran short\n" : "");
        int said = 0;
        for (long at : FailingAllocations::pointsToFail(whole.allocations, everyOneOfTheFirst, spreadOverTheRest)) {
            const Outcome outcome = runOnce(copy, at);
            if (!outcome.problems.empty())
                problems += "allocation " + std::to_string(at) + " of " + std::to_string(whole.allocations) + ": " +
                            outcome.problems;
            said += outcome.ranShort ? 1 : 0;
        }
        if (said == 0)
            problems += "no run said that memory ran short\n";
        const int asked = count(L"Save changes to");
        if (!run(L"CLOSE\n") || count(L"Save changes to") != asked)
            problems += "CLOSE asked to save the drawing\n";
        return problems;
    }

    // Runs the copy with the allocation counted `at` failing (none with 0). A run that said that
    // memory ended it leaves the drawing and the clipboard as before it, and the drawing counts as
    // unchanged; one that went through (what ran short could do without) is closed without its
    // changes and the drawing opened again.
    Outcome runOnce(const Copy& copy, long at)
    {
        if (!copy.written.empty())
            std::filesystem::remove(copy.written);
        const std::string before = drawing();
        const std::string copied = clipboard();
        const std::wstring walkedBack =
            L"Out of memory: " + copy.commandName + L" was ended, and the drawing is as it was before it.";
        const int said = count(walkedBack);
        Outcome outcome;
        if (!session->queueScriptText(copy.command)) {
            outcome.problems = "the command was not queued\n";
            return outcome;
        }
        at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count();
        const bool ran = session->run();
        FailingAllocations::stop();
        outcome.allocations = FailingAllocations::counted();
        outcome.ranShort = count(walkedBack) > said;
        if (!outcome.ranShort) {
            // Memory short after the work: the command did it, and said what it could not do.
            const std::wstring again = drawingChanged() ? L"CLOSE\nanswer no\n.open " + copy.file + L"\n" : L"";
            if ((!ran && error().find(L"out of memory: ") == std::wstring::npos) || !run(again))
                outcome.problems = toUtf8(error()) + "\n";
            return outcome;
        }
        if (error().find(L"out of memory: ") == std::wstring::npos)
            outcome.problems += "the run did not end saying so: " + toUtf8(error()) + "\n";
        if (const std::string difference = firstDifference(before, drawing()); !difference.empty())
            outcome.problems += "the drawing differs: " + difference + "\n";
        if (const std::string difference = firstDifference(copied, clipboard()); !difference.empty())
            outcome.problems += "the clipboard differs: " + difference + "\n";
        if (drawingChanged())
            outcome.problems += "the drawing counts as changed\n";
        return outcome;
    }

    HostSession* session = nullptr;
};

TEST_F(ClonesShortOfMemoryEndToEndTest, ACopyOfBlocksAndPolylinesShortOfMemoryLeavesTheDrawingAsItWas)
{
    session = &start();
    const std::wstring parts = wide(path("parts.kdw"));
    const std::wstring target = wide(path("target.kdw"));
    const std::filesystem::path written = path("written.kdw");
    // What PASTECLIP pastes is copied from the drawing, which stays as it was saved.
    ASSERT_TRUE(run(std::wstring(kNestedBlocks) + L".save " + parts + L"\n.select all\nCOPYCLIP\nCLOSE\n" +
                    targetSavedAs(target)))
        << toUtf8(error());
    const Copy copies[] = {
        {"-INSERT of a drawing file", target, L"-INSERT\n" + parts + L"\n0,0\n\n\n\n", L"-INSERT"},
        {"PASTECLIP", target, L"PASTECLIP\n50,0\n", L"PASTECLIP"},
        {"COPY", parts, L"COPY\nall\n\n0,0\n200,0\n\n", L"COPY"},
        {"EXPLODE", parts, L"EXPLODE\nall\n\n", L"EXPLODE"},
        {"-BLOCK", parts, L"-BLOCK\nALL\n0,0\nall\n\nRetain\n", L"-BLOCK"},
        {"COPYCLIP", parts, L".select all\nCOPYCLIP\n", L"COPYCLIP"},
        {"-WBLOCK of the whole drawing", parts, L"-WBLOCK\n" + wide(written) + L"\n*\n", L"-WBLOCK", written},
    };
    for (const Copy& copy : copies)
        expectEveryShortageTakenBack(copy, 4, 24);
}

// The clones of Kobar's objects hear their own reactor objects, never those of the drawing read
// for the INSERT.
TEST_F(ClonesShortOfMemoryEndToEndTest, AnInsertOfKobarsObjectsShortOfMemoryLeavesTheDrawingAsItWas)
{
    std::string problem;
    ASSERT_TRUE(prepareApplication(problem)) << problem;
    session = &start({}, {}, application());
    const std::wstring bars = wide(path("bars.kdw"));
    const std::wstring target = wide(path("target.kdw"));
    ASSERT_TRUE(
        run(fromUtf8(kKobarModules) + kBarsWithTheirLinks + L".save " + bars + L"\nCLOSE\n" + targetSavedAs(target)))
        << toUtf8(error());
    expectEveryShortageTakenBack(
        {"-INSERT of a drawing of bars", target, L"-INSERT\n" + bars + L"\n0,0\n\n\n\n", L"-INSERT"}, 4, 24);
}

} // namespace
