// What the lists of a drawing cost the commands that do not change them, and those that do: in a
// building detailed by command (BuildingScript.h) of 1 000 positions, a view command (ZOOM Window),
// a dialog cancelled (DESCREDIT, Cancel), CHANGEPOS of the middle position's diameter (and its U)
// and ERASE of that position with everything that hangs on it, each timed without a list, then
// again with five bar lists of every position placed beside the building. Each edit is taken back
// untimed before the next iteration. Every figure is the CPU time of the benchmark's thread.
#include "BenchSession.h"
#include "BuildingScript.h"
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BuildingScript;

constexpr int kBarLists = 5;
// Beside the building, clear of everything the commands pick.
constexpr double kListX = -100000.0;
constexpr double kListSpacing = 20000.0;

// The building, made once before the benchmarks run.
constexpr int kPositions = 1000;
std::unique_ptr<HostSession> building;

void build()
{
    building = startWithCommandModules();
    building->loadModule(L"KOBAR_ListUI");
    std::wstring script;
    for (int i = 0; i < kPositions; ++i)
        for (const std::wstring& command : positionCommands(i))
            script += command;
    if (!runScript(*building, script))
        std::abort();
}

Cell middle()
{
    return cellOf(kPositions / 2);
}

// Each iteration times `timed` and runs `after` untimed; "after_ms" is what `after` took.
void timeCommand(benchmark::State& state, const std::wstring& timed, const std::wstring& after)
{
    HostSession& session = *building;
    double total = 0.0;
    double afterTotal = 0.0;
    for (auto _ : state) {
        const double milliseconds = cpuMilliseconds(state, session, timed);
        total += milliseconds;
        state.SetIterationTime(milliseconds / 1000.0);
        if (!after.empty())
            afterTotal += cpuMilliseconds(state, session, after);
    }
    state.counters["cpu_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    if (!after.empty())
        state.counters["after_ms"] = benchmark::Counter(afterTotal, benchmark::Counter::kAvgIterations);
}

void BM_ZoomWindow(benchmark::State& state)
{
    const Cell c = middle();
    timeCommand(state, L"ZOOM\nW\n" + c(kWindowFrom.x, kWindowFrom.y) + L"\n" + c(kWindowTo.x, kWindowTo.y) + L"\n",
                L"");
}

std::wstring descrEditCancel()
{
    return L"_DESCREDIT\npick " + middle()(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\ncancel\n";
}

void BM_DescrEditCancel(benchmark::State& state)
{
    timeCommand(state, descrEditCancel(), L"");
}

// after_ms is its U.
void BM_ChangePos(benchmark::State& state)
{
    timeCommand(state, L"_CHANGEPOS\npick " + middle()(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n",
                L"U\n");
}

// after_ms is its U.
void BM_ErasePosition(benchmark::State& state)
{
    const Cell c = middle();
    timeCommand(state,
                L"ERASE\nwindow " + c(kWindowFrom.x, kWindowFrom.y) + L" " + c(kWindowTo.x, kWindowTo.y) + L"\n\n",
                L"U\n");
}

// Five bar lists of every position, placed once: the benchmarks after it run with them. The first
// pick after them, which measures the new lists for the picks, is not timed.
void BM_PlaceBarLists(benchmark::State& state)
{
    HostSession& session = *building;
    for (auto _ : state) {
        double total = 0.0;
        for (int list = 0; list < kBarLists; ++list)
            total += cpuMilliseconds(state, session,
                                     L"_STEELBARLIST\ndialog 110\nclick 240\nok\n" +
                                         std::to_wstring(kListX - kListSpacing * list) + L",0\n");
        state.SetIterationTime(total / 1000.0);
        cpuMilliseconds(state, session, descrEditCancel());
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    build();
    const auto addCommands = [](const char* suffix) {
        const auto add = [suffix](const std::string& name, void (*function)(benchmark::State&), int iterations) {
            // Registration copies the name.
            const std::string full = name + suffix;
            registerSelfTimed(full.c_str(), function, kPositions, iterations);
        };
        add("BM_ZoomWindow", BM_ZoomWindow, 10);
        add("BM_DescrEditCancel", BM_DescrEditCancel, 10);
        add("BM_ChangePos", BM_ChangePos, 5);
        add("BM_ErasePosition", BM_ErasePosition, 5);
    };
    addCommands("_WithoutLists");
    registerSelfTimed("BM_PlaceBarLists", BM_PlaceBarLists, kPositions, 1);
    addCommands("_WithFiveBarLists");
    benchmark::RunSpecifiedBenchmarks();
    building.reset();
    benchmark::Shutdown();
    return 0;
}
