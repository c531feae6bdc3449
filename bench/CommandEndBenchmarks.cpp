// What a command costs in the building (BuildingScript.h, at 500 and 1 000 positions) now that its
// undo group is judged at its end for what it left: commands that change the drawing (the judgement
// ends at the first change: MOVE of a distribution, ERASE of everything) and commands that leave it
// as it was (every record compared: DESCREDIT cancelled with the U it queues, SCALE of everything by
// 1, which writes every entity back the same). Each changing command is taken back untimed. The
// building is made in the process, untimed, and kept in no file. Every figure is wall time, with the
// thread's CPU time beside it ("cpu_ms").
#include "BuildingScript.h"
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace BuildingScript;

std::unique_ptr<HostSession> session;
int builtPositions = 0;

// The building of that many positions in the session, made when another size is there.
bool buildingOf(int positions)
{
    if (builtPositions == positions)
        return true;
    session.reset();
    session = startWithCommandModules();
    std::wstring script;
    for (int i = 0; i < positions; ++i)
        for (const std::wstring& command : positionCommands(i))
            script += command;
    builtPositions = runScript(*session, script) ? positions : 0;
    return builtPositions == positions;
}

// Per iteration: `timed` timed, then `after` untimed.
void timeCommand(benchmark::State& state, const std::wstring& timed, const std::wstring& after)
{
    if (!buildingOf(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the building could not be made");
        return;
    }
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        const double cpuBefore = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const bool ran = runScript(*session, timed);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds += threadCpuSeconds() - cpuBefore;
        if (!ran || (!after.empty() && !runScript(*session, after))) {
            state.SkipWithError("the script failed");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

Cell middle()
{
    return cellOf(builtPositions / 2);
}

void BM_MoveOfADistribution(benchmark::State& state)
{
    timeCommand(state, L"MOVE\npick " + middle()(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n", L"U\n");
}

void BM_EraseAll(benchmark::State& state)
{
    timeCommand(state, L"ERASE\nall\n\n", L"U\n");
}

void BM_DescrEditCancelled(benchmark::State& state)
{
    timeCommand(state, L"_DESCREDIT\npick " + middle()(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\ncancel\n", L"");
}

void BM_ScaleAllByOne(benchmark::State& state)
{
    timeCommand(state, L"SCALE\nall\n\n0,0\n1\n", L"");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int positions : {500, 1000}) {
        registerSelfTimed("BM_MoveOfADistribution", BM_MoveOfADistribution, positions, 5);
        registerSelfTimed("BM_EraseAll", BM_EraseAll, positions, 3);
        registerSelfTimed("BM_DescrEditCancelled", BM_DescrEditCancelled, positions, 5);
        registerSelfTimed("BM_ScaleAllByOne", BM_ScaleAllByOne, positions, 3);
    }
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}
