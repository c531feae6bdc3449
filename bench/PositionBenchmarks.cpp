// Commands with the system's modules loaded (data, objects and the objects' test module): bar
// shapes with their segment labels and two placed bars each, one command per shape, at two sizes;
// and a command that changes nothing in a drawing of 40 000 entities, while the modules listen to
// every command. "heap_MB" is the memory the session holds when the commands are done.
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlacedPositions(benchmark::State& state)
{
    const int shapes = static_cast<int>(state.range(0));
    std::wstring script;
    for (int i = 0; i < shapes; ++i)
        script += L"TESTPLACEDPOSITION\n" + std::to_wstring((i % 100) * 2000) + L"," +
                  std::to_wstring((i / 100) * 6000) + L"\n";
    timeScript(state, startWithModules, script);
}

void BM_TrivialCommandInALargeDrawing(benchmark::State& state)
{
    auto session = startWithModules();
    appendPolylines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(*session, L"SETVAR\nORTHOMODE\n0\n"))
            state.SkipWithError("SETVAR failed");
}

} // namespace

BENCHMARK(BM_PlacedPositions)->Arg(4000)->Arg(8000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TrivialCommandInALargeDrawing)->Arg(40000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
