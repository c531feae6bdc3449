/*
 * Sets up, runs and measures the sessions that the benchmarks time. A benchmark starts a session
 * over an application folder, feeds it scripts through `runScript`, and takes differences of
 * `heapMegabytes` or `threadCpuSeconds` around them. The `append` functions bypass scripts and
 * write to the working database, so a session with a drawing must be current before they are
 * called.
 */
#include "BenchSession.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/DrawingMemory.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

fs::path makeRunFolder(const std::string& name)
{
    fs::path made = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    // An existing folder of this name is accepted and keeps its files.
    fs::create_directories(made);
    return made;
}

ModuleAppFolder::ModuleAppFolder(const fs::path& appFolder, std::initializer_list<const char*> moduleFiles)
    : root_(fs::temp_directory_path() / ("kobar-module-bench-" + std::to_string(getpid())))
{
    // A process id can come round again, so leftovers are cleared before the copy. The name
    // depends on the process alone: two of these objects alive at once would share one folder.
    fs::remove_all(root_);
    fs::copy(appFolder, root_, fs::copy_options::recursive);
    // A module replaces a file of the same name that came with the copied folder.
    for (const char* module : moduleFiles)
        fs::copy_file(module, root_ / "system" / fs::path(module).filename(), fs::copy_options::overwrite_existing);
}

ModuleAppFolder::~ModuleAppFolder()
{
    fs::remove_all(root_);
}

double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    // Blocks in use in the heap, blocks mapped on their own, and the arenas' bytes, each a
    // separate count.
    return static_cast<double>(info.uordblks + info.hblkhd + DrawingMemory::arenaBytes()) / (1024.0 * 1024.0);
}

double threadCpuSeconds()
{
    // Time spent waiting or in other threads is not counted, and only the difference of two
    // readings means anything.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void registerSelfTimed(const char* name, std::function<void(benchmark::State&)> function, int size, int iterations)
{
    // `size` reaches the function as `state.range(0)`.
    benchmark::RegisterBenchmark(name, std::move(function))
        ->Arg(size)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->UseManualTime();
}

std::unique_ptr<HostSession> startSession(const std::filesystem::path& appFolder)
{
    HostSession::Options options;
    options.appFolder = appFolder;
    options.echo = false;
    return std::make_unique<HostSession>(options);
}

bool runScript(HostSession& session, const std::wstring& script)
{
    // A script that cannot be queued is not run.
    return session.queueScriptText(script, L"bench") && session.run();
}

double cpuMilliseconds(benchmark::State& state, HostSession& session, const std::wstring& script)
{
    const double before = threadCpuSeconds();
    if (!runScript(session, script))
        state.SkipWithError(
            ("the script failed: " + std::string(session.error().begin(), session.error().end())).c_str());
    return (threadCpuSeconds() - before) * 1000.0;
}

void timeScript(benchmark::State& state, const std::function<std::unique_ptr<HostSession>()>& start,
                const std::wstring& script)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<HostSession> session = start();
        // Read once the session is up, so that its own start-up memory stays out of `heap_MB`.
        const double before = heapMegabytes();
        state.ResumeTiming();
        if (!runScript(*session, script))
            state.SkipWithError("the script failed");
        state.PauseTiming();
        // Overwritten at each iteration: the last one's figure is reported.
        state.counters["heap_MB"] = heapMegabytes() - before;
        session.reset();
        state.ResumeTiming();
    }
}

void appendPolylines(int count)
{
    constexpr int kVertices = 10;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        auto* polyline = new AcDbPolyline();
        // A zigzag between y 0 and 5; polyline 2 runs from x 20 to 29, one unit short of the next.
        for (int v = 0; v < kVertices; ++v)
            polyline->addVertexAt(static_cast<unsigned>(v), AcGePoint2d(i * 10.0 + v, (v % 2) * 5.0));
        // The database owns the polyline from here on, so it is closed, not deleted.
        modelSpace->appendAcDbEntity(polyline);
        polyline->close();
    }
}

void appendSquares(int count)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        const double x = 20.0 * i;
        const AcGePoint3d corners[] = {{x, 0, 0}, {x + 10, 0, 0}, {x + 10, 10, 0}, {x, 10, 0}};
        for (int side = 0; side < 4; ++side) {
            // The remainder closes the square: side 3 runs from corner 3 back to corner 0.
            auto* line = new AcDbLine(corners[side], corners[(side + 1) % 4]);
            modelSpace->appendAcDbEntity(line);
            line->close();
        }
    }
}
