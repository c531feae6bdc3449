// The BVBS export of a drawing's positions in a session with the system's modules loaded: 1 000
// positions whose bars run over variable lengths, 100 bars each (100 000 records), and twice that.
// Measured: ABSBENDINGLIST from its dialog to the written file. Each drawing is built once,
// untimed, and saved, so that the export has its folder.
#include "ModuleSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int kBarsPerPosition = 100;

struct ExportDrawing {
    std::unique_ptr<HostSession> session;
    std::filesystem::path file;
};

int built = 0;
ExportDrawing drawing;

// Numbered up from -999 (2 000 positions) or 1 (1 000), as the position numbers run.
ExportDrawing& exportDrawing(int positions)
{
    if (built == positions)
        return drawing;
    drawing.session.reset();
    built = positions;
    drawing.session = startWithModules();
    drawing.session->loadModule(L"KOBAR_ListUI");
    std::wstring script;
    const int first = 1001 - positions;
    for (int i = 0; i < positions; ++i)
        script += L"TESTVARIABLEPOSITION\n" + std::to_wstring((i % 50) * 300) + L"," + std::to_wstring((i / 50) * 200) +
                  L"\n" + std::to_wstring(first + i) + L"\n" + std::to_wstring(kBarsPerPosition) + L"\n";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kobar-bvbs-" + std::to_string(positions));
    std::filesystem::create_directories(folder);
    drawing.file = folder / "Slab.kdw";
    script += L".save " + drawing.file.wstring() + L"\n";
    runScript(*drawing.session, script);
    return drawing;
}

void BM_AbsExport(benchmark::State& state)
{
    ExportDrawing& exported = exportDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(*exported.session, L"_ABSBENDINGLIST\ndialog 114\nok\n"))
            state.SkipWithError("the export failed");
    // The records the file holds, so that a drawing built short shows.
    std::ifstream written(exported.file.parent_path() / "Slab_Biegeliste.abs", std::ios::binary);
    double records = 0;
    for (std::string line; std::getline(written, line);)
        ++records;
    state.counters["records"] = records;
}

} // namespace

BENCHMARK(BM_AbsExport)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    drawing.session.reset();
    return 0;
}
