// Writing the PDF bending schedule of a drawing of 1 000 positions (67 schedule pages with their
// sketches, every tenth position with a variable length for the appendix) and of one of twice
// that, with the data module's service over the shipped databases.
#include "BendingSchedulePdf.h"

#include "HerausContainer.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosLaenge.h"
#include "QZTRStabListe.h"
#include "SegmentLengthTypes.h"
#include "ServiceDrawing.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"
#include "win/WindowsPath.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kVariableEvery = 10;

void registerClasses()
{
    registerDataClasses();
    AcDbPolyline::desc();
    QZTRPosHeraus::rxInit();
    QZTRPosHerausContainer::rxInit();
    QZTRPosLaenge::rxInit();
    QZTRStabListe::rxInit();
    acrxBuildClassHierarchy();
}

// A bar of 1 to 5 m bent up by 0.3 m, at 90 degrees or (every third) at 60 degrees so that its
// sketch marks the bend, with its hook vertices on its ends; every tenth varies its long leg.
void appendPosition(int number)
{
    auto* shape = new QZTRPosHeraus();
    const double length = 1000.0 + 10.0 * ((number + 1000) % 400);
    const double tilt = number % 3 == 0 ? 150.0 : 0.0;
    const AcGePoint2d vertices[] = {{0, 0}, {0, 0}, {0, 0}, {length, 0}, {length + tilt, 300}, {length + tilt, 300}};
    for (unsigned int i = 0; i < 6; ++i)
        shape->addVertexAt(i, vertices[i]);
    shape->setNumber(number);
    shape->setDiameter(static_cast<Adesk::UInt16>(8 + 2 * ((number + 1000) % 8)));
    AcDbObjectId id;
    appendToModelSpace(id, shape, false);
    shape->createPosLaengen();
    const AcDbObjectIdArray labels = shape->getPosLaengeIds();
    shape->close();
    appendToHerausContainer(id);
    if (number % kVariableEvery != 0)
        return;
    for (const AcDbObjectId& labelId : labels) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite);
        if (label.openStatus() == Acad::eOk && label->getLength() >= 1000) {
            label->setLenType(kLenTypeFirstVariable);
            label->setStartLength(label->getLength() - 200.0);
            label->setEndLength(label->getLength() + 300.0);
        }
    }
}

// Numbers run up to 1000, the highest a position has.
void appendPositions(int positions)
{
    for (int i = 1; i <= positions; ++i)
        appendPosition(i + 1000 - positions);
}

void BM_WriteBendingSchedulePdf(benchmark::State& state)
{
    ServiceDrawing& pdf = serviceDrawing(static_cast<int>(state.range(0)), appendPositions);
    const CString file(pathText(pdf.folder.root() / "schedule.pdf"));
    for (auto _ : state)
        if (!writeBendingSchedulePdf(*pdf.service, AcDbObjectId::kNull, file))
            state.SkipWithError("the schedule was not written");
}

} // namespace

BENCHMARK(BM_WriteBendingSchedulePdf)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    registerClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
