#include "BarShapeTestCommands.h"

#include "QZTRPosHeraus.h"
#include "TestCommandInput.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

#include <cmath>
#include <vector>

namespace {

// Rounded to the hundredth shown, without a sign on a zero that came out a hair below it.
double shown(double value)
{
    return std::round(value * 100.0) / 100.0 + 0.0;
}

// The bar's vertices picked point by point (Enter ends), its diameter; the shape gets its hook
// vertices on the bar's ends and its outline, as the creation commands make it.
void makeBar()
{
    const std::vector<AcGePoint2d> bar = askPoints(L"\nNext point: ");
    int diameter = 0;
    if (bar.size() < 2 || acedGetInt(L"\nDiameter: ", &diameter) != RTNORM)
        return;
    QZTRPosHeraus* shape = newBarShape(bar);
    shape->setDiameter(static_cast<Adesk::UInt16>(diameter));
    AcDbObjectId id;
    if (!appendToModelSpace(id, shape, false)) {
        delete shape;
        return;
    }
    shape->createRealPoly();
    shape->close();
    printMade(L"Bar", id);
}

// A first hook of the type (0 none .. 3 180 degrees) and length mode given, as the hook commands
// set it.
void hookBar()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar: "), AcDb::kForWrite);
    int type = 0;
    int mode = 0;
    if (shape.openStatus() != Acad::eOk || acedGetInt(L"\nHook type: ", &type) != RTNORM ||
        acedGetInt(L"\nLength mode: ", &mode) != RTNORM)
        return;
    shape->setFirstHook(static_cast<Adesk::Int16>(type));
    shape->setFirstMode(static_cast<Adesk::UInt8>(mode));
    shape->calculateFirstHook();
    shape->updateRealPoly();
}

// The cut length of every segment, the hook lengths and the real outline's vertices with their bulges.
void showBar()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar: "), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a bar.");
        return;
    }
    acutPrintf(L"\nlengths");
    for (int i = 0; i + 1 < static_cast<int>(shape->numVerts()); ++i)
        acutPrintf(L" %d:%d", i, shape->getLengthOnIndex(i));
    acutPrintf(L"\nhooks %d %d", shape->firstLength(), shape->secondLength());
    AcGePoint3d freeEnd;
    shape->getPointAt(0, freeEnd);
    acutPrintf(L"\nfirst hook end %.2f,%.2f", shown(freeEnd.x), shown(freeEnd.y));
    AcDbObjectPointer<AcDbPolyline> outline(shape->realPolyId(), AcDb::kForRead);
    if (outline.openStatus() != Acad::eOk)
        return;
    acutPrintf(L"\noutline%s", outline->visibility() == AcDb::kInvisible ? L" hidden" : L"");
    for (unsigned int i = 0; i < outline->numVerts(); ++i) {
        AcGePoint3d vertex;
        double bulge = 0.0;
        outline->getPointAt(i, vertex);
        outline->getBulgeAt(i, bulge);
        acutPrintf(L" %.2f,%.2f/%.4f", shown(vertex.x), shown(vertex.y), bulge);
    }
}

} // namespace

void addBarShapeTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTBAR", L"TESTBAR", ACRX_CMD_MODAL, makeBar);
    acedRegCmds->addCommand(group, L"TESTHOOK", L"TESTHOOK", ACRX_CMD_MODAL, hookBar);
    acedRegCmds->addCommand(group, L"TESTSHOWBAR", L"TESTSHOWBAR", ACRX_CMD_MODAL, showBar);
}
