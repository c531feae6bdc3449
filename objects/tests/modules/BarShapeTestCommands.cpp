#include "BarShapeTestCommands.h"

#include "QZTRPosHeraus.h"
#include "QZTRSegmentChain.h"
#include "TestCommandInput.h"

#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acedUcs.h"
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
    QZTRPosHeraus* shape = appendBarShape(bar, diameter);
    if (shape == nullptr)
        return;
    const AcDbObjectId id = shape->objectId();
    shape->close();
    printMade(L"Bar", id);
}

// A first hook of the type (0 none .. 3 180 degrees) and length mode given, as the hook commands
// set it; the outline, labels and placed bars follow.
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
    shape->updateFirstHook();
    shape->transformPosVerlegt();
}

// The cut length of every segment, the hook lengths, the points the drawing check marks and the
// real outline's vertices with their bulges.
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
    const AcGePoint3dArray errors = shape->getErrorPoints();
    acutPrintf(L"\nerrors");
    for (int i = 0; i < errors.length(); ++i)
        acutPrintf(L" %.2f,%.2f", shown(errors[i].x), shown(errors[i].y));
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

// Makes the second entity picked the bar's position label (Enter keeps the label it has) and says
// where the label's lower left corner is.
void labelBar()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar: "), AcDb::kForWrite);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a bar.");
        return;
    }
    const AcDbObjectId picked = pickEntity(L"\nSelect label: ");
    if (!picked.isNull())
        shape->setBezHeraus(picked);
    AcDbEntityPointer label(shape->bezHeraus(), AcDb::kForRead);
    AcDbExtents extents;
    if (label.openStatus() != Acad::eOk || label->getGeomExtents(extents) != Acad::eOk) {
        acutPrintf(L"\nNo label.");
        return;
    }
    acutPrintf(L"\nlabel at %.2f,%.2f", shown(extents.minPoint().x), shown(extents.minPoint().y));
}

// A user coordinate system at the origin given, turned about Z by the angle in degrees.
void setUcs()
{
    ads_point origin = {0.0, 0.0, 0.0};
    double degrees = 0.0;
    if (acedGetPoint(nullptr, L"\nOrigin: ", origin) != RTNORM || acedGetReal(L"\nAngle: ", &degrees) != RTNORM)
        return;
    AcGeVector3d xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis = AcGeVector3d::kYAxis;
    const double angle = degrees * std::atan(1.0) / 45.0;
    xAxis.rotateBy(angle, AcGeVector3d::kZAxis);
    yAxis.rotateBy(angle, AcGeVector3d::kZAxis);
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(origin[0], origin[1], origin[2]), xAxis, yAxis, AcGeVector3d::kZAxis);
    acedSetCurrentUCS(ucs);
}

// Joins the selected lines and arcs into one polyline as the creation commands do, erases what went
// into it and says what became of the rest.
void joinSelection()
{
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM)
        return;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    AcDbObjectIdArray ids;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
    acedSSFree(set);
    QZTRSegmentChain chain;
    chain.setInputIds(ids);
    chain.setTolerance(0.01);
    AcDbObjectId polylineId;
    chain.createPolyline(polylineId);
    for (int i = 0; i < chain.joinedIds().length(); ++i) {
        AcDbEntityPointer joined(chain.joinedIds()[i], AcDb::kForWrite);
        if (joined.openStatus() == Acad::eOk)
            joined->erase();
    }
    int kept = 0;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntityPointer entity(ids[i], AcDb::kForRead);
        kept += entity.openStatus() == Acad::eOk ? 1 : 0;
    }
    acutPrintf(L"\njoined %d, left over %d, still drawn %d", chain.joinedIds().length(), chain.leftoverIds().length(),
               kept);
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk)
        return;
    acutPrintf(L"\npolyline");
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d vertex;
        polyline->getPointAt(i, vertex);
        acutPrintf(L" %.2f,%.2f,%.2f", shown(vertex.x), shown(vertex.y), shown(vertex.z));
    }
}

} // namespace

void addBarShapeTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTBAR", L"TESTBAR", ACRX_CMD_MODAL, makeBar);
    acedRegCmds->addCommand(group, L"TESTHOOK", L"TESTHOOK", ACRX_CMD_MODAL, hookBar);
    acedRegCmds->addCommand(group, L"TESTSHOWBAR", L"TESTSHOWBAR", ACRX_CMD_MODAL, showBar);
    acedRegCmds->addCommand(group, L"TESTBARLABEL", L"TESTBARLABEL", ACRX_CMD_MODAL, labelBar);
    acedRegCmds->addCommand(group, L"TESTUCS", L"TESTUCS", ACRX_CMD_MODAL, setUcs);
    acedRegCmds->addCommand(group, L"TESTJOIN", L"TESTJOIN", ACRX_CMD_MODAL, joinSelection);
}
