// Save, open and a full regeneration of a model space of lightweight polylines of 10 vertices,
// at 100 000 and 200 000 polylines (the second shows whether the cost grows linearly).
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "gi/PrimitiveRecorder.h"
#include "win/Utf8.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {
constexpr int kVertices = 10;

std::filesystem::path drawingPath(int polylines)
{
    return std::filesystem::temp_directory_path() /
           ("kobar-bench-" + std::to_string(getpid()) + "-" + std::to_string(polylines) + ".kdw");
}

std::unique_ptr<AcDbDatabase> makeDrawing(int polylines)
{
    auto database = std::make_unique<AcDbDatabase>();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    for (int i = 0; i < polylines; ++i) {
        auto* polyline = new AcDbPolyline();
        for (int v = 0; v < kVertices; ++v)
            polyline->addVertexAt(static_cast<unsigned>(v), AcGePoint2d(i * 10.0 + v, (v % 2) * 5.0));
        modelSpace->appendAcDbEntity(polyline);
        polyline->close();
    }
    return database;
}

// One drawing per size, built once and saved once, shared by the benchmarks.
AcDbDatabase& drawing(int polylines)
{
    static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
    std::unique_ptr<AcDbDatabase>& slot = drawings[polylines];
    if (!slot) {
        slot = makeDrawing(polylines);
        slot->saveAs(fromUtf8(drawingPath(polylines).string()).c_str());
    }
    return *slot;
}

void BM_SaveDrawing(benchmark::State& state)
{
    AcDbDatabase& database = drawing(static_cast<int>(state.range(0)));
    std::wstring path = fromUtf8(drawingPath(static_cast<int>(state.range(0))).string());
    for (auto _ : state)
        if (database.saveAs(path.c_str()) != Acad::eOk)
            state.SkipWithError("save failed");
}

void BM_OpenDrawing(benchmark::State& state)
{
    drawing(static_cast<int>(state.range(0)));
    std::wstring path = fromUtf8(drawingPath(static_cast<int>(state.range(0))).string());
    for (auto _ : state) {
        AcDbDatabase database(false);
        if (database.readDwgFile(path.c_str()) != Acad::eOk)
            state.SkipWithError("open failed");
    }
}

void BM_RegenModelSpace(benchmark::State& state)
{
    AcDbDatabase& database = drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PrimitiveRecorder recorder;
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database.rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        modelSpace->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk)
                continue;
            recorder.draw(entity);
            entity->close();
        }
        delete iterator;
        benchmark::DoNotOptimize(recorder.primitives().size());
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
}
} // namespace

BENCHMARK(BM_SaveDrawing)->Apply(sizes);
BENCHMARK(BM_OpenDrawing)->Apply(sizes);
BENCHMARK(BM_RegenModelSpace)->Apply(sizes);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int polylines : {100000, 200000}) {
        std::filesystem::path path = drawingPath(polylines);
        std::filesystem::remove(path);
        std::filesystem::remove(path.replace_extension(".bak"));
    }
    return 0;
}
