// The command-end pass of the welded meshes at 2 000 and 4 000 meshes (the second shows whether
// the cost grows linearly): one mesh resized so that every number after it changes, re-sorted in
// the container, all meshes renumbered and the markers of the renumbered ones redrawn; and half the
// meshes resized at once, re-sorted among the others and renumbered. The repair pass at 4 000 and
// 8 000 meshes: every mesh listed again, in a sound drawing and in one whose container lost them.
#include "MatteContainer.h"
#include "MatteIdLists.h"
#include "ObjectsModuleClassTable.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteMark.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/PlatformClasses.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Every tenth mesh has a marker.
constexpr int kMeshesPerMarker = 10;
// Mesh i is of type 60 + i % kTypes and of length 6000 - 10 * (i / kTypes) mm: in rows of kTypes
// sheets, each row 10 mm shorter than the one before.
constexpr int kTypes = 20;

struct MeshDrawing {
    std::unique_ptr<AcDbDatabase> database;
    // In the order made.
    AcDbObjectIdArray meshes;
};

double lengthOf(int mesh)
{
    return 6000.0 - 10.0 * (mesh / kTypes);
}

AcDbObjectId append(AcDbBlockTableRecord& modelSpace, AcDbEntity* entity)
{
    AcDbObjectId id;
    modelSpace.appendAcDbEntity(id, entity);
    entity->close();
    return id;
}

// Meshes of distinct sizes, each its own number; the first in container order is the longest.
MeshDrawing makeDrawing(int meshes)
{
    MeshDrawing drawing{std::make_unique<AcDbDatabase>(), {}};
    acdbHostApplicationServices()->setWorkingDatabase(drawing.database.get());
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(
        drawing.database->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    AcDbObjectIdArray ids;
    for (int i = 0; i < meshes; ++i) {
        auto* mesh = new QZTRMatte();
        mesh->setNorm(L"OENORM");
        mesh->setGroup(L"AB");
        mesh->setType(std::to_wstring(60 + i % kTypes).c_str());
        mesh->setLength(lengthOf(i));
        mesh->setWidth(2400);
        mesh->setMaxLength(100000);
        mesh->setBasePoint(AcGePoint3d(i * 700.0, 0, 0));
        ids.append(append(*modelSpace, mesh));
        if (i % kMeshesPerMarker == 0) {
            auto* mark = new QZTRMatteMark();
            mark->setMeshId(ids.last());
            mark->addLinePoint(AcGePoint3d(i * 700.0, 100, 0));
            append(*modelSpace, mark);
        }
    }
    modelSpace.close();
    // Listed as the file brings them back: sorted at once.
    AcDbObjectPointer<QZTRMatteContainer> container(getMatteContainerId(), AcDb::kForWrite);
    for (const AcDbObjectId& id : ids)
        container->appendMatte(id);
    container.close();
    updateMatteNumbers();
    drawing.meshes = ids;
    return drawing;
}

MeshDrawing& drawing(int meshes)
{
    static std::map<int, MeshDrawing> drawings;
    MeshDrawing& slot = drawings[meshes];
    if (!slot.database)
        slot = makeDrawing(meshes);
    acdbHostApplicationServices()->setWorkingDatabase(slot.database.get());
    return slot;
}

void BM_RenumberMeshes(benchmark::State& state)
{
    MeshDrawing& meshes = drawing(static_cast<int>(state.range(0)));
    bool shortened = false;
    for (auto _ : state) {
        {
            // As long as the next sheet of its type, or back: every number after it changes.
            AcDbObjectPointer<QZTRMatte> first(meshes.meshes.first(), AcDb::kForWrite);
            first->setLength(shortened ? 6000.0 : 5990.0);
        }
        shortened = !shortened;
        noteChangedMatte(meshes.meshes.first());
        updateMatteContainer();
    }
}

// The sheets of every second row made as short as those of the next row, or back: each goes after
// the others of its old size and before the equal sheet of the next row, and takes its number.
// The edit itself is not timed.
void BM_ResortHalfTheMeshes(benchmark::State& state)
{
    MeshDrawing& meshes = drawing(static_cast<int>(state.range(0)));
    bool shortened = false;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < meshes.meshes.length(); ++i) {
            if ((i / kTypes) % 2 != 0)
                continue;
            AcDbObjectPointer<QZTRMatte> mesh(meshes.meshes[i], AcDb::kForWrite);
            mesh->setLength(shortened ? lengthOf(i) : lengthOf(i) - 10.0);
            mesh.close();
            noteChangedMatte(meshes.meshes[i]);
        }
        shortened = !shortened;
        state.ResumeTiming();
        updateMatteContainer();
    }
}

// The repair pass (KOBARRECOVER's listing of the meshes); with a second argument of 1 the container
// first loses every mesh, which is not timed.
void BM_RelistMeshes(benchmark::State& state)
{
    MeshDrawing& meshes = drawing(static_cast<int>(state.range(0)));
    const bool lost = state.range(1) != 0;
    for (auto _ : state) {
        if (lost) {
            state.PauseTiming();
            AcDbObjectPointer<QZTRMatteContainer>(getMatteContainerId(), AcDb::kForWrite)->removeMatten(meshes.meshes);
            state.ResumeTiming();
        }
        relistMatten();
    }
}

} // namespace

BENCHMARK(BM_RenumberMeshes)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(20);
// An even number of passes leaves the drawing as it was made.
BENCHMARK(BM_ResortHalfTheMeshes)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RelistMeshes)
    ->Args({4000, 0})
    ->Args({8000, 0})
    ->Args({4000, 1})
    ->Args({8000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    registerPlatformClasses();
    registerObjectsModuleClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
