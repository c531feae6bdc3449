// The formwork module in a host session with the data and object modules: COORDEXPORT of a list
// of 10 000, 20 000 (and 40 000) coordinate points into a workbook, a click on the middle of that
// list, MOVE of its middle point with the first click on the list after it, its U and the first
// click after that (the CPU time of the benchmark's thread), MAKEPOLYLINE joining the lines of
// 1 000 (and 2 000) separate squares and those of a grid whose lines all meet, SEPERATE with every
// polyline as a cutter, and a trivial command in drawings of 20 000 and 40 000 polylines with the
// module's editor reactor listening.
#include "BenchSession.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/EntityFinder.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include <unistd.h>

namespace {

std::unique_ptr<HostSession> startFormwork()
{
    static const ModuleAppFolder folder(
        KOBAR_APP_DIR, {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE, KOBAR_FORMWORK_MODULE});
    auto session = startSession(folder.root());
    for (const wchar_t* module : {L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_FormworkUI"})
        session->loadModule(module);
    return session;
}

// The handle the objects' test module printed for what it made ("Coordinate list 2A made.").
std::wstring madeHandle(const HostSession& session, const std::wstring& what)
{
    const std::wstring lines = session.transcript();
    const std::wstring marker = what + L" ";
    const size_t at = lines.rfind(marker);
    if (at == std::wstring::npos)
        return {};
    const size_t from = at + marker.size();
    return lines.substr(from, lines.find(L' ', from) - from);
}

// A folder of this run for the drawings and their workbooks, so that no file of an earlier run is
// asked about; removed at the end.
const std::filesystem::path& benchFolder()
{
    static const std::filesystem::path folder = makeRunFolder("kobar-formwork");
    return folder;
}

struct ListedDrawing {
    std::unique_ptr<HostSession> session;
    std::wstring list;
    // The point in the middle of the list.
    std::wstring middlePoint;
};

int built = 0;
ListedDrawing listed;

// A saved drawing with that many coordinate points in one group and their list, exported once so
// that each timed export replaces the workbook.
ListedDrawing& listedDrawing(int points)
{
    if (built == points)
        return listed;
    listed.session.reset();
    built = points;
    listed.session = startFormwork();
    const auto pointsFrom = [](int from, int to) {
        std::wstring script;
        for (int i = from; i < to; ++i)
            script += L"TESTCOORDPOINT\nP" + std::to_wstring(i) + L"\n1\n" + std::to_wstring(1000 * (i % 100)) + L"," +
                      std::to_wstring(1000 * (i / 100)) + L"\n";
        return script;
    };
    // The middle point is the last one made by the first script.
    const int middle = points / 2;
    if (!runScript(*listed.session, pointsFrom(0, middle + 1)))
        std::abort();
    listed.middlePoint = madeHandle(*listed.session, L"Coordinate point");
    const std::wstring file = (benchFolder() / (L"coordinates-" + std::to_wstring(points) + L".kdw")).wstring();
    if (!runScript(*listed.session,
                   pointsFrom(middle + 1, points) + L"TESTCOORDLIST\n1\nBench\n-100000,0\nSAVEAS\n" + file + L"\n"))
        std::abort();
    listed.list = madeHandle(*listed.session, L"Coordinate list");
    if (listed.list.empty() || !runScript(*listed.session, L"_COORDEXPORT\nhandle " + listed.list + L"\nanswer ok\n"))
        std::abort();
    return listed;
}

void BM_CoordExport(benchmark::State& state)
{
    ListedDrawing& drawing = listedDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!runScript(*drawing.session, L"_COORDEXPORT\nhandle " + drawing.list + L"\nanswer yes\nanswer ok\n"))
            state.SkipWithError("the script failed");
}

// The middle of the list, where its rows are; nothing when the list cannot be measured.
// The middle of the list's box; nothing, and the benchmark skipped, where it cannot be measured.
std::optional<AcGePoint3d> middleOfList(benchmark::State& state, const AcDbObjectId& listId)
{
    AcDbEntityPointer list(listId, AcDb::kForRead);
    AcDbExtents extents;
    if (list.openStatus() != Acad::eOk || list->getGeomExtents(extents) != Acad::eOk) {
        state.SkipWithError("the list cannot be measured");
        return std::nullopt;
    }
    return extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2.0;
}

// A click there hits the list first.
bool clickHitsTheList(const AcDbObjectId& listId, const AcGePoint3d& point)
{
    const AcDbObjectIdArray hits = EntityFinder::pickAt(point, EntityFinder::aperture());
    return !hits.isEmpty() && hits.first() == listId;
}

void BM_ClickOnCoordList(benchmark::State& state)
{
    ListedDrawing& drawing = listedDrawing(static_cast<int>(state.range(0)));
    const AcDbObjectId listId = EntityFinder::byHandle(drawing.list);
    const std::optional<AcGePoint3d> middle = middleOfList(state, listId);
    if (!middle)
        return;
    // The first click measures the list's box, as the first click after a change does.
    EntityFinder::pickAt(*middle, EntityFinder::aperture());
    for (auto _ : state)
        if (!clickHitsTheList(listId, *middle))
            state.SkipWithError("the click missed the list");
}

// MOVE of the middle point changes its row of the list; the first click after it, and after its U,
// measures the list again.
void BM_MoveCoordPoint(benchmark::State& state)
{
    ListedDrawing& drawing = listedDrawing(static_cast<int>(state.range(0)));
    const AcDbObjectId listId = EntityFinder::byHandle(drawing.list);
    const std::optional<AcGePoint3d> middle = middleOfList(state, listId);
    if (!middle)
        return;
    const std::wstring move = L"MOVE\nhandles " + drawing.middlePoint + L"\n\n0,0\n100,0\n";
    double moved = 0.0, clicked = 0.0, undone = 0.0, clickedAfterUndo = 0.0;
    const auto click = [&](double& total) {
        const double before = threadCpuSeconds();
        if (!clickHitsTheList(listId, *middle))
            state.SkipWithError("the click missed the list");
        total += (threadCpuSeconds() - before) * 1000.0;
    };
    for (auto _ : state) {
        const double milliseconds = cpuMilliseconds(state, *drawing.session, move);
        moved += milliseconds;
        state.SetIterationTime(milliseconds / 1000.0);
        click(clicked);
        undone += cpuMilliseconds(state, *drawing.session, L"U\n");
        click(clickedAfterUndo);
    }
    const auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["cpu_ms"] = average(moved);
    state.counters["click_ms"] = average(clicked);
    state.counters["u_ms"] = average(undone);
    state.counters["click_after_u_ms"] = average(clickedAfterUndo);
}

// A grid of that many square cells (side 10) a side, each side of a cell one line, put into model
// space directly: the lines along x row by row, then those along y column by column. Every line
// meets others at both ends, so that MAKEPOLYLINE joins them all as one group.
void appendLineGrid(int cells)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    const auto append = [&](const AcGePoint3d& start, const AcGePoint3d& end) {
        auto* line = new AcDbLine(start, end);
        modelSpace->appendAcDbEntity(line);
        line->close();
    };
    for (int row = 0; row <= cells; ++row)
        for (int cell = 0; cell < cells; ++cell)
            append({10.0 * cell, 10.0 * row, 0}, {10.0 * cell + 10, 10.0 * row, 0});
    for (int column = 0; column <= cells; ++column)
        for (int cell = 0; cell < cells; ++cell)
            append({10.0 * column, 10.0 * cell, 0}, {10.0 * column, 10.0 * cell + 10, 0});
}

// The script timed in a new session at each iteration, once the drawing has been filled untimed
// with that many objects.
void timeInFilledDrawing(benchmark::State& state, void (*fill)(int), const std::wstring& script)
{
    const int count = static_cast<int>(state.range(0));
    timeScript(
        state,
        [fill, count] {
            auto session = startFormwork();
            fill(count);
            return session;
        },
        script);
}

void BM_MakePolylineOfSquares(benchmark::State& state)
{
    timeInFilledDrawing(state, appendSquares, L"_MAKEPOLYLINE\nall\n\n");
}

// A grid of 52 cells a side has 5 512 lines, of 74 cells 11 100, of 104 cells 21 840, of 147 cells
// 43 512.
void BM_MakePolylineOfGrid(benchmark::State& state)
{
    timeInFilledDrawing(state, appendLineGrid, L"_MAKEPOLYLINE\nall\n\n");
}

// Every polyline cuts every other one and is cut by them; none crosses another, so nothing is split.
void BM_SeperateAll(benchmark::State& state)
{
    timeInFilledDrawing(state, appendPolylines, L"_SEPERATE\nall\n\n\n");
}

void BM_TrivialCommandWithTheModule(benchmark::State& state)
{
    timeInFilledDrawing(state, appendPolylines, L"_SETVAR\nCMDECHO\n1\n");
}

} // namespace

// Every measurement of one size before the next, so that each listed drawing is built once.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int points : {10000, 20000, 40000}) {
        benchmark::RegisterBenchmark("BM_CoordExport", BM_CoordExport)
            ->Arg(points)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark("BM_ClickOnCoordList", BM_ClickOnCoordList)
            ->Arg(points)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        registerSelfTimed("BM_MoveCoordPoint", BM_MoveCoordPoint, points, 5);
    }
    benchmark::RegisterBenchmark("BM_MakePolylineOfSquares", BM_MakePolylineOfSquares)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_MakePolylineOfGrid", BM_MakePolylineOfGrid)
        ->Arg(52)
        ->Arg(74)
        ->Arg(104)
        ->Arg(147)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_SeperateAll", BM_SeperateAll)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(20000)
        ->Arg(40000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_TrivialCommandWithTheModule", BM_TrivialCommandWithTheModule)
        ->Arg(20000)
        ->Arg(40000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    listed.session.reset();
    std::filesystem::remove_all(benchFolder());
    benchmark::Shutdown();
    return 0;
}
