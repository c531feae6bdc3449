// A building detailed by command, as an engineer details one (BuildingScript.h: positions made
// with POSMAIN and placed, laid out along edges, in section and as grids, marked and labelled),
// measured at 250, 500 and 1 000 positions (a drawing numbers at most 1 000): building it
// (BM_Build saves it, closes it to tell what the session kept for the script, and reads it back
// for the drawing's own memory; BM_Load reads it back, so that --benchmark_filter=-BM_Build
// measures the commands in the drawings of an earlier run); a click, the first click after reading
// the drawing, and `last`; MOVE, COPY, CHANGEPOS, DESCREDIT, POSBORDER, POSCUTMULTI and ERASE of
// one position, and ERASE of everything, each taken back with U (the U of MOVE and of both ERASEs
// timed too); open, QSAVE (also the first after an open), REGEN, and ZOOM Extents beside it (with
// nothing changed, after a CHANGEPOS, and the first after an open). Every figure is wall time, with the
// thread's CPU time beside it ("cpu_ms").
#include "BuildingScript.h"
#include "ModuleSession.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DatabaseCore.h"
#include "ed/EntityFinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

using namespace BuildingScript;

// The process's peak resident memory so far (VmHWM), in megabytes.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct Building {
    std::unique_ptr<HostSession> session;
    std::wstring file;
    int positions = 0;
};
Building building;

std::wstring fileOf(int positions)
{
    return (std::filesystem::temp_directory_path() / ("kobar-building-" + std::to_string(positions) + ".kdw")).wstring();
}

// Runs the script as the timed part of an iteration: wall time as the iteration's time, the
// thread's CPU time added to cpuSeconds.
bool runTimed(benchmark::State& state, const std::wstring& script, double& cpuSeconds)
{
    const double cpuBefore = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const bool ran = runScript(*building.session, script);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpuSeconds += threadCpuSeconds() - cpuBefore;
    if (!ran)
        state.SkipWithError(("the script failed: " + std::string(building.session->error().begin(),
                                                                  building.session->error().end()))
                                .c_str());
    return ran;
}

bool needsBuilding(benchmark::State& state)
{
    if (building.positions == static_cast<int>(state.range(0)))
        return false;
    state.SkipWithError("the building of this size is made by BM_Build in the same run");
    return true;
}

// Builds the drawing by command, timed; saves it untimed.
void BM_Build(benchmark::State& state)
{
    const int positions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        building.session.reset();
        building.session = startWithCommandModules();
        building.positions = positions;
        building.file = fileOf(positions);
        std::wstring script;
        for (int i = 0; i < positions; ++i)
            for (const std::wstring& command : positionCommands(i))
                script += command;
        const double heapBefore = heapMegabytes();
        double cpuSeconds = 0.0;
        if (!runTimed(state, script, cpuSeconds))
            return;
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        const double commands = static_cast<double>(positions) * static_cast<double>(positionCommands(0).size());
        state.counters["cpu_ms"] = cpuSeconds * 1000.0;
        state.counters["heap_MB"] = heapMegabytes() - heapBefore;
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["undo_B_a_command"] = static_cast<double>(database->core().undo().filedBytes()) / commands;
        state.counters["placing_commands"] = static_cast<double>(positions) * kPlacingCommands;
        if (!runScript(*building.session, L".save " + building.file + L"\n"))
            state.SkipWithError("the save failed");
        state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(building.file)) / (1024.0 * 1024.0);
        // Closed, the session holds only what it kept for the script (dialog log, command line);
        // the drawing read back alone is the drawing's own memory.
        if (!runScript(*building.session, L"CLOSE\n"))
            state.SkipWithError("the drawing could not be closed");
        const double heapClosed = heapMegabytes();
        if (!runScript(*building.session, L".open " + building.file + L"\n"))
            state.SkipWithError("the drawing could not be read back");
        state.counters["drawing_MB"] = heapMegabytes() - heapClosed;
        state.counters["script_kept_B_a_placing_command"] =
            (heapClosed - heapBefore) * 1024.0 * 1024.0 / (static_cast<double>(positions) * kPlacingCommands);
    }
}

// The building read from the file BM_Build saved, in this run or an earlier one: the commands
// below are measured in it, also with a build of the host too slow to build it again.
void BM_Load(benchmark::State& state)
{
    const int positions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        building.session.reset();
        building.session = startWithCommandModules();
        building.positions = 0;
        building.file = fileOf(positions);
        double cpuSeconds = 0.0;
        if (!runTimed(state, L".open " + building.file + L"\n", cpuSeconds))
            return;
        building.positions = positions;
        state.counters["cpu_ms"] = cpuSeconds * 1000.0;
    }
}

// The middle position of the building, where each command is measured.
Cell middle()
{
    return cellOf(building.positions / 2);
}

// Per iteration: `before` untimed, `timed` timed, `after` untimed.
void timeCommand(benchmark::State& state, const std::wstring& before, const std::wstring& timed,
                 const std::wstring& after)
{
    if (needsBuilding(state))
        return;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        if (!before.empty() && !runScript(*building.session, before)) {
            state.SkipWithError("the script before the command failed");
            return;
        }
        if (!runTimed(state, timed, cpuSeconds))
            return;
        if (!after.empty() && !runScript(*building.session, after)) {
            state.SkipWithError("the script after the command failed");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

// Per iteration: `before` untimed, then a call of the host in process, timed.
template <class Call> void timeCall(benchmark::State& state, const std::wstring& before, Call call)
{
    if (needsBuilding(state))
        return;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        if (!before.empty() && !runScript(*building.session, before)) {
            state.SkipWithError("the script before the call failed");
            return;
        }
        const double cpuBefore = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const bool found = call();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds += threadCpuSeconds() - cpuBefore;
        if (!found)
            state.SkipWithError("nothing found");
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

// A click on a placed bar of the middle position.
bool clickOnAPlacedBar()
{
    const Cell c = middle();
    return !EntityFinder::pickAt(AcGePoint3d(c.x + kPlacedX[1] + 200, c.y, 0.0), EntityFinder::aperture()).isEmpty();
}

void BM_Click(benchmark::State& state)
{
    timeCall(state, L"", clickOnAPlacedBar);
}

// The first click after the drawing was read again.
void BM_ClickAfterOpen(benchmark::State& state)
{
    timeCall(state, L".save " + building.file + L"\nCLOSE\n.open " + building.file + L"\n", clickOnAPlacedBar);
}

void BM_Last(benchmark::State& state)
{
    timeCall(state, L"", [] { return !EntityFinder::last().isNull(); });
}

std::wstring moveOfADistribution()
{
    return L"MOVE\npick " + middle()(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n";
}

void BM_Move(benchmark::State& state)
{
    timeCommand(state, L"", moveOfADistribution(), L"U\n");
}

void BM_MoveU(benchmark::State& state)
{
    timeCommand(state, moveOfADistribution(), L"U\n", L"");
}

void BM_Copy(benchmark::State& state)
{
    timeCommand(state, L"", L"COPY\npick " + middle()(kEdgeX[1] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n0,150\n\n",
                L"U\n");
}

// The middle position's diameter changed: its placed bars and labels are drawn anew.
std::wstring changePosOfTheMiddle()
{
    return L"_CHANGEPOS\npick " + middle()(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n";
}

void BM_ChangePos(benchmark::State& state)
{
    timeCommand(state, L"", changePosOfTheMiddle(), L"U\n");
}

std::wstring descrEdit(const wchar_t* answer)
{
    return L"_DESCREDIT\npick " + middle()(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\n" + answer + L"\n";
}

void BM_DescrEditOk(benchmark::State& state)
{
    timeCommand(state, L"", descrEdit(L"ok"), L"U\n");
}

void BM_DescrEditCancel(benchmark::State& state)
{
    timeCommand(state, L"", descrEdit(L"cancel"), L"");
}

// An edge of 1 m beside the middle position's distributions, laid out by the command and taken back
// with its line.
constexpr double kFreeEdgeX = 2800;

std::wstring edgeLine()
{
    const Cell c = middle();
    return L"LINE\n" + c(kFreeEdgeX, kDistributionY) + L"\n" + c(kFreeEdgeX + 100, kDistributionY) + L"\n\n";
}

void BM_PosBorder(benchmark::State& state)
{
    const Cell c = middle();
    timeCommand(state, edgeLine(),
                L"_POSBORDER\npick " + c(kFreeEdgeX + 50, kDistributionY) + L"\n\n\n" +
                    c(kFreeEdgeX + 50, kDistributionY + 50) + L"\npick " + c(kSegmentLabel.x, kSegmentLabel.y) +
                    L"\ndialog 110\nok\n",
                L"U\nU\n");
}

void BM_PosCutMulti(benchmark::State& state)
{
    const Cell c = middle();
    timeCommand(state, edgeLine(),
                L"_POSCUTMULTI\npick " + c(kFreeEdgeX + 50, kDistributionY) + L"\n\n\n" +
                    c(kFreeEdgeX + 50, kDistributionY + 10) + L"\ndialog 113\nchoose 249 " +
                    std::to_wstring(building.positions / 2 + 1) + L"\nok\n",
                L"U\nU\n");
}

// The middle position with everything that hangs on it: its cell's window.
std::wstring eraseOfAPosition()
{
    const Cell c = middle();
    return L"ERASE\nwindow " + c(kWindowFrom.x, kWindowFrom.y) + L" " + c(kWindowTo.x, kWindowTo.y) + L"\n\n";
}

void BM_ErasePosition(benchmark::State& state)
{
    timeCommand(state, L"", eraseOfAPosition(), L"U\n");
}

void BM_ErasePositionU(benchmark::State& state)
{
    timeCommand(state, eraseOfAPosition(), L"U\n", L"");
}

// Every entity of the drawing.
constexpr wchar_t kEraseAll[] = L"ERASE\nall\n\n";

void BM_EraseAll(benchmark::State& state)
{
    timeCommand(state, L"", kEraseAll, L"U\n");
}

void BM_EraseAllU(benchmark::State& state)
{
    timeCommand(state, kEraseAll, L"U\n", L"");
}

void BM_Regen(benchmark::State& state)
{
    timeCommand(state, L"", L"REGEN\n", L"");
}

// ZOOM Extents: with nothing changed since the last one, after a CHANGEPOS of one position (what
// changed is measured again), and the first after the drawing was read again (the extents the
// open took as it measured the outlines).
constexpr wchar_t kZoomExtents[] = L"ZOOM\n_E\n";

void BM_ZoomExtents(benchmark::State& state)
{
    timeCommand(state, kZoomExtents, kZoomExtents, L"");
}

void BM_ZoomExtentsAfterChangePos(benchmark::State& state)
{
    timeCommand(state, changePosOfTheMiddle(), kZoomExtents, L"U\n");
}

void BM_FirstZoomExtentsAfterOpen(benchmark::State& state)
{
    timeCommand(state, L".save " + building.file + L"\nCLOSE\n.open " + building.file + L"\n", kZoomExtents, L"");
}

void BM_QSave(benchmark::State& state)
{
    timeCommand(state, L"", L"QSAVE\n", L"");
}

// The first QSAVE after the drawing was read again: it copies every entity's graphics from the
// file read.
void BM_FirstQSave(benchmark::State& state)
{
    timeCommand(state, L".save " + building.file + L"\nCLOSE\n.open " + building.file + L"\n", L"QSAVE\n", L"");
}

// The QSAVE after that first one, in the same drawing read again: what "the next" QSAVE of a read
// drawing costs.
void BM_NextQSaveAfterOpen(benchmark::State& state)
{
    timeCommand(state, L".save " + building.file + L"\nCLOSE\n.open " + building.file + L"\nQSAVE\n", L"QSAVE\n",
                L"");
}

void BM_Open(benchmark::State& state)
{
    timeCommand(state, L".save " + building.file + L"\nCLOSE\n", L".open " + building.file + L"\n", L"");
}

// In a process of its own (--benchmark_filter=BM_OpenThenRegenPeak/N, after a run that built and
// saved the drawing): the process's peak after opening the drawing, and after a REGEN of it; and
// what the open added to the peak against the heap the drawing's objects hold after it.
void BM_OpenThenRegenPeak(benchmark::State& state)
{
    if (building.positions != 0) {
        state.SkipWithError("run alone, after a run that saved the building");
        return;
    }
    for (auto _ : state) {
        auto session = startWithCommandModules();
        const double peakBefore = peakMegabytes();
        const double heapBefore = heapMegabytes();
        if (!runScript(*session, L".open " + fileOf(static_cast<int>(state.range(0))) + L"\n")) {
            state.SkipWithError("the drawing could not be opened");
            return;
        }
        const double afterOpen = peakMegabytes();
        const double drawingHeap = heapMegabytes() - heapBefore;
        state.counters["drawing_heap_MB"] = drawingHeap;
        state.counters["open_peak_to_heap"] = (afterOpen - peakBefore) / drawingHeap;
        runScript(*session, L"REGEN\n");
        const double afterRegen = peakMegabytes();
        state.counters["peak_open_MB"] = afterOpen;
        state.counters["peak_regen_MB"] = afterRegen;
        state.counters["ratio"] = afterRegen / afterOpen;
    }
}

} // namespace

// Each size is built once, then measured, before the next.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int positions : {250, 500, 1000}) {
        auto add = [&](const char* name, void (*function)(benchmark::State&), int iterations) {
            registerSelfTimed(name, function, positions, iterations);
        };
        add("BM_Build", BM_Build, 1);
        add("BM_Load", BM_Load, 1);
        add("BM_Click", BM_Click, 5);
        add("BM_Last", BM_Last, 5);
        add("BM_ClickAfterOpen", BM_ClickAfterOpen, 3);
        add("BM_Move", BM_Move, 5);
        add("BM_MoveU", BM_MoveU, 5);
        add("BM_Copy", BM_Copy, 5);
        add("BM_ChangePos", BM_ChangePos, 5);
        add("BM_DescrEditOk", BM_DescrEditOk, 5);
        add("BM_DescrEditCancel", BM_DescrEditCancel, 5);
        add("BM_PosBorder", BM_PosBorder, 5);
        add("BM_PosCutMulti", BM_PosCutMulti, 5);
        add("BM_ErasePosition", BM_ErasePosition, 5);
        add("BM_ErasePositionU", BM_ErasePositionU, 5);
        add("BM_EraseAll", BM_EraseAll, 5);
        add("BM_EraseAllU", BM_EraseAllU, 5);
        add("BM_Regen", BM_Regen, 3);
        add("BM_ZoomExtents", BM_ZoomExtents, 5);
        add("BM_ZoomExtentsAfterChangePos", BM_ZoomExtentsAfterChangePos, 5);
        add("BM_FirstZoomExtentsAfterOpen", BM_FirstZoomExtentsAfterOpen, 3);
        add("BM_QSave", BM_QSave, 3);
        add("BM_FirstQSave", BM_FirstQSave, 3);
        add("BM_NextQSaveAfterOpen", BM_NextQSaveAfterOpen, 3);
        add("BM_Open", BM_Open, 3);
        benchmark::RegisterBenchmark("BM_OpenThenRegenPeak", BM_OpenThenRegenPeak)
            ->Arg(positions)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    building.session.reset();
    benchmark::Shutdown();
    return 0;
}
