// Formwork annotations in a session with the system's modules loaded: a drawing of 10 000 (and
// 20 000) height marks with a linked height point each and as many coordinate points in ten
// groups with one list each. Measured: opening the saved drawing, regenerating model space,
// saving, and erasing a thousand coordinate points (each leaves its group's list) and its U.
// Each drawing is built once, untimed.
#include "ModuleSession.h"

#include "ed/Display.h"

#include <benchmark/benchmark.h>

namespace {

struct AnnotatedDrawing {
    std::unique_ptr<HostSession> session;
    std::wstring file;
    // The handles of a thousand coordinate points, as a selection answer.
    std::wstring thousandPoints;
};

int built = 0;
AnnotatedDrawing drawing;

AnnotatedDrawing& annotatedDrawing(int count)
{
    if (built == count)
        return drawing;
    drawing.session.reset();
    built = count;
    drawing.session = startWithModules();
    drawing.file =
        (std::filesystem::temp_directory_path() / ("kobar-annotations-" + std::to_string(count) + ".kdw")).wstring();
    runScript(*drawing.session, L"TESTANNOTATIONS\n" + std::to_wstring(count) + L"\n.save " + drawing.file + L"\n");
    const std::wstring lines = drawing.session->transcript();
    const std::wstring marker = L"Coordinate points:";
    const size_t at = lines.rfind(marker);
    if (at != std::wstring::npos) {
        const size_t from = at + marker.size();
        drawing.thousandPoints = L"handles" + lines.substr(from, lines.find(L'\n', from) - from);
    }
    return drawing;
}

void runTimed(benchmark::State& state, const std::wstring& script)
{
    AnnotatedDrawing& annotated = annotatedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(*annotated.session, script))
            state.SkipWithError("the script failed");
}

void BM_AnnotationsOpen(benchmark::State& state)
{
    const AnnotatedDrawing& annotated = annotatedDrawing(static_cast<int>(state.range(0)));
    runTimed(state, L"CLOSE\n.open " + annotated.file + L"\n");
}

void BM_AnnotationsRegen(benchmark::State& state)
{
    annotatedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Display::instance().regen();
}

void BM_AnnotationsSave(benchmark::State& state)
{
    const AnnotatedDrawing& annotated = annotatedDrawing(static_cast<int>(state.range(0)));
    runTimed(state, L".save " + annotated.file + L"\n");
}

// Erase and its U timed apart, each from the same drawing.
void BM_AnnotationsEraseThousandPoints(benchmark::State& state)
{
    AnnotatedDrawing& annotated = annotatedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!runScript(*annotated.session, L"ERASE\n" + annotated.thousandPoints + L"\n\n"))
            state.SkipWithError("the erase failed");
        state.PauseTiming();
        runScript(*annotated.session, L"U\n");
        state.ResumeTiming();
    }
}

void BM_AnnotationsUndoEraseThousandPoints(benchmark::State& state)
{
    AnnotatedDrawing& annotated = annotatedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        runScript(*annotated.session, L"ERASE\n" + annotated.thousandPoints + L"\n\n");
        state.ResumeTiming();
        if (!runScript(*annotated.session, L"U\n"))
            state.SkipWithError("the undo failed");
    }
}

} // namespace

// Every measurement of one size before the next, so that each drawing is built once.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int count : {10000, 20000}) {
        benchmark::RegisterBenchmark("BM_AnnotationsOpen", BM_AnnotationsOpen)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_AnnotationsRegen", BM_AnnotationsRegen)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_AnnotationsSave", BM_AnnotationsSave)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_AnnotationsEraseThousandPoints", BM_AnnotationsEraseThousandPoints)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("BM_AnnotationsUndoEraseThousandPoints", BM_AnnotationsUndoEraseThousandPoints)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::RunSpecifiedBenchmarks();
    drawing.session.reset();
    benchmark::Shutdown();
    return 0;
}
