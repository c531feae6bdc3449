// The layer tools in a host session with the data module: a visibility command (ALLLAYERON, with
// its push into a full history ring of 20 states) and a step back (LAYSTATBEFORE), each timed on
// its own, in drawings of 1 000 and 2 000 layers with 1 000 polylines, and of 1 000 layers with
// 20 000 polylines: they cost the layers, never the entities. Every other layer is off before the
// command, so that each command switches half the layers.
#include "BenchSession.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::vector<AcDbObjectId> appendLayers(int count)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForWrite);
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < count; ++i) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName((L"Layer " + std::to_wstring(i)).c_str());
        AcDbObjectId id;
        table->add(id, layer);
        layer->close();
        ids.push_back(id);
    }
    return ids;
}

void turnEveryOtherOff(const std::vector<AcDbObjectId>& layers)
{
    for (size_t i = 0; i < layers.size(); i += 2) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layers[i], AcDb::kForWrite);
        layer->setIsOff(true);
    }
}

bool isOff(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    return layer.openStatus() == Acad::eOk && layer->isOff();
}

double millisecondsOf(HostSession& session, const std::wstring& script, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    if (!runScript(session, script))
        state.SkipWithError("the script failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_VisibilityCommandAndStepBack(benchmark::State& state)
{
    const int layerCount = static_cast<int>(state.range(0));
    const int polylineCount = static_cast<int>(state.range(1));
    std::wstring fillRing;
    for (int i = 0; i < 20; ++i)
        fillRing += L"_ALLLAYERON\n";
    static const ModuleAppFolder folder(KOBAR_APP_DIR, {KOBAR_DATA_MODULE, KOBAR_LAYERTOOLS_MODULE});
    double commandMs = 0.0;
    double stepBackMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = startSession(folder.root());
        session->loadModule(L"KOBAR_DataDB");
        session->loadModule(L"KOBAR_LayerToolsUI");
        const std::vector<AcDbObjectId> layers = appendLayers(layerCount);
        appendPolylines(polylineCount);
        if (!runScript(*session, fillRing))
            state.SkipWithError("filling the history failed");
        turnEveryOtherOff(layers);
        state.ResumeTiming();
        commandMs += millisecondsOf(*session, L"_ALLLAYERON\n", state);
        const bool turnedOn = !isOff(layers.front());
        stepBackMs += millisecondsOf(*session, L"_LAYSTATBEFORE\n", state);
        state.PauseTiming();
        if (!turnedOn || !isOff(layers.front()))
            state.SkipWithError("the layers did not switch");
        session.reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["command_ms"] = commandMs / iterations;
    state.counters["step_back_ms"] = stepBackMs / iterations;
}

} // namespace

BENCHMARK(BM_VisibilityCommandAndStepBack)
    ->Args({1000, 1000})
    ->Args({2000, 1000})
    ->Args({1000, 20000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
