// The host's plot of a layout to PDF: a layout whose viewport shows 20 000 and 40 000 entities of
// model space (polylines of 10 vertices, every tenth entity a text), written to a file.
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbText.h"
#include "plot/LayoutPlot.h"
#include "win/WindowsPath.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {
constexpr int kVertices = 10;
constexpr int kTextEvery = 10;
constexpr const wchar_t* kDefaultLayout = L"Layout1";

std::unique_ptr<AcDbDatabase> makeDrawing(int entities)
{
    auto database = std::make_unique<AcDbDatabase>();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    for (int i = 0; i < entities; ++i) {
        const double x = (i % 200) * 1.5;
        const double y = (i / 200) * 1.0;
        AcDbEntity* entity = nullptr;
        if (i % kTextEvery == 0) {
            auto* text = new AcDbText(AcGePoint3d(x, y, 0.0), L"Pos. 12");
            text->setHeight(0.5);
            entity = text;
        } else {
            auto* polyline = new AcDbPolyline();
            for (int v = 0; v < kVertices; ++v)
                polyline->addVertexAt(static_cast<unsigned>(v), AcGePoint2d(x + v * 0.1, y + (v % 2) * 0.5));
            entity = polyline;
        }
        modelSpace->appendAcDbEntity(entity);
        entity->close();
    }
    return database;
}

AcDbDatabase& drawing(int entities)
{
    static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
    std::unique_ptr<AcDbDatabase>& slot = drawings[entities];
    if (!slot)
        slot = makeDrawing(entities);
    return *slot;
}

void BM_PlotLayoutToPdf(benchmark::State& state)
{
    AcDbDatabase& database = drawing(static_cast<int>(state.range(0)));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kobar-plot-bench-" + std::to_string(getpid()) + ".pdf");
    for (auto _ : state)
        if (plotLayoutToPdf(&database, kDefaultLayout, pathText(file)) != Acad::eOk)
            state.SkipWithError("plot failed");
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BM_PlotLayoutToPdf)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
