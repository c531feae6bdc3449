// Running out of memory on the example's drawing: a command whose allocation fails at any point of
// its run, of what the modules do at its end, or of its U or REDO ends with a true message, leaves
// the drawing as it was before it and no object open, and the session goes on: U and REDO stay
// exact afterwards. A session that ends short of memory still closes its drawings.
#include "ChildProcess.h"
#include "DumpDifference.h"
#include "FailingAllocations.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocManagerReactor.h"
#include "ap/AcApDocument.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/dumpDatabase.h"
#include "ed/AcEditor.h"
#include "ed/AcEditorReactor.h"
#include "ed/Transcript.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/Utf8.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every allocation of the first ones, where a command sets out, then as many again spread evenly
// over the rest.
std::vector<long> allocationsToFail(long total)
{
    constexpr long kEveryOneOfTheFirst = 40;
    constexpr long kSpreadOverTheRest = 160;
    return FailingAllocations::pointsToFail(total, kEveryOneOfTheFirst, kSpreadOverTheRest);
}

std::string drawing()
{
    return dumpDatabase(acdbHostApplicationServices()->workingDatabase());
}

std::string hashOf(const std::string& text)
{
    return std::to_string(std::hash<std::string>{}(text));
}

// The handles of the drawing's objects that are open, erased ones too.
std::string openObjects()
{
    DatabaseCore& core = acdbHostApplicationServices()->workingDatabase()->core();
    std::string open;
    for (AcDbStub* stub : core.filledStubsInHandleOrder())
        if (const AcDbObject* object = core.resident(stub); object != nullptr && object->isReadEnabled())
            open += " " + toUtf8(stub->handle.text());
    return open;
}

class OutOfMemoryEndToEndTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
        session = &start({}, {}, application());
        ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("out/demo.kdw")) + L"\n")) << error();
    }

    // Runs the line with the allocation counted `at` of those of at least `smallest` bytes failing
    // (and every one after it, with andAfter).
    void runShort(const std::wstring& line, long at, std::size_t smallest = 0, bool andAfter = false)
    {
        EXPECT_TRUE(session->queueScriptText(line)) << error();
        FailingAllocations::failFrom(at, smallest, andAfter);
        const bool ran = session->run();
        FailingAllocations::stop();
        // A line that ran short before its command began stops the script; a command that memory
        // ended lets it go on, and the run then says so at its end.
        EXPECT_TRUE(ran || error().find(L"out of memory: \"") != std::wstring::npos ||
                    error().find(L"was ended before it was done") != std::wstring::npos)
            << error();
    }

    long allocationsOf(const std::wstring& line, std::size_t smallest = 0)
    {
        EXPECT_TRUE(session->queueScriptText(line)) << error();
        FailingAllocations::count(smallest);
        EXPECT_TRUE(session->run()) << error();
        FailingAllocations::stop();
        return FailingAllocations::counted();
    }

    // How often the host said that the command ran short and the drawing is as it was: as the
    // command ended, or, stopping the script, before it began.
    int timesSaid(const std::wstring& command) const
    {
        return count(L"Out of memory: " + command + L" was ended, and the drawing is as it was before it.") +
               count(L"out of memory: \"" + command + L"\" was not run");
    }

    // The example's drawing with a dozen copies of everything beside it.
    void copyTheExampleADozenTimes()
    {
        std::wstring copies = L"COPY\nall\n\n0,0\n";
        for (int copy = 1; copy <= 12; ++copy)
            copies += std::to_wstring(copy * 10000) + L",0\n";
        ASSERT_TRUE(run(copies + L"\n")) << error();
    }

    std::string lastLines() const
    {
        const std::wstring all = transcript();
        return toUtf8(all.substr(all.size() - std::min<size_t>(all.size(), 1500)));
    }

    // Runs the command (after `prepare`, which sets it up with memory enough) with each allocation
    // of allocationsToFail failing in turn. A run that said it ran short leaves the drawing as
    // before; one that went through (what it could do without ran short: letting go of memory) is
    // taken back by `takeBack`. No run leaves an object open. Then the command runs whole:
    // `takeBack` gives the drawing before it, and `again` the one it made.
    void expectEveryShortageLeavesTheDrawing(const std::wstring& prepare, const std::wstring& command,
                                             const std::wstring& takeBack, const std::wstring& again,
                                             const std::wstring& named)
    {
        EXPECT_TRUE(run(prepare)) << error();
        const std::string before = drawing();
        const long total = allocationsOf(command);
        EXPECT_NE(drawing(), before);
        EXPECT_TRUE(run(takeBack)) << error();
        EXPECT_EQ(firstDifference(before, drawing()), "");

        for (long at : allocationsToFail(total)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            EXPECT_TRUE(run(prepare)) << error();
            const int said = timesSaid(named);
            runShort(command, at);
            EXPECT_EQ(openObjects(), "");
            if (timesSaid(named) == said) {
                EXPECT_TRUE(run(takeBack)) << error();
            }
            const std::string difference = firstDifference(before, drawing());
            EXPECT_EQ(difference, "") << lastLines();
            if (!difference.empty())
                break;
        }
        EXPECT_TRUE(run(prepare + command)) << error();
        const std::string made = drawing();
        EXPECT_TRUE(run(takeBack)) << error();
        EXPECT_EQ(firstDifference(before, drawing()), "");
        EXPECT_TRUE(run(again)) << error();
        EXPECT_EQ(firstDifference(made, drawing()), "");
    }

    // How a run of a command in a child process of its own ended (an end of the host ends only the
    // child): whether the host went on (the child came back with its report), where the watch's
    // point lay among the run's allocations, the drawing's hash, and what the run said: "ended" by
    // memory, "done", or the error that stopped it; then what the script run after it said.
    struct ChildCommand {
        int status = 0;
        bool hostWentOn = false;
        long point = 0;
        std::string drawing;
        std::string said;
        std::string thenSaid;
    };

    // Runs the command in a child process with the allocation counted `at` failing (none with 0),
    // a Watch (a reactor of the working drawing that takes no memory, so that it moves no count)
    // noting the count at its point; then, with memory enough, the script `then`.
    template <class Watch>
    ChildCommand runInChild(const std::string& name, const std::wstring& command, long at, long Watch::*point,
                            const std::wstring& then = {})
    {
        const ChildRun child = inChildProcess([&] {
            const Watch watch(acdbHostApplicationServices()->workingDatabase());
            const bool queued = session->queueScriptText(command);
            at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count();
            const bool ran = queued && session->run();
            FailingAllocations::stop();
            const bool ended = count(L"Out of memory: " + fromUtf8(name) + L" was ended") > 0;
            std::string report = std::to_string(queued ? watch.*point : -1) + "\n" + hashOf(drawing()) + "\n";
            report += ended ? "ended" : ran ? "done" : toUtf8(error());
            return report + "\n" + (then.empty() || run(then) ? "done" : toUtf8(error()));
        });
        ChildCommand result;
        result.status = child.status;
        result.hostWentOn = WIFEXITED(child.status) && !child.report.empty();
        if (!result.hostWentOn)
            return result;
        std::istringstream lines(child.report);
        std::string line;
        std::getline(lines, line);
        result.point = std::stol(line);
        std::getline(lines, result.drawing);
        std::getline(lines, result.said);
        std::getline(lines, result.thenSaid);
        return result;
    }

    HostSession* session = nullptr;
};

// Erasing everything lets go of the mesh container's links to its marks and recounts the bending
// schedule at the command's end.
TEST_F(OutOfMemoryEndToEndTest, EraseOfEverything)
{
    expectEveryShortageLeavesTheDrawing(L".select all\n", L"ERASE\n", L"U\n", L"REDO\n", L"ERASE");
}

// What is pasted points at the drawing's own objects, never into the clipboard's drawing.
TEST_F(OutOfMemoryEndToEndTest, PasteOfEverything)
{
    ASSERT_TRUE(run(L".select all\nCOPYCLIP\n")) << error();
    expectEveryShortageLeavesTheDrawing(L"", L"PASTEORIG\n", L"U\n", L"REDO\n", L"PASTEORIG");
}

// U and REDO that run short walk forward again what they took back, and stay to be used.
TEST_F(OutOfMemoryEndToEndTest, UndoAndRedoOfAnEraseOfEverything)
{
    ASSERT_TRUE(run(L".select all\nERASE\n")) << error();
    expectEveryShortageLeavesTheDrawing(L"", L"U\n", L"REDO\n", L"U\n", L"U");
    expectEveryShortageLeavesTheDrawing(L"", L"REDO\n", L"U\n", L"REDO\n", L"REDO");
}

// Memory that stays short from some point on, on a drawing of a dozen copies of the example: every
// large allocation fails from there, the walk back and its message too. The command still ends
// with a true message, and the session goes on with its drawing.
TEST_F(OutOfMemoryEndToEndTest, MemoryShortFromThenOn)
{
    copyTheExampleADozenTimes();
    constexpr std::size_t kLarge = 64 * 1024;
    ASSERT_TRUE(run(L".select all\n")) << error();
    const std::string before = drawing();
    const long large = allocationsOf(L"ERASE\n", kLarge);
    ASSERT_GT(large, 0);
    ASSERT_TRUE(run(L"U\n")) << error();
    for (long at = 1; at <= large; ++at) {
        SCOPED_TRACE("from large allocation " + std::to_string(at) + " of " + std::to_string(large));
        ASSERT_TRUE(run(L".select all\n")) << error();
        const int said = timesSaid(L"ERASE");
        runShort(L"ERASE\n", at, kLarge, true);
        EXPECT_EQ(timesSaid(L"ERASE"), said + 1) << lastLines();
        EXPECT_EQ(openObjects(), "");
        ASSERT_EQ(firstDifference(before, drawing()), "");
    }
}

// A line that memory was too short to run stops the script there, since what follows builds on
// it: a LINE drawn into the drawing .open was to read, and a .save over that drawing's file.
TEST_F(OutOfMemoryEndToEndTest, ALineThatCouldNotRunStopsTheScript)
{
    constexpr std::size_t kLarge = 64 * 1024;
    const std::filesystem::path file = path("out/demo.kdw");
    const std::wstring open = L".open " + wide(file);
    const std::wstring save = L".save " + wide(file);
    const std::wstring line = L"LINE\n0,0\n10,10\n\n";
    const std::string saved = contentOf(file);
    ASSERT_TRUE(run(L"CLOSE\n")) << error();

    runShort(open + L"\n" + line + save + L"\n", 1, kLarge);
    EXPECT_EQ(error(), L"script:1: out of memory: \"" + open + L"\" was not run");
    EXPECT_EQ(count(L"Command: LINE"), 0);

    ASSERT_TRUE(run(open + L"\n" + line)) << error();
    runShort(save + L"\n" + line, 1, kLarge);
    EXPECT_EQ(error(), L"script:1: out of memory: \"" + save + L"\" was not run");
    EXPECT_EQ(count(L"Command: LINE"), 1);

    EXPECT_EQ(contentOf(file), saved);
    EXPECT_FALSE(std::filesystem::exists(path("out/demo.kdw.tmp")));
}

// A line that runs short of memory while it is taken, with the dialog answers after it, stops the
// script as a line that could not run does, and so does a script that stops while memory stays
// short: the error names the line, and nothing leaves the run.
TEST_F(OutOfMemoryEndToEndTest, ALineShortOfMemoryWhileItIsTakenStopsTheScript)
{
    const std::wstring text = L"_ITEXT\ndialog 115\nset 242 Wand\nok\n-300,-1100\n\n";
    for (long at = 1; at <= 8; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        runShort(text, at);
        EXPECT_TRUE(error().empty() || error().starts_with(L"script:1: ")) << error();
    }
    // Too short even to name the line: the error says so in the words it keeps room for.
    ASSERT_TRUE(session->queueScriptText(L".open nosuch.kdw\n" + text));
    FailingAllocations::failFrom(1, 256, true);
    EXPECT_FALSE(session->run());
    FailingAllocations::stop();
    EXPECT_FALSE(error().empty());
}

// An answer that nothing took is an error however short of memory the run is while it says so,
// from any point on: the run ends, and the answer is not kept for a later question.
TEST_F(OutOfMemoryEndToEndTest, AnAnswerLeftOverWhileMemoryRunsOut)
{
    const std::wstring text = L"answer yes\n";
    ASSERT_TRUE(session->queueScriptText(text));
    FailingAllocations::count();
    EXPECT_FALSE(session->run());
    FailingAllocations::stop();
    const long total = FailingAllocations::counted();
    for (long at = 1; at <= total; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        ASSERT_TRUE(session->queueScriptText(text));
        FailingAllocations::failFrom(at, 0, true);
        const bool ran = session->run();
        FailingAllocations::stop();
        EXPECT_FALSE(ran);
        EXPECT_NE(error(), L"");
        EXPECT_TRUE(run(L"LINE\n0,0\n10,10\n\n")) << error();
    }
}

// A .dump or .svg line that runs short of memory stops the script and leaves the file it was to
// write as it was, with no temporary file beside it (the file is replaced whole, as a drawing is),
// and no object open.
TEST_F(OutOfMemoryEndToEndTest, ADumpOrPictureShortOfMemoryKeepsTheEarlierFile)
{
    for (const std::string file : {"out/drawing.txt", "out/drawing.svg"}) {
        SCOPED_TRACE(file);
        const std::filesystem::path written = path(file);
        const std::wstring line = (written.extension() == ".svg" ? L".svg " : L".dump ") + wide(written) + L"\n";
        ASSERT_TRUE(run(line)) << error();
        const std::string earlier = contentOf(written);
        ASSERT_TRUE(run(L"CIRCLE\n0,0\n5000\n")) << error();
        const long total = allocationsOf(line);
        const std::string later = contentOf(written);
        ASSERT_TRUE(later != earlier);
        for (long at : FailingAllocations::pointsToFail(total, 1, 16)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            std::ofstream(written, std::ios::binary) << earlier;
            runShort(line, at);
            EXPECT_EQ(contentOf(written), error().empty() ? later : earlier);
            EXPECT_FALSE(std::filesystem::exists(path(file + ".tmp")));
            EXPECT_EQ(openObjects(), "");
        }
    }
}

// A save short of memory at points spread over it, most of them in the writers of the drawing's
// objects, each way a drawing is saved: memory running short is said as such, never as an object
// that cannot be written, and the file is the last good one unless the line says that its work
// was done.
TEST_F(OutOfMemoryEndToEndTest, ASaveShortOfMemoryIsSaidAsAShortageAndKeepsTheLastGoodFile)
{
    const std::filesystem::path file = path("out/demo.kdw");
    const std::wstring saves[] = {L".save\n", L"SAVEAS\n\n", L"QSAVE\n", L"CLOSE\nanswer yes\n"};
    // The drawing open, with a change since it was saved.
    const auto prepare = [&] {
        if (std::filesystem::path(acDocManager->curDocument()->fileName()) != file) {
            EXPECT_TRUE(run(L".open " + wide(file) + L"\n")) << error();
        }
        EXPECT_TRUE(run(L"CIRCLE\n0,0\n5000\n")) << error();
    };
    for (const std::wstring& save : saves) {
        SCOPED_TRACE(toUtf8(save));
        prepare();
        const std::string earlier = contentOf(file);
        const long total = allocationsOf(save);
        for (long at : FailingAllocations::pointsToFail(total, 0, 24)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            prepare();
            std::ofstream(file, std::ios::binary) << earlier;
            ASSERT_TRUE(session->queueScriptText(save));
            FailingAllocations::failFrom(at);
            const bool ran = session->run();
            FailingAllocations::stop();
            const std::string said = toUtf8(error());
            EXPECT_EQ(said.find("cannot be written"), std::string::npos) << said;
            EXPECT_TRUE(ran || said.find("out of memory") != std::string::npos) << said;
            EXPECT_EQ(contentOf(file) != earlier, ran || said.find("after its work was done") != std::string::npos)
                << said;
            EXPECT_FALSE(std::filesystem::exists(path("out/demo.kdw.tmp")));
        }
    }
}

// A palette change short of memory at each of its first allocations and at points spread over the
// rest, in the palette's list of the mark's properties among them: memory running short is said as
// such, never as a property the palette does not show or a value it refuses, and the change holds
// whole or stops the script.
TEST_F(OutOfMemoryEndToEndTest, APaletteChangeShortOfMemoryIsSaidAndHoldsWholeOrNotAtAll)
{
    ASSERT_TRUE(run(L".load KOBAR_FormworkPM\n")) << error();
    const std::wstring select = L".select handle " + handleOfFirst(L"QZTRHkote") + L"\n";
    const std::wstring change = select + L".property Basishöhe=5\n";
    const std::wstring row = L"] Basishöhe: ";
    const auto shown = [&] {
        EXPECT_TRUE(run(select + L".palette\n")) << error();
        const std::wstring all = transcript();
        const size_t at = all.rfind(row);
        return at == std::wstring::npos ? std::wstring() : all.substr(at + row.size(), all.find(L'\n', at) - at - row.size());
    };
    const std::wstring before = shown();
    const long total = allocationsOf(change);
    ASSERT_EQ(shown(), L"5");
    ASSERT_TRUE(run(L"U\n")) << error();
    ASSERT_EQ(shown(), before);
    for (long at : FailingAllocations::pointsToFail(total, 16, 64)) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        const int refused = count(L"The palette:");
        ASSERT_TRUE(session->queueScriptText(change));
        FailingAllocations::failFrom(at);
        const bool ran = session->run();
        FailingAllocations::stop();
        EXPECT_EQ(count(L"The palette:"), refused) << lastLines();
        if (ran) {
            EXPECT_EQ(shown(), L"5");
            ASSERT_TRUE(run(L"U\n")) << error();
        } else {
            EXPECT_NE(error().find(L"out of memory"), std::wstring::npos) << toUtf8(error());
            EXPECT_EQ(shown(), before);
        }
    }
}

// A .open that memory runs short in, at points spread over it (some in the readers of Kobar's
// records), reads the whole drawing or fails with a message: a shortage is no damage of a record,
// which would be kept as it is. The session keeps the drawing it had, and nothing is left open.
TEST_F(OutOfMemoryEndToEndTest, AnOpenShortOfMemoryReadsTheWholeDrawingOrFails)
{
    constexpr long kSpreadOverTheOpen = 150;
    const std::filesystem::path copy = path("out/copy.kdw");
    std::filesystem::copy_file(path("out/demo.kdw"), copy);
    const std::wstring open = L".open " + wide(copy) + L"\n";
    ASSERT_TRUE(run(L"LINE\n0,0\n5000,5000\n\n")) << error();
    const std::string had = drawing();
    const long total = allocationsOf(open);
    const std::string whole = drawing();
    ASSERT_TRUE(run(L"CLOSE\n")) << error();
    ASSERT_EQ(firstDifference(had, drawing()), "");
    const int documents = acDocManager->documentCount();
    for (long at : FailingAllocations::pointsToFail(total, 0, kSpreadOverTheOpen)) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        ASSERT_TRUE(session->queueScriptText(open));
        FailingAllocations::failFrom(at);
        const bool opened = session->run();
        FailingAllocations::stop();
        EXPECT_EQ(openObjects(), "");
        if (opened) {
            EXPECT_EQ(firstDifference(whole, drawing()), "") << lastLines();
            ASSERT_TRUE(run(L"CLOSE\n")) << error();
        } else {
            EXPECT_NE(error(), L"");
            EXPECT_EQ(acDocManager->documentCount(), documents);
        }
        ASSERT_EQ(firstDifference(had, drawing()), "") << lastLines();
    }
}

// Where the allocations of an open stand as the drawing becomes current, just before the modules
// set it up, and once it is activated, with their set-up done.
class OpenStages : public AcApDocManagerReactor {
public:
    explicit OpenStages(std::filesystem::path file) : file_(std::move(file)) { acDocManager->addReactor(this); }
    ~OpenStages() override { acDocManager->removeReactor(this); }
    OpenStages(const OpenStages&) = delete;
    OpenStages& operator=(const OpenStages&) = delete;

    void documentBecameCurrent(AcApDocument* document) override
    {
        if (std::filesystem::path(document->fileName()) == file_)
            current = FailingAllocations::counted();
    }
    void documentActivated(AcApDocument* document) override
    {
        if (std::filesystem::path(document->fileName()) == file_)
            activated = FailingAllocations::counted();
    }

    long current = 0;
    long activated = 0;

private:
    std::filesystem::path file_;
};

// A shortage anywhere in the modules' set-up of a drawing being opened ends the open, as any
// shortage in it does: the drawing goes, the one before stays current, and nothing of the modules'
// stays behind (a module that gets by without what it could not have, a log of changes, lets the
// open go on). Opened afterwards, the drawing is copied, saved and exported exactly as in a session
// that never ran short.
TEST_F(OutOfMemoryEndToEndTest, AShortageInTheModulesSetUpOfADrawingEndsItsOpen)
{
    const std::filesystem::path other = path("out/other.kdw");
    const std::filesystem::path exported = path("out/other_Biegeliste.abs");
    const std::wstring open = L".open " + wide(other) + L"\n";
    const std::wstring work = L".clock 2024-03-05 14:30:00\nCOPY\nall\n\n0,0\n10000,0\n\n.save\n"
                              L"_ABSBENDINGLIST\ndialog 114\nok\nCLOSE\n";
    std::filesystem::copy_file(path("out/demo.kdw"), other);
    const std::string source = contentOf(other);
    const std::string had = drawing();
    const int documents = acDocManager->documentCount();
    const std::wstring linkerCaught = L"an exception escaped its message handler";
    long current = 0;
    long activated = 0;
    {
        const OpenStages stages(other);
        allocationsOf(open);
        current = stages.current;
        activated = stages.activated;
    }
    ASSERT_LT(current, activated);
    ASSERT_TRUE(run(work)) << error();
    const std::string saved = contentOf(other);
    const std::string bvbs = contentOf(exported);
    ASSERT_FALSE(bvbs.empty());

    for (long point : FailingAllocations::pointsToFail(activated - current, 16, 40)) {
        const long at = current + point;
        SCOPED_TRACE("allocation " + std::to_string(at) + " of the set-up's " + std::to_string(current + 1) + " to " +
                     std::to_string(activated));
        std::ofstream(other, std::ios::binary) << source;
        std::filesystem::remove(exported);
        const int escaped = count(linkerCaught);
        ASSERT_TRUE(session->queueScriptText(open));
        FailingAllocations::failFrom(at);
        const bool opened = session->run();
        FailingAllocations::stop();
        EXPECT_EQ(count(linkerCaught), escaped) << "the open went on without a module's set-up";
        if (!opened) {
            EXPECT_NE(error().find(L"out of memory"), std::wstring::npos) << error();
            EXPECT_EQ(acDocManager->documentCount(), documents);
            EXPECT_EQ(firstDifference(had, drawing()), "") << lastLines();
            ASSERT_TRUE(run(open)) << error();
        }
        ASSERT_TRUE(run(work)) << error();
        EXPECT_TRUE(contentOf(other) == saved) << "the saved drawing differs";
        EXPECT_TRUE(contentOf(exported) == bvbs) << "the BVBS file differs";
        ASSERT_EQ(firstDifference(had, drawing()), "") << lastLines();
    }
}

// An OPEN that ran short at its end, once its drawing was current, says that the drawing stays:
// it is no longer the drawing the command began in.
TEST_F(OutOfMemoryEndToEndTest, AnOpenThatRanShortAfterItsDrawingCameSaysThatItStays)
{
    const std::filesystem::path other = path("out/other.kdw");
    std::filesystem::copy_file(path("out/demo.kdw"), other);
    const std::wstring open = L"OPEN\n" + wide(other) + L"\n";
    long activated = 0;
    long total = 0;
    {
        const OpenStages stages(other);
        total = allocationsOf(open);
        activated = stages.activated;
    }
    ASSERT_LT(activated, total);
    // What the modules do at OPEN's end may change the drawing.
    const auto close = [this] {
        return run(acDocManager->curDocument()->isModified() ? L"CLOSE\nanswer no\n" : L"CLOSE\n");
    };
    ASSERT_TRUE(close()) << error();
    const std::wstring asBefore = L"Out of memory: OPEN was ended, and the drawing is as it was before it.";
    const std::wstring stays =
        L"Out of memory: OPEN was ended after it made " + wide(other) + L" the current drawing, which stays open.";
    int endedAfter = 0;
    // Runs the open with the allocation failing; whether its drawing stayed open.
    const auto openFailingAt = [&](long at) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        const int saidAsBefore = count(asBefore);
        const int saidStays = count(stays);
        EXPECT_TRUE(session->queueScriptText(open));
        FailingAllocations::failFrom(at);
        session->run();
        FailingAllocations::stop();
        const bool opened = std::filesystem::path(acDocManager->curDocument()->fileName()) == other;
        // What was said fits where the run left the session.
        EXPECT_FALSE(opened && count(asBefore) > saidAsBefore) << lastLines();
        EXPECT_FALSE(!opened && count(stays) > saidStays) << lastLines();
        endedAfter += count(stays) - saidStays;
        if (opened) {
            EXPECT_TRUE(close()) << error();
        }
        return opened;
    };
    for (long point : FailingAllocations::pointsToFail(total - activated, 16, 16))
        openFailingAt(activated + point);
    // The open's drawing stays from an allocation on, where the command's end begins: the points
    // right after it run short in that end (however little it does), the drawing already there.
    long before = activated;
    long from = total;
    while (from - before > 1) {
        const long middle = before + (from - before) / 2;
        (openFailingAt(middle) ? from : before) = middle;
    }
    for (long at = from; at < std::min(total, from + 16); ++at)
        openFailingAt(at);
    EXPECT_GT(endedAfter, 0);
}

// Memory that stays short from a point of a dialog's command on: the command ends, and its dialog's
// window, taken down on the way out, takes no memory, which would end the host. Each run is a
// child process of its own.
TEST_F(OutOfMemoryEndToEndTest, ADialogIsTakenDownWhileMemoryStaysShort)
{
    const std::wstring commands[] = {L"_BENDINGEXPORT\ndialog 111\nok\n",
                                     L"_STEELBARLIST\ndialog 110\nclick 240\nok\n0,-500\n"};
    for (const std::wstring& command : commands) {
        SCOPED_TRACE(toUtf8(command));
        const long total = allocationsOf(command);
        for (long at : FailingAllocations::pointsToFail(total, 8, 40)) {
            SCOPED_TRACE("from allocation " + std::to_string(at) + " of " + std::to_string(total));
            const ChildRun child = inChildProcess([&] {
                EXPECT_TRUE(session->queueScriptText(command));
                FailingAllocations::failFrom(at, 0, true);
                session->run();
                FailingAllocations::stop();
                return std::string("ended");
            });
            EXPECT_TRUE(WIFEXITED(child.status) && child.report == "ended") << "status " << child.status;
        }
    }
}

// Where, among a command's allocations, its guards began to put back what they changed for its
// run: an entity's colour (the highlight of an object under edit) and ORTHOMODE (set by a jig). Each
// is the count as the last change of its kind was begun, a few allocations into the guard's
// destructor. It takes no memory, so that it moves no count.
class PuttingBack : public AcDbDatabaseReactor {
public:
    explicit PuttingBack(AcDbDatabase* database) : database_(database) { database_->addReactor(this); }
    ~PuttingBack() override { database_->removeReactor(this); }
    PuttingBack(const PuttingBack&) = delete;
    PuttingBack& operator=(const PuttingBack&) = delete;

    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (const AcDbEntity* entity = AcDbEntity::cast(object))
            opened_[next_++ % opened_.size()] = {object->objectId(), FailingAllocations::counted(),
                                                 entity->colorIndex()};
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        const AcDbEntity* entity = AcDbEntity::cast(object);
        for (size_t back = 1; entity != nullptr && back <= std::min(next_, opened_.size()); ++back) {
            const Opened& opened = opened_[(next_ - back) % opened_.size()];
            if (opened.id != object->objectId())
                continue;
            if (opened.colour != entity->colorIndex())
                colourBack = opened.at;
            break;
        }
    }
    void headerSysVarWillChange(const AcDbDatabase*, const ACHAR* name) override
    {
        if (std::wstring_view(name) == L"ORTHOMODE")
            orthoModeBack = FailingAllocations::counted();
    }

    long colourBack = 0;
    long orthoModeBack = 0;

private:
    struct Opened {
        AcDbObjectId id;
        long at = 0;
        Adesk::UInt16 colour = 0;
    };
    AcDbDatabase* database_;
    std::array<Opened, 64> opened_{};
    size_t next_ = 0;
};

// One failed allocation at each of the first ones of the guards that put back a command's
// highlight or ORTHOMODE as the command ends, and of the work just before them: the host goes on,
// and the command either did its work or, said to be ended, left the drawing as before it, its
// colours and ORTHOMODE too. Each run is a child process of its own, as an end of the host ends it.
TEST_F(OutOfMemoryEndToEndTest, AShortageWhileACommandPutsBackWhatItChangedEndsOnlyTheCommand)
{
    struct Case {
        const char* name;
        std::wstring prepare;
        std::wstring command;
        long PuttingBack::*putBack;
    };
    const std::wstring barSingle = L"_POSBARSINGLE\npick 0,60\n10,60\ndialog 114\nchoose 249 1\nset 221 100\nok\n";
    const std::wstring cutMulti =
        L"_POSCUTMULTI\n_Points\n4.8,115.2\n195.2,115.2\n100,110\ndialog 113\nchoose 249 1\nok\n";
    // ORTHOMODE on, which the label's jig turns off while it drags (the example's label settings).
    const std::wstring orthoOn = L"SETVAR\nORTHOMODE\n1\n";
    const Case cases[] = {
        {"POSBARSINGLE", L"", barSingle, &PuttingBack::colourBack},
        {"POSCUTMULTI", L"", cutMulti, &PuttingBack::colourBack},
        {"DESCREDIT", L"", L"_DESCREDIT\nhandle 9D\ndialog 110\nset 218 3\nset 217 3\nok\n", &PuttingBack::colourBack},
        {"MARKDASH", barSingle + orthoOn, L"_MARKDASH\nlast\n_Horizontal\n-60,40\n", &PuttingBack::orthoModeBack},
        {"MARKCOMB", cutMulti + orthoOn, L"_MARKCOMB\nlast\n100,160\n", &PuttingBack::orthoModeBack},
    };
    constexpr long kBefore = 8;
    constexpr long kAfter = 16;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(run(row.prepare)) << error();
        const std::string before = hashOf(drawing());
        const ChildCommand whole = runInChild(row.name, row.command, 0, row.putBack);
        ASSERT_TRUE(whole.hostWentOn && whole.said == "done") << whole.said;
        // Each row's guard changed what it puts back.
        ASSERT_GT(whole.point, kBefore) << "nothing was put back";
        ASSERT_NE(whole.drawing, before);
        for (long at = whole.point - kBefore; at <= whole.point + kAfter; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + ", the guard's change begun at " +
                         std::to_string(whole.point));
            const ChildCommand child = runInChild(row.name, row.command, at, row.putBack);
            EXPECT_TRUE(child.hostWentOn) << "status " << child.status;
            if (!child.hostWentOn)
                break;
            if (child.said == "ended") {
                EXPECT_EQ(child.drawing, before) << "walked back, yet the drawing is not as before";
            } else {
                EXPECT_TRUE(child.drawing == before || child.drawing == whole.drawing)
                    << "the drawing is neither as before nor as made";
            }
        }
    }
}

// Where a command's change of a line began among its allocations: the count as a line was last
// opened for write. It takes no memory, so that it moves no count.
class LineChanges : public AcDbDatabaseReactor {
public:
    explicit LineChanges(AcDbDatabase* database) : database_(database) { database_->addReactor(this); }
    ~LineChanges() override { database_->removeReactor(this); }
    LineChanges(const LineChanges&) = delete;
    LineChanges& operator=(const LineChanges&) = delete;

    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (AcDbLine::cast(object) != nullptr)
            lastOpened = FailingAllocations::counted();
    }

    long lastOpened = 0;

private:
    AcDbDatabase* database_;
};

// One failed allocation at each of the first ones of a MOVE's or a COPY's change of a line (where
// the command begins to watch the drawings it changes), and of the work just before it: the command
// is said to be ended, the drawing is as before it, and the host goes on: the command then runs
// whole. Each run is a child process of its own, as an end of the host ends it.
TEST_F(OutOfMemoryEndToEndTest, AShortageAsAMoveOrCopyChangesALineEndsOnlyTheCommand)
{
    const std::pair<std::string, std::wstring> commands[] = {
        {"MOVE", L"MOVE\nlast\n\n0,0\n5000,0\n"},
        {"COPY", L"COPY\nlast\n\n0,0\n5000,0\n\n"},
    };
    constexpr long kBefore = 16;
    constexpr long kAfter = 8;
    ASSERT_TRUE(run(L"LINE\n0,0\n1000,1000\n\n")) << error();
    const std::string before = hashOf(drawing());
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const ChildCommand whole = runInChild(name, command, 0, &LineChanges::lastOpened);
        ASSERT_TRUE(whole.hostWentOn && whole.said == "done") << whole.said;
        ASSERT_GT(whole.point, kBefore) << "no line was changed";
        ASSERT_NE(whole.drawing, before);
        for (long at = whole.point - kBefore; at <= whole.point + kAfter; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + ", the line opened at " + std::to_string(whole.point));
            const ChildCommand child = runInChild(name, command, at, &LineChanges::lastOpened, command);
            ASSERT_TRUE(child.hostWentOn) << "status " << child.status;
            EXPECT_EQ(child.said, "ended");
            EXPECT_EQ(child.drawing, before);
            EXPECT_EQ(child.thenSaid, "done");
        }
    }
}

// A command walked back whole leaves nothing of it to undo: the first U after it takes back the
// command before it, and REDO brings that back.
TEST_F(OutOfMemoryEndToEndTest, UndoAfterACommandWalkedBack)
{
    copyTheExampleADozenTimes();
    const std::string beforeLine = drawing();
    ASSERT_TRUE(run(L"LINE\n0,0\n5000,5000\n\n")) << error();
    const std::string withLine = drawing();
    ASSERT_TRUE(run(L".select all\n")) << error();
    runShort(L"ERASE\n", 1, 64 * 1024);
    ASSERT_EQ(timesSaid(L"ERASE"), 1) << lastLines();
    ASSERT_EQ(firstDifference(withLine, drawing()), "");
    ASSERT_TRUE(run(L"U\n")) << error();
    EXPECT_EQ(firstDifference(beforeLine, drawing()), "") << lastLines();
    ASSERT_TRUE(run(L"REDO\n")) << error();
    EXPECT_EQ(firstDifference(withLine, drawing()), "") << lastLines();
}

// Where the U that a cancelled command sent to take itself back began among the allocations of
// the command's run: the count as the editor's reactors heard it start. It takes no memory, so that
// it moves no count.
class UndoStart : public AcEditorReactor {
public:
    UndoStart() { acedEditor->addReactor(this); }
    ~UndoStart() override { acedEditor->removeReactor(this); }
    UndoStart(const UndoStart&) = delete;
    UndoStart& operator=(const UndoStart&) = delete;

    void commandWillStart(const ACHAR* name) override
    {
        if (std::wstring_view(name) == L"U")
            at = FailingAllocations::counted();
    }

    long at = 0;
};

// One failed allocation at each of the first ones of the U that a live edit's Cancel sends, and at
// points spread over the rest of it (its walk, what the modules do at its end): the U is ended, yet
// the drawing is as it was before the cancelled command, with no edit of the dialog's and no
// highlight colour left in what it edited.
TEST_F(OutOfMemoryEndToEndTest, AShortageInTheUThatACancelSendsLeavesTheDrawingAsBeforeTheCommand)
{
    const std::pair<std::string, std::wstring> cancels[] = {
        {"DESCREDIT", L"_DESCREDIT\nhandle 9D\ndialog 110\nset 218 3\nset 217 3\ncancel\n"},
        {"CHANGEPOS",
         L"_CHANGEPOS\nhandle " + handleOfFirst(L"QZTRPosHeraus") + L"\ndialog 110\nchoose 271 16\ncancel\n"},
    };
    const std::string before = drawing();
    for (const auto& [name, command] : cancels) {
        SCOPED_TRACE(name);
        long start = 0;
        long total = 0;
        {
            const UndoStart watch;
            total = allocationsOf(command);
            start = watch.at;
        }
        ASSERT_GT(start, 0) << "no U was sent";
        ASSERT_EQ(firstDifference(before, drawing()), "");
        for (long at : FailingAllocations::pointsToFail(total - start, 16, 48)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of the U's " + std::to_string(total - start));
            runShort(command, start + at);
            EXPECT_EQ(openObjects(), "");
            const std::string difference = firstDifference(before, drawing());
            EXPECT_EQ(difference, "") << lastLines();
            // The next run starts from the drawing as it was opened.
            if (!difference.empty()) {
                ASSERT_TRUE(run(L"CLOSE\nanswer no\n.open " + wide(path("out/demo.kdw")) + L"\n")) << error();
            }
        }
    }
}

// Memory that stays short from some point on as the session ends: every allocation of a page or
// more fails from there. A document reactor that runs short while the drawings close (the data
// module's, reading the settings of the drawing that becomes current) misses that notification,
// and the host says so, on the command line and as the run's error; every drawing closes all the
// same and the modules unload.
TEST_F(OutOfMemoryEndToEndTest, SessionEndingShortOfMemory)
{
    constexpr std::size_t kPage = 4096;
    stop([] { FailingAllocations::count(kPage); });
    FailingAllocations::stop();
    const long total = FailingAllocations::counted();
    ASSERT_GT(total, 0);
    int said = 0;
    for (long at = 1; at <= total; ++at) {
        SCOPED_TRACE("from allocation " + std::to_string(at) + " of " + std::to_string(total));
        session = &start({}, {}, application());
        ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("out/demo.kdw")) + L"\n")) << error();
        const bool endedWhole = stop([at] { FailingAllocations::failFrom(at, kPage, true); });
        FailingAllocations::stop();
        EXPECT_EQ(acDocManager->documentCount(), 0);
        EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 0U);
        EXPECT_EQ(endedWhole, error().empty()) << toUtf8(error());
        if (Transcript::instance().text().find(L"Out of memory while a drawing closed") != std::wstring::npos) {
            ++said;
            EXPECT_FALSE(endedWhole);
        }
    }
    EXPECT_GT(said, 0);
}

// A run that memory stays short in from a point of its command on, to the session's end: the run
// stops with its message, and the session then ends without a shortage escaping it, as cadhost does
// with exit status 1 (its modules' unloads that run short too are noted, not thrown through the
// session's end, which says so). A run that did all its work before memory ran short, and whose end
// did too, ends with 0. Each run is a child process of its own.
TEST_F(OutOfMemoryEndToEndTest, SessionEndingWhileMemoryStaysShort)
{
    const std::wstring command = L".select all\nERASE\n";
    const long total = allocationsOf(command);
    ASSERT_TRUE(run(L"U\n")) << error();
    int stopped = 0;
    for (long at : FailingAllocations::pointsToFail(total, 8, 24)) {
        SCOPED_TRACE("from allocation " + std::to_string(at) + " of " + std::to_string(total));
        const ChildRun child = inChildProcess([&] {
            const bool queued = session->queueScriptText(command);
            FailingAllocations::failFrom(at, 0, true);
            const bool ran = queued && session->run();
            const bool said = !session->error().empty();
            FailingAllocations::stop();
            // Short again from the end's first allocation on, once its transcript is kept.
            const bool endedWhole = stop([] { FailingAllocations::failFrom(1, 0, true); });
            FailingAllocations::stop();
            if (ran && endedWhole)
                return std::string("exit 0");
            return std::string((ran || said) && !error().empty() ? "exit 1" : "stopped without a message");
        });
        ASSERT_TRUE(WIFEXITED(child.status)) << "status " << child.status;
        stopped += child.report == "exit 1";
        EXPECT_TRUE(child.report == "exit 1" || child.report == "exit 0") << child.report;
    }
    EXPECT_GT(stopped, 0);
}

} // namespace
