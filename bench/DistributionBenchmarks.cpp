// Distributions in a session with the system's modules loaded: a drawing of 1 000 (and 2 000)
// positions with ten distributions each, of every kind in turn. Measured: opening the saved
// drawing, counting every distribution's bars, regenerating model space, a command that changes
// nothing, moving one distribution, and saving. Each drawing is built once, untimed.
#include "ModuleSession.h"

#include "ed/Display.h"

#include <benchmark/benchmark.h>


namespace {

struct DistributedDrawing {
    std::unique_ptr<HostSession> session;
    std::wstring file;
    // One distribution of the drawing, by handle.
    std::wstring distribution;
};

std::wstring lastWordAfter(const std::wstring& lines, const std::wstring& what)
{
    const size_t at = lines.rfind(what);
    if (at == std::wstring::npos)
        return L"";
    const size_t from = at + what.size();
    return lines.substr(from, lines.find(L' ', from) - from);
}

// The drawing of that many positions; the one of another size is closed first, as the host keeps
// one session at a time.
int built = 0;
DistributedDrawing drawing;

DistributedDrawing& distributedDrawing(int positions)
{
    if (built == positions)
        return drawing;
    drawing.session.reset();
    built = positions;
    drawing.session = startWithModules();
    std::wstring script;
    for (int i = 0; i < positions; ++i)
        script += L"TESTDISTRIBUTEDPOSITION\n" + std::to_wstring((i % 50) * 3000) + L"," +
                  std::to_wstring((i / 50) * 6000) + L"\n";
    script += L"TESTDISTRIBUTION\nSection\n-5000,0\n";
    drawing.file =
        (std::filesystem::temp_directory_path() / ("kobar-distributions-" + std::to_string(positions) + ".kdw")).wstring();
    script += L".save " + drawing.file + L"\n";
    runScript(*drawing.session, script);
    drawing.distribution = lastWordAfter(drawing.session->transcript(), L"Distribution ");
    return drawing;
}

void runTimed(benchmark::State& state, const std::wstring& script)
{
    DistributedDrawing& drawing = distributedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(*drawing.session, script))
            state.SkipWithError("the script failed");
}

void BM_DistributionsOpen(benchmark::State& state)
{
    const DistributedDrawing& drawing = distributedDrawing(static_cast<int>(state.range(0)));
    runTimed(state, L"CLOSE\n.open " + drawing.file + L"\n");
}

// "bars" is the count the command found, so that a drawing built short shows.
void BM_DistributionsCountBars(benchmark::State& state)
{
    runTimed(state, L"TESTCOUNTBARS\n");
    const std::wstring bars = lastWordAfter(drawing.session->transcript(), L"Bars: ");
    state.counters["bars"] = bars.empty() ? 0.0 : std::stod(bars);
}

void BM_DistributionsRegen(benchmark::State& state)
{
    distributedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Display::instance().regen();
}

void BM_DistributionsTrivialCommand(benchmark::State& state)
{
    runTimed(state, L"SETVAR\nORTHOMODE\n0\n");
}

void BM_DistributionsMoveOne(benchmark::State& state)
{
    const DistributedDrawing& drawing = distributedDrawing(static_cast<int>(state.range(0)));
    runTimed(state, L"MOVE\nhandles " + drawing.distribution + L"\n\n0,0\n10,0\n");
}

void BM_DistributionsSave(benchmark::State& state)
{
    const DistributedDrawing& drawing = distributedDrawing(static_cast<int>(state.range(0)));
    runTimed(state, L".save " + drawing.file + L"\n");
}

} // namespace

// Every measurement of one size before the next, so that each drawing is built once.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int positions : {1000, 2000}) {
        benchmark::RegisterBenchmark("BM_DistributionsOpen", BM_DistributionsOpen)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_DistributionsCountBars", BM_DistributionsCountBars)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(10);
        benchmark::RegisterBenchmark("BM_DistributionsRegen", BM_DistributionsRegen)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_DistributionsTrivialCommand", BM_DistributionsTrivialCommand)
            ->Arg(positions)->Unit(benchmark::kMicrosecond)->Iterations(20);
        benchmark::RegisterBenchmark("BM_DistributionsMoveOne", BM_DistributionsMoveOne)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(10);
        benchmark::RegisterBenchmark("BM_DistributionsSave", BM_DistributionsSave)
            ->Arg(positions)->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::RunSpecifiedBenchmarks();
    drawing.session.reset();
    benchmark::Shutdown();
    return 0;
}
