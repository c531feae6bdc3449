// RFMESHNEW in a session with the system's modules and the mesh module loaded, in a drawing of
// 2 000 (and 4 000) meshes of distinct sizes, each with a number of its own, and a mesh list.
// Measured: the command from its dialog to the placed mesh, which sorts before every other one, so
// that the append renumbers all meshes and the mesh list is refreshed. Undone after each run,
// untimed, so that every run renumbers the same drawing.
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

namespace {

int built = 0;
std::unique_ptr<HostSession> session;

HostSession& meshDrawing(int meshes)
{
    if (built == meshes)
        return *session;
    session.reset();
    built = meshes;
    session = startWithModules();
    session->loadModule(L"KOBAR_MeshesUI");
    // Norm OENORM: the catalogue's EN sheet of the measured command sorts before them all.
    std::wstring script;
    for (int i = 0; i < meshes; ++i)
        script += L"TESTMESH\nQ\n257A\n" + std::to_wstring(2000 + 10 * i) + L"\n2300\n1\n4.12\n" +
                  std::to_wstring((i % 50) * 800) + L"," + std::to_wstring((i / 50) * 300) + L"\n";
    script += L"TESTMESHLIST\n-5000,0\n";
    runScript(*session, script);
    return *session;
}

void BM_NewMeshRenumbersAll(benchmark::State& state)
{
    HostSession& drawing = meshDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!runScript(drawing, L"_RFMESHNEW\ndialog 110\nchoose 250 EN\nchoose 241 Q188A\nok\n-3000,-3000\n"))
            state.SkipWithError("RFMESHNEW failed");
        state.PauseTiming();
        if (!runScript(drawing, L"U\n"))
            state.SkipWithError("U failed");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_NewMeshRenumbersAll)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
