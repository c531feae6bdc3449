// Writing the PDF mesh lists of a drawing of 2 000 mesh sheets of 20 types, every third one cut
// shorter than its stock sheet (quantity list, stock order list, cutting list and rest meshes),
// and of one of twice that, with the data module's service over the shipped databases.
#include "MeshListsPdf.h"

#include "MatteContainer.h"
#include "ObjectsModuleClassTable.h"
#include "QZTRMatte.h"
#include "ServiceDrawing.h"

#include "ModelSpace.h"

#include "ed/PlatformClasses.h"
#include "win/WindowsPath.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kTypes = 20;

void appendMesh(int index)
{
    auto* mesh = new QZTRMatte();
    mesh->setNorm(L"EN");
    mesh->setGroup(L"Q");
    mesh->setType(CString(std::to_wstring(131 + 6 * (index % kTypes)).c_str()) + L"A");
    mesh->setMaxLength(6000);
    mesh->setMaxWidth(2300);
    // Every third sheet shorter, by one of 40 lengths.
    mesh->setLength(index % 3 == 0 ? 2000.0 + 100.0 * (index / 3 % 40) : 6000.0);
    mesh->setWidth(2300);
    mesh->setPieces(1);
    mesh->setWeight(2.0 + 0.1 * (index % kTypes));
    AcDbObjectId id;
    appendToModelSpace(id, mesh, true);
    appendMatteToContainer(id, false);
}

void appendMeshes(int sheets)
{
    for (int i = 0; i < sheets; ++i)
        appendMesh(i);
    updateMatteNumbers();
}

void BM_WriteMeshListsPdf(benchmark::State& state)
{
    ServiceDrawing& pdf = serviceDrawing(static_cast<int>(state.range(0)), appendMeshes);
    const CString file(pathText(pdf.folder.root() / "meshes.pdf"));
    for (auto _ : state)
        if (!writeMeshListsPdf(*pdf.service, file))
            state.SkipWithError("the mesh lists were not written");
}

} // namespace

BENCHMARK(BM_WriteMeshListsPdf)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    registerPlatformClasses();
    registerDataClasses();
    registerObjectsModuleClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
