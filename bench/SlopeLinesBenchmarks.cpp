// SLOPELINES between two edges drawn as polylines of 2 000 (and 4 000) segments, zigzagging along
// a 200 m embankment in the centimetre drawing. Measured: picking both edges (each joined into the
// edge polyline) with the first computation and Cancel, and the same with ten recomputations in
// the dialog (spin 342, the stroke count): the difference over ten is one recomputation. The
// edges are drawn once, untimed. Then forty runs in a session of their own, cancelled, and forty
// placed and taken back with U: the CPU time and the memory the session keeps of each of the
// first ten runs and of each of the last ten, and how many objects a run made.
#include "ModuleSession.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kLength = 20000.0;
constexpr double kUpperLevel = 1000.0;
constexpr double kZigzag = 10.0;

int built = 0;
std::unique_ptr<HostSession> session;

std::wstring number(double value)
{
    return std::to_wstring(value);
}

// A polyline of that many segments along the level, every other vertex a zigzag above it.
std::wstring edge(int segments, double level)
{
    std::wstring script = L"PLINE\n";
    for (int i = 0; i <= segments; ++i)
        script += number(kLength * i / segments) + L"," + number(level + (i % 2) * kZigzag) + L"\n";
    return script + L"\n";
}

HostSession& edges(int segments)
{
    if (built != segments) {
        session.reset();
        session = startWithFormworkModule();
        built = segments;
        runScript(*session, edge(segments, kUpperLevel) + edge(segments, 0.0));
    }
    return *session;
}

// The first segment of each edge is picked, the upper edge is the guide, and the dialog gets the
// steps before it is ended (cancelled unless said otherwise).
std::wstring slopeLines(int segments, const std::wstring& dialogSteps, const std::wstring& dialogEnd = L"cancel\n")
{
    const double pickX = kLength / segments / 2.0;
    const std::wstring upper = number(pickX) + L"," + number(kUpperLevel + kZigzag / 2.0);
    const std::wstring lower = number(pickX) + L"," + number(kZigzag / 2.0);
    return L"_SLOPELINES\npick " + upper + L"\n\npick " + lower + L"\n\n_Upper\ndialog 121\n" + dialogSteps +
           dialogEnd;
}

void timeSlopeLines(benchmark::State& state, const std::wstring& dialogSteps)
{
    const int segments = static_cast<int>(state.range(0));
    HostSession& host = edges(segments);
    const std::wstring script = slopeLines(segments, dialogSteps);
    for (auto _ : state)
        if (!runScript(host, script))
            state.SkipWithError("the script failed");
}

void BM_SlopeLinesPickAndCompute(benchmark::State& state)
{
    timeSlopeLines(state, L"");
}

void BM_SlopeLinesTenRecomputations(benchmark::State& state)
{
    std::wstring steps;
    for (int count = 20; count <= 200; count += 20)
        steps += L"set 342 " + std::to_wstring(count) + L"\n";
    timeSlopeLines(state, steps);
}

// Forty runs of the script in a new session with the edges drawn: CPU time and kept heap of a run
// over the first ten and over the last ten.
void timeFortyRuns(benchmark::State& state, const std::wstring& dialogEnd, const std::wstring& after)
{
    constexpr int kRuns = 40;
    constexpr int kCounted = 10;
    const int segments = static_cast<int>(state.range(0));
    const std::wstring script = slopeLines(segments, L"", dialogEnd) + after;
    for (auto _ : state) {
        state.PauseTiming();
        session.reset();
        built = 0;
        HostSession& host = edges(segments);
        state.ResumeTiming();
        double cpu[2] = {}, heap[2] = {};
        const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        const Adesk::Int32 objectsBefore = database->approxNumObjects();
        for (int run = 0; run < kRuns; ++run) {
            const double cpuBefore = threadCpuSeconds();
            const double heapBefore = heapMegabytes();
            if (!runScript(host, script))
                state.SkipWithError("the script failed");
            const int counted = run < kCounted ? 0 : run >= kRuns - kCounted ? 1 : -1;
            if (counted >= 0) {
                cpu[counted] += threadCpuSeconds() - cpuBefore;
                heap[counted] += heapMegabytes() - heapBefore;
            }
        }
        state.counters["first_ms"] = cpu[0] * 1000.0 / kCounted;
        state.counters["last_ms"] = cpu[1] * 1000.0 / kCounted;
        state.counters["first_kept_KB"] = heap[0] * 1024.0 / kCounted;
        state.counters["last_kept_KB"] = heap[1] * 1024.0 / kCounted;
        state.counters["objects_made_a_run"] = static_cast<double>(database->approxNumObjects() - objectsBefore) / kRuns;
    }
    session.reset();
    built = 0;
}

void BM_SlopeLinesFortyCancelled(benchmark::State& state)
{
    timeFortyRuns(state, L"cancel\n", L"");
}

void BM_SlopeLinesFortyPlacedAndUndone(benchmark::State& state)
{
    timeFortyRuns(state, L"ok\n", L"U\n");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Ten iterations each, the same for every size: each run leaves a little more in the drawing.
    for (const int segments : {2000, 4000}) {
        benchmark::RegisterBenchmark("BM_SlopeLinesPickAndCompute", BM_SlopeLinesPickAndCompute)
            ->Arg(segments)->Unit(benchmark::kMillisecond)->Iterations(10);
        benchmark::RegisterBenchmark("BM_SlopeLinesTenRecomputations", BM_SlopeLinesTenRecomputations)
            ->Arg(segments)->Unit(benchmark::kMillisecond)->Iterations(10);
    }
    for (const int segments : {2000, 4000}) {
        benchmark::RegisterBenchmark("BM_SlopeLinesFortyCancelled", BM_SlopeLinesFortyCancelled)
            ->Arg(segments)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark("BM_SlopeLinesFortyPlacedAndUndone", BM_SlopeLinesFortyPlacedAndUndone)
            ->Arg(segments)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}
