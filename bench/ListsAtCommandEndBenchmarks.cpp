// What the lists of a drawing cost the commands in it, in a building detailed by command
// (BuildingScript.h) of 1 000 positions: without a list, with one bar list of every position, one
// bar list and a bending schedule, five bar lists, and five bar lists and a bending schedule, all
// placed beside the building. The building is made once and saved in each of these five ways.
//
// In each drawing, read from its file (the first SETVAR and the first pick after the open untimed),
// on its middle position: a view command (ZOOM Window); DESCREDIT cancelled with nothing changed,
// and CHANGEPOS and DESCREDIT cancelled after a field was changed (the dialog writes the live
// value, and the U it queues takes it back); and the edits CHANGEPOS of the diameter, DESCREDIT
// with its counts changed and OK, ERASE of the position with everything that hangs on it (a
// window), STRETCH of its cell (a crossing window) and MOVE of a distribution, each timed with its
// U ("u_ms") and its REDO ("redo_ms"), then taken back untimed. Also the five bar lists placed in
// the drawing without lists, and the bending schedule beside them.
//
// Then each drawing opened anew: `.open` (the script line) and OPEN (the command), each with the
// first and the next SETVAR of a host variable after it; the first ZOOM Extents after an open with
// the REGEN after it ("regen_ms", and "of_regen" the one over the other); and the first QSAVE after
// an open (of a copy of the file). Every figure is the CPU time of the benchmark's thread.
#include "BenchSession.h"
#include "BuildingScript.h"
#include "ModuleSession.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using namespace BuildingScript;

constexpr int kPositions = 1000;
constexpr int kBarLists = 5;
// Beside the building, clear of everything the commands pick; the schedule after the bar lists.
constexpr double kListX = -100000.0;
constexpr double kListSpacing = 20000.0;

// The lists a drawing of the building has.
struct Listed {
    const char* suffix;
    int barLists;
    bool schedule;
};
constexpr Listed kDrawings[] = {{"_WithoutLists", 0, false},
                                {"_WithOneBarList", 1, false},
                                {"_WithOneBarListAndSchedule", 1, true},
                                {"_WithFiveBarLists", kBarLists, false},
                                {"_WithFiveBarListsAndSchedule", kBarLists, true}};
constexpr int kWithoutLists = 0;
constexpr int kWithFiveBarLists = 3;
constexpr int kWithFiveBarListsAndSchedule = 4;
constexpr int kDrawingCount = static_cast<int>(std::size(kDrawings));

std::unique_ptr<HostSession> building;
// The drawing of kDrawings the session holds, warmed up for the commands; -1 when none.
int current = -1;

// A folder of this run for the drawings, removed at the end.
const std::filesystem::path& benchFolder()
{
    static const std::filesystem::path folder = makeRunFolder("kobar-lists-bench");
    return folder;
}

std::wstring fileOf(int drawing)
{
    return (benchFolder() / (std::string("building") + kDrawings[drawing].suffix + ".kdw")).wstring();
}

// A copy of a drawing's file, for the commands that write the file they read.
std::wstring scratchFile()
{
    return (benchFolder() / "scratch.kdw").wstring();
}

std::wstring placeBarList(int list)
{
    return L"_STEELBARLIST\ndialog 110\nclick 240\nok\n" + std::to_wstring(kListX - kListSpacing * list) + L",0\n";
}

std::wstring placeSchedule()
{
    return L"_BENDINGLIST\ndialog 110\nclick 240\nok\n" + std::to_wstring(kListX - kListSpacing * kBarLists) + L",0\n";
}

void runOrAbort(const std::wstring& script)
{
    if (!runScript(*building, script))
        std::abort();
}

// A drawing with changes is closed without keeping them.
std::wstring closing()
{
    const AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return {};
    return document->isModified() ? L"CLOSE\nanswer no\n" : L"CLOSE\n";
}

// The building, and each drawing of kDrawings saved: the lists are added to the drawing saved last,
// or to the building without lists read back where that drawing has more than is wanted.
void build()
{
    building = startWithCommandModules();
    building->loadModule(L"KOBAR_ListUI");
    std::wstring script;
    for (int i = 0; i < kPositions; ++i)
        for (const std::wstring& command : positionCommands(i))
            script += command;
    runOrAbort(script + L".save " + fileOf(kWithoutLists) + L"\n");
    // What the session's drawing has.
    int barLists = 0;
    bool schedule = false;
    for (int drawing = 1; drawing < kDrawingCount; ++drawing) {
        const Listed& listed = kDrawings[drawing];
        script.clear();
        if (schedule || barLists > listed.barLists) {
            script = closing() + L".open " + fileOf(kWithoutLists) + L"\n";
            barLists = 0;
            schedule = false;
        }
        for (; barLists < listed.barLists; ++barLists)
            script += placeBarList(barLists);
        if (listed.schedule)
            script += placeSchedule();
        schedule = listed.schedule;
        runOrAbort(script + L".save " + fileOf(drawing) + L"\n");
    }
}

Cell middle()
{
    return cellOf(kPositions / 2);
}

const std::wstring kSetVar = L"_SETVAR\nCMDECHO\n1\n";

std::wstring descrEdit(const std::wstring& steps)
{
    return L"_DESCREDIT\npick " + middle()(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\n" + steps;
}

// The first command after an open and the first pick, which measures the drawing for the picks.
std::wstring warmUp()
{
    return kSetVar + descrEdit(L"cancel\n");
}

// The session holds that drawing, read from its file, with the first command and pick done.
void use(int drawing)
{
    if (current == drawing)
        return;
    runOrAbort(closing() + L".open " + fileOf(drawing) + L"\n" + warmUp());
    current = drawing;
}

// One script of an iteration; timed into its counter (the mean over the iterations), or untimed
// without one.
struct Step {
    const char* counter;
    std::wstring script;
};

// Each iteration runs `before` untimed, then the steps in order; the first timed step is the
// iteration's time.
void timeSteps(benchmark::State& state, const std::vector<Step>& steps, const std::function<void()>& before = {})
{
    std::map<std::string, double> totals;
    for (auto _ : state) {
        if (before)
            before();
        bool first = true;
        for (const Step& step : steps) {
            const double milliseconds = cpuMilliseconds(state, *building, step.script);
            if (step.counter == nullptr)
                continue;
            totals[step.counter] += milliseconds;
            if (first)
                state.SetIterationTime(milliseconds / 1000.0);
            first = false;
        }
    }
    for (const auto& [counter, total] : totals)
        state.counters[counter] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void timeCommand(benchmark::State& state, const std::wstring& command)
{
    timeSteps(state, {{"cpu_ms", command}});
}

// The edit, its U and its REDO, then U again so that each iteration starts from the same drawing.
void timeEdit(benchmark::State& state, const std::wstring& edit)
{
    timeSteps(state, {{"cpu_ms", edit}, {"u_ms", L"U\n"}, {"redo_ms", L"REDO\n"}, {nullptr, L"U\n"}});
}

void BM_ZoomWindow(benchmark::State& state)
{
    const Cell c = middle();
    timeCommand(state, L"ZOOM\nW\n" + c(kWindowFrom.x, kWindowFrom.y) + L"\n" + c(kWindowTo.x, kWindowTo.y) + L"\n");
}

void BM_DescrEditCancel(benchmark::State& state)
{
    timeCommand(state, descrEdit(L"cancel\n"));
}

void BM_DescrEditChangedCancel(benchmark::State& state)
{
    timeCommand(state, descrEdit(L"set 218 9\nset 217 9\ncancel\n"));
}

std::wstring changePos(const std::wstring& end)
{
    return L"_CHANGEPOS\npick " + middle()(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\n" + end;
}

void BM_ChangePosChangedCancel(benchmark::State& state)
{
    timeCommand(state, changePos(L"cancel\n"));
}

void BM_ChangePos(benchmark::State& state)
{
    timeEdit(state, changePos(L"ok\n"));
}

void BM_DescrEditOk(benchmark::State& state)
{
    timeEdit(state, descrEdit(L"set 218 7\nset 217 7\nok\n"));
}

void BM_ErasePosition(benchmark::State& state)
{
    const Cell c = middle();
    timeEdit(state, L"ERASE\nwindow " + c(kWindowFrom.x, kWindowFrom.y) + L" " + c(kWindowTo.x, kWindowTo.y) + L"\n\n");
}

void BM_StretchCell(benchmark::State& state)
{
    const Cell c = middle();
    timeEdit(state, L"STRETCH\ncrossing " + c(kWindowFrom.x, kWindowFrom.y) + L" " + c(kWindowTo.x, kWindowTo.y) +
                        L"\n\n0,0\n10,0\n");
}

void BM_MoveDistribution(benchmark::State& state)
{
    timeEdit(state, L"MOVE\npick " + middle()(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n");
}

// Lists placed in the drawing that lacks them, each iteration's figure the sum; the first command
// and pick after them are not timed. The session then holds the drawing with them.
void timePlacing(benchmark::State& state, int from, int to, const std::vector<std::wstring>& placings)
{
    use(from);
    for (auto _ : state) {
        double total = 0.0;
        for (const std::wstring& placing : placings)
            total += cpuMilliseconds(state, *building, placing);
        state.SetIterationTime(total / 1000.0);
        cpuMilliseconds(state, *building, warmUp());
    }
    current = to;
}

void BM_PlaceBarLists(benchmark::State& state)
{
    std::vector<std::wstring> placings;
    for (int list = 0; list < kBarLists; ++list)
        placings.push_back(placeBarList(list));
    timePlacing(state, kWithoutLists, kWithFiveBarLists, placings);
}

void BM_PlaceSchedule(benchmark::State& state)
{
    timePlacing(state, kWithFiveBarLists, kWithFiveBarListsAndSchedule, {placeSchedule()});
}

// The opens: each iteration closes the drawing untimed first.
void timeAfterClosing(benchmark::State& state, const std::vector<Step>& steps,
                      const std::function<void()>& alsoBefore = {})
{
    timeSteps(state, steps, [&] {
        cpuMilliseconds(state, *building, closing());
        if (alsoBefore)
            alsoBefore();
    });
    current = -1;
}

void BM_DotOpen(benchmark::State& state, int drawing)
{
    timeAfterClosing(
        state,
        {{"cpu_ms", L".open " + fileOf(drawing) + L"\n"}, {"first_setvar_ms", kSetVar}, {"next_setvar_ms", kSetVar}});
}

void BM_OpenCommand(benchmark::State& state, int drawing)
{
    timeAfterClosing(
        state,
        {{"cpu_ms", L"OPEN\n" + fileOf(drawing) + L"\n"}, {"first_setvar_ms", kSetVar}, {"next_setvar_ms", kSetVar}});
}

void BM_FirstZoomExtentsAfterOpen(benchmark::State& state, int drawing)
{
    timeAfterClosing(
        state, {{nullptr, L".open " + fileOf(drawing) + L"\n"}, {"cpu_ms", L"ZOOM\n_E\n"}, {"regen_ms", L"REGEN\n"}});
    state.counters["of_regen"] = state.counters["cpu_ms"] / state.counters["regen_ms"];
}

void BM_FirstQSaveAfterOpen(benchmark::State& state, int drawing)
{
    timeAfterClosing(state, {{nullptr, L".open " + scratchFile() + L"\n"}, {"cpu_ms", L"QSAVE\n"}}, [drawing] {
        std::filesystem::copy_file(fileOf(drawing), scratchFile(), std::filesystem::copy_options::overwrite_existing);
    });
}

// The commands in one drawing, read from its file.
void addCommands(int drawing)
{
    const std::string suffix = kDrawings[drawing].suffix;
    const auto inDrawing = [&](const char* name, void (*function)(benchmark::State&), int iterations) {
        registerSelfTimed((name + suffix).c_str(),
                          [drawing, function](benchmark::State& state) {
                              use(drawing);
                              function(state);
                          },
                          kPositions, iterations);
    };
    inDrawing("BM_ZoomWindow", BM_ZoomWindow, 10);
    inDrawing("BM_DescrEditCancel", BM_DescrEditCancel, 10);
    inDrawing("BM_DescrEditChangedCancel", BM_DescrEditChangedCancel, 5);
    inDrawing("BM_ChangePosChangedCancel", BM_ChangePosChangedCancel, 5);
    inDrawing("BM_ChangePos", BM_ChangePos, 5);
    inDrawing("BM_DescrEditOk", BM_DescrEditOk, 5);
    inDrawing("BM_ErasePosition", BM_ErasePosition, 5);
    inDrawing("BM_StretchCell", BM_StretchCell, 5);
    inDrawing("BM_MoveDistribution", BM_MoveDistribution, 5);
}

// The opens of one drawing's file.
void addOpens(int drawing)
{
    const std::string suffix = kDrawings[drawing].suffix;
    for (const auto& [name, function] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&, int)>>{
             {"BM_DotOpen", BM_DotOpen},
             {"BM_OpenCommand", BM_OpenCommand},
             {"BM_FirstZoomExtentsAfterOpen", BM_FirstZoomExtentsAfterOpen},
             {"BM_FirstQSaveAfterOpen", BM_FirstQSaveAfterOpen}})
        registerSelfTimed((name + suffix).c_str(),
                          [drawing, function](benchmark::State& state) { function(state, drawing); }, kPositions, 3);
}

} // namespace

// The drawings are measured in the order of kDrawings, the five bar lists and the schedule placed
// where their drawing comes; the opens after all the commands.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    build();
    for (int drawing = 0; drawing < kDrawingCount; ++drawing) {
        if (drawing == kWithFiveBarLists)
            registerSelfTimed("BM_PlaceBarLists", BM_PlaceBarLists, kPositions, 1);
        if (drawing == kWithFiveBarListsAndSchedule)
            registerSelfTimed("BM_PlaceSchedule", BM_PlaceSchedule, kPositions, 1);
        addCommands(drawing);
    }
    for (int drawing = 0; drawing < kDrawingCount; ++drawing)
        addOpens(drawing);
    benchmark::RunSpecifiedBenchmarks();
    building.reset();
    std::filesystem::remove_all(benchFolder());
    benchmark::Shutdown();
    return 0;
}
