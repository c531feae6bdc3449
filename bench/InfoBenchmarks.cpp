// The information module in a drawing of 1 000 (and 2 000) positions with ten distributions each
// (10 000 and 20 000 distributions, about 20 000 and 40 000 entities): half the positions are
// straight bars of five diameters, the others bent. Measured: DWGCHECK with all three checks,
// POSMANAGER opening a gap before every number and renumbering them all (every position changes
// twice), and highlighting one position followed by the restore. Each drawing is built once, untimed.
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

namespace {

int built = 0;
std::unique_ptr<HostSession> session;

HostSession& checkedDrawing(int positions)
{
    if (built != positions) {
        session.reset();
        built = positions;
        session = startWithInfoModule();
        runScript(*session, L"TESTCHECKEDDRAWING\n" + std::to_wstring(positions) + L"\n");
    }
    return *session;
}

void runTimed(benchmark::State& state, const std::wstring& script)
{
    HostSession& drawing = checkedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(drawing, script))
            state.SkipWithError("the script failed");
}

void BM_DrawingCheckAllThree(benchmark::State& state)
{
    runTimed(state, L"_DWGCHECK\ndialog 110\ncheck 218\ncheck 219\ncheck 221\nset 216 10\nclick 1\ncancel\n");
}

void BM_PositionManagerShiftAndRenumberAll(benchmark::State& state)
{
    runTimed(state, L"_POSMANAGER\ndialog 113\nchoose 220 1\nclick 205\nclick 206\ncancel\n");
}

void BM_PositionManagerHighlightAndRestore(benchmark::State& state)
{
    runTimed(state, L"_POSMANAGER\ndialog 113\nchoose 220 7\nclick 202\nok\n_POSMANAGER\ndialog 113\nclick 203\nok\n");
}

} // namespace

// Every measurement of one size before the next, so that each drawing is built once.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int positions : {1000, 2000}) {
        benchmark::RegisterBenchmark("BM_DrawingCheckAllThree", BM_DrawingCheckAllThree)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_PositionManagerShiftAndRenumberAll", BM_PositionManagerShiftAndRenumberAll)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_PositionManagerHighlightAndRestore", BM_PositionManagerHighlightAndRestore)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}
