// Host commands as a user runs them, in a host session without modules: a script of PLINE commands
// (10 vertices each) at two sizes, ERASE of every entity followed by its U, and COPY, MATCHPROP and
// STRETCH of every entity at two sizes or more. The "heap_MB" counter is the memory the session
// holds when the script is done (the drawing, its undo history, the command line), as the
// allocator counts it.
#include "BenchSession.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

std::wstring plineScript(int commands)
{
    std::wstring script;
    for (int i = 0; i < commands; ++i) {
        script += L"PLINE\n";
        for (int v = 0; v < 10; ++v)
            script += std::to_wstring(i * 10 + v) + L"," + std::to_wstring((v % 2) * 5) + L"\n";
        script += L"\n";
    }
    return script;
}

void BM_PlineScript(benchmark::State& state)
{
    timeScript(state, [] { return startSession(KOBAR_APP_DIR); }, plineScript(static_cast<int>(state.range(0))));
}

// ERASE of every entity, then its U, each timed on its own.
void BM_EraseAllThenU(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto session = startSession(KOBAR_APP_DIR);
        appendPolylines(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!runScript(*session, L"ERASE\nall\n\n"))
            state.SkipWithError("ERASE failed");
        const auto erased = std::chrono::steady_clock::now();
        if (!runScript(*session, L"U\n"))
            state.SkipWithError("U failed");
        const auto undone = std::chrono::steady_clock::now();
        state.PauseTiming();
        state.counters["erase_ms"] = std::chrono::duration<double, std::milli>(erased - start).count();
        state.counters["u_ms"] = std::chrono::duration<double, std::milli>(undone - erased).count();
        session.reset();
        state.ResumeTiming();
    }
}

// The script in a new session at each iteration, in a model space of that many polylines.
void timeInPolylines(benchmark::State& state, const std::wstring& script)
{
    const int polylines = static_cast<int>(state.range(0));
    timeScript(
        state,
        [polylines] {
            auto session = startSession(KOBAR_APP_DIR);
            appendPolylines(polylines);
            return session;
        },
        script);
}

// COPY of every entity, once, beside itself.
void BM_CopyAll(benchmark::State& state)
{
    timeInPolylines(state, L"COPY\nall\n\n0,0\n10,0\n\n");
}

// MATCHPROP from the first polyline onto every entity, whose properties all match it already: each
// is written back the same, and its command's undo group left no change.
void BM_MatchPropAll(benchmark::State& state)
{
    timeInPolylines(state, L"MATCHPROP\npick 0,0\nall\n\n");
}

// STRETCH with a crossing window round every polyline: each moves whole.
void BM_StretchAll(benchmark::State& state)
{
    const std::wstring right = std::to_wstring(10 * state.range(0));
    timeInPolylines(state, L"STRETCH\ncrossing -1,-1 " + right + L",6\n\n0,0\n10,0\n");
}

} // namespace

BENCHMARK(BM_PlineScript)->Arg(100000)->Arg(200000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_EraseAllThenU)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CopyAll)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MatchPropAll)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(30000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_StretchAll)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
