// Commands with the system's modules loaded (data, objects and the objects' test module): bar
// shapes with their segment labels and two placed bars each, one command per shape, at two sizes;
// a command that changes nothing in a drawing of 40 000 entities, while the modules listen to
// every command; and POSMAIN's Join of the lines of many separate squares, with the command
// modules. "heap_MB" is the memory the session holds when the commands are done.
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

// Join takes the first square and leaves the others' lines as they are; the dialog is cancelled.
void BM_PosMainJoinSquares(benchmark::State& state)
{
    const int squares = static_cast<int>(state.range(0));
    timeScript(
        state,
        [squares] {
            auto session = startWithCommandModules();
            appendSquares(squares);
            return session;
        },
        L"_POSMAIN\n_Join\nall\n\ndialog 110\ncancel\n");
}

} // namespace

BENCHMARK(BM_PlacedPositions)->Arg(4000)->Arg(8000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TrivialCommandInALargeDrawing)->Arg(40000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosMainJoinSquares)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
