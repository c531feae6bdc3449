// A building detailed by command, as an engineer details one: each position made with POSMAIN from
// a drawn L-shaped bar and placed three times, laid out twice along an edge (POSBORDER), twice in
// section (POSCUTMULTI) and twice as a free grid (POSRASTERFREE), its placed bars marked with dashes
// (MARKDASH), its distributions with combs and lines (MARKCOMB, MARKLINE), and one free label each
// (DESCRPLACED). Measured at 250, 500 and 1 000 positions: building it; a click and `last`; MOVE,
// COPY, CHANGEPOS, DESCREDIT, POSBORDER, POSCUTMULTI and ERASE of one position, each taken back with
// U (the U of MOVE and of ERASE timed too); open, QSAVE and REGEN. Every figure is wall time, with
// the thread's CPU time beside it ("cpu_ms").
#include "ModuleSession.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DatabaseCore.h"
#include "ed/EntityFinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Each position has a square of the building to itself.
constexpr int kCell = 5000;
constexpr int kCellsInARow = 25;

std::wstring at(double x, double y)
{
    auto text = [](double value) {
        std::wstring number = std::to_wstring(value);
        number.erase(number.find_last_not_of(L'0') + 1);
        if (number.back() == L'.')
            number.pop_back();
        return number;
    };
    return text(x) + L"," + text(y);
}

struct Cell {
    double x;
    double y;
    std::wstring operator()(double dx, double dy) const { return at(x + dx, y + dy); }
};

Cell cellOf(int position)
{
    return {static_cast<double>((position % kCellsInARow) * kCell), static_cast<double>((position / kCellsInARow) * kCell)};
}

// Where the things of a position are, from its cell's corner: the bar drawn and its two copies
// along y = 0, the bending shape above them with its label, the distributions in a row further up
// (each along a line of 1 m), the markers' labels above those.
constexpr double kShapeY = 1000;
constexpr double kPlacedX[] = {0, 1500, 3000};
constexpr double kDistributionY = 2000;
constexpr double kEdgeX[] = {0, 400};
constexpr double kSectionX[] = {800, 1200};
constexpr double kGridX[] = {1600, 2000};
constexpr double kMarkerLabelY = 3300;
// Points on things to pick: the straight segment's length label of the shape (what distributions
// take their length from), an edge distribution's first bar, a section's first dot, a grid's
// first bar, the free label.
const Cell kSegmentLabel{500, kShapeY - 12};
const Cell kEdgeBar{5, kDistributionY + 30};
const Cell kSectionDot{1.25, kDistributionY + 1.25};
const Cell kGridBar{5, kDistributionY + 10};
const Cell kFreeLabel{2000, kShapeY + 300};

// The commands of one position (its number is position + 1): 26 commands, 18 of them placing
// something.
std::wstring positionScript(int position)
{
    const Cell c = cellOf(position);
    const std::wstring number = std::to_wstring(position + 1);
    const double y = kDistributionY;
    std::wstring script;
    script += L"PLINE\n" + c(0, 0) + L"\n" + c(1000, 0) + L"\n" + c(1000, 500) + L"\n\n";
    script += L"_POSMAIN\npick " + c(500, 0) + L"\ndialog 110\nok\n" + c(0, kShapeY) + L"\n" + c(1200, kShapeY + 100) +
              L"\n\n";
    for (int copy = 1; copy < 3; ++copy)
        script += L"_POSPLACED\npick " + c(500, kShapeY) + L"\n" + c(0, kShapeY) + L"\n" + c(kPlacedX[copy], 0) + L"\n";
    const std::wstring segmentLabel = L"pick " + c(kSegmentLabel.x, kSegmentLabel.y);
    for (double x : kEdgeX)
        script += L"LINE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n\n_POSBORDER\npick " + c(x + 50, y) + L"\n\n\n" +
                  c(x + 50, y + 50) + L"\n" + segmentLabel + L"\ndialog 110\nok\n";
    for (double x : kSectionX)
        script += L"LINE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n\n_POSCUTMULTI\npick " + c(x + 50, y) + L"\n\n\n" +
                  c(x + 50, y + 10) + L"\ndialog 113\nchoose 249 " + number + L"\nok\n";
    for (double x : kGridX)
        script += L"_POSRASTERFREE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n" + segmentLabel + L"\ndialog 117\nok\n";
    for (double x : kPlacedX)
        script += L"_MARKDASH\npick " + c(x + 500, 0) + L"\n" + c(x + 500, -400) + L"\n";
    for (double x : kEdgeX)
        script += L"_MARKCOMB\npick " + c(x + kEdgeBar.x, kEdgeBar.y) + L"\n" + c(x + 50, kMarkerLabelY) + L"\n";
    for (double x : kSectionX)
        script += L"_MARKCOMB\npick " + c(x + kSectionDot.x, kSectionDot.y) + L"\n" + c(x + 50, kMarkerLabelY) + L"\n";
    for (double x : kGridX)
        script += L"_MARKLINE\npick " + c(x + kGridBar.x, kGridBar.y) + L"\n" + c(x + 50, kMarkerLabelY) + L"\n";
    script += L"_DESCRPLACED\n_Free\ndialog 111\nchoose 238 " + number + L"\nok\n" + c(kFreeLabel.x, kFreeLabel.y) +
              L"\n";
    return script;
}
constexpr int kCommandsAPosition = 26;
constexpr int kPlacingCommandsAPosition = 18;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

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
            script += positionScript(i);
        const double heapBefore = heapMegabytes();
        double cpuSeconds = 0.0;
        if (!runTimed(state, script, cpuSeconds))
            return;
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        const double commands = static_cast<double>(positions) * kCommandsAPosition;
        state.counters["cpu_ms"] = cpuSeconds * 1000.0;
        state.counters["heap_MB"] = heapMegabytes() - heapBefore;
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["undo_B_a_command"] = static_cast<double>(database->core().undo().filedBytes()) / commands;
        state.counters["placing_commands"] = static_cast<double>(positions) * kPlacingCommandsAPosition;
        if (!runScript(*building.session, L".save " + building.file + L"\n"))
            state.SkipWithError("the save failed");
        state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(building.file)) / (1024.0 * 1024.0);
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

// Times a call of the host in process, per iteration.
template <class Call> void timeCall(benchmark::State& state, Call call)
{
    if (needsBuilding(state))
        return;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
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
void BM_Click(benchmark::State& state)
{
    const Cell c = middle();
    const AcGePoint3d point(c.x + kPlacedX[1] + 200, c.y, 0.0);
    timeCall(state, [&] { return !EntityFinder::pickAt(point, EntityFinder::aperture()).isEmpty(); });
}

void BM_Last(benchmark::State& state)
{
    timeCall(state, [] { return !EntityFinder::last().isNull(); });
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

void BM_ChangePos(benchmark::State& state)
{
    timeCommand(state, L"", L"_CHANGEPOS\npick " + middle()(500, kShapeY) + L"\ndialog 110\nchoose 271 16\nok\n",
                L"U\n");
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
    return L"ERASE\nwindow " + c(-150, -650) + L" " + c(4700, 3850) + L"\n\n";
}

void BM_ErasePosition(benchmark::State& state)
{
    timeCommand(state, L"", eraseOfAPosition(), L"U\n");
}

void BM_ErasePositionU(benchmark::State& state)
{
    timeCommand(state, eraseOfAPosition(), L"U\n", L"");
}

void BM_Regen(benchmark::State& state)
{
    timeCommand(state, L"", L"REGEN\n", L"");
}

void BM_QSave(benchmark::State& state)
{
    timeCommand(state, L"", L"QSAVE\n", L"");
}

void BM_Open(benchmark::State& state)
{
    timeCommand(state, L".save " + building.file + L"\nCLOSE\n", L".open " + building.file + L"\n", L"");
}

// In a process of its own (--benchmark_filter=BM_OpenThenRegenPeak/N, after a run that built and
// saved the drawing): the process's peak after opening the drawing, and after a REGEN of it.
void BM_OpenThenRegenPeak(benchmark::State& state)
{
    if (building.positions != 0) {
        state.SkipWithError("run alone, after a run that saved the building");
        return;
    }
    for (auto _ : state) {
        auto session = startWithCommandModules();
        if (!runScript(*session, L".open " + fileOf(static_cast<int>(state.range(0))) + L"\n")) {
            state.SkipWithError("the drawing could not be opened");
            return;
        }
        const double afterOpen = peakMegabytes();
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
            benchmark::RegisterBenchmark(name, function)
                ->Arg(positions)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations)
                ->UseManualTime();
        };
        add("BM_Build", BM_Build, 1);
        add("BM_Click", BM_Click, 5);
        add("BM_Last", BM_Last, 5);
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
        add("BM_Regen", BM_Regen, 3);
        add("BM_QSave", BM_QSave, 3);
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
