#include "LabelTestCommands.h"

#include "BezVerlegtLinks.h"
#include "MarkerTestCommands.h"
#include "QZTRBezHeraus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMarkStrich.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"
#include "SegmentLabelTestCommands.h"
#include "TestCommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "gi/PrimitiveRecorder.h"

#include <string>

namespace {

AcGePoint3d askPoint(const ACHAR* prompt, bool& ok)
{
    ads_point point = {0.0, 0.0, 0.0};
    ok = acedGetPoint(nullptr, prompt, point) == RTNORM;
    return AcGePoint3d(point[0], point[1], 0.0);
}

// The shape's label at the point, as the position command gives it one.
AcDbObjectId appendShapeLabel(QZTRPosHeraus& shape, const AcGePoint3d& at)
{
    auto* label = new QZTRBezHeraus();
    label->setPosHeraus(shape.objectId());
    label->setBasePoint(at);
    const AcDbObjectId labelId = appendToCurrentSpace(label);
    shape.setBezHeraus(labelId);
    return labelId;
}

// A straight bar shape of 1000 from the point with its number, diameter, scale and shape label
// 500 above its start, as the position command leaves it.
void makeNumberedPosition()
{
    int number = 0;
    int diameter = 0;
    int scale = 0;
    bool ok = false;
    const AcGePoint3d start = askPoint(L"\nStart point: ", ok);
    if (!ok || acedGetInt(L"\nNumber: ", &number) != RTNORM || acedGetInt(L"\nDiameter: ", &diameter) != RTNORM ||
        acedGetInt(L"\nScale 1: ", &scale) != RTNORM)
        return;
    const AcGePoint2d at(start.x, start.y);
    QZTRPosHeraus* shape = appendBarShape({at, at + AcGeVector2d(1000.0, 0.0)}, diameter);
    if (shape == nullptr)
        return;
    shape->setNumber(number);
    shape->setScale(static_cast<Adesk::UInt16>(scale));
    completePosition(*shape);
    const AcDbObjectId shapeId = shape->objectId();
    const AcDbObjectId labelId = appendShapeLabel(*shape, start + AcGeVector3d(0.0, 500.0, 0.0));
    shape->close();
    printMade(L"Position", shapeId);
    printMade(L"Shape label", labelId);
}

// A shape label of the picked shape at a point.
void labelShape()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect shape: "), AcDb::kForWrite);
    bool ok = false;
    const AcGePoint3d at = askPoint(L"\nLabel point: ", ok);
    if (shape.openStatus() == Acad::eOk && ok)
        printMade(L"Shape label", appendShapeLabel(*shape.object(), at));
}

// A free label of the picked shape at a point, stating pieces, total and spacing of its own.
void makeFreeLabel()
{
    const AcDbObjectId shapeId = pickEntity(L"\nSelect shape: ");
    bool ok = false;
    const AcGePoint3d at = askPoint(L"\nLabel point: ", ok);
    FreeBezVerlegtData data;
    if (shapeId.isNull() || !ok || acedGetInt(L"\nPieces: ", &data.pieces) != RTNORM ||
        acedGetInt(L"\nTotal: ", &data.total) != RTNORM || acedGetInt(L"\nSpacing: ", &data.grid) != RTNORM)
        return;
    auto* label = new QZTRBezVerlegt();
    label->setMarkType(QZTRBezVerlegt::kFree);
    label->setDirectMode(QZTRBezVerlegt::kHorizontal);
    label->addMarkId(shapeId);
    label->setBasePoint(at);
    const AcDbObjectId labelId = appendToCurrentSpace(label);
    {
        AcDbObjectPointer<QZTRBezVerlegt> added(labelId, AcDb::kForWrite);
        if (added.openStatus() != Acad::eOk || added->setFreeBezVerlegt(data) != Acad::eOk) {
            acutPrintf(L"\nNo record.");
            return;
        }
        added->getDrawSpaceData();
    }
    addBezVerlegtToReact(labelId);
    printMade(L"Free label", labelId);
}

// A straight position of 2 m from the point with its number, whose bar runs from 1 m to 2 m over
// its bars, and a free label stating that many bars: a position of a variable-length list.
void makeVariablePosition()
{
    bool ok = false;
    const AcGePoint3d start = askPoint(L"\nStart point: ", ok);
    int number = 0;
    FreeBezVerlegtData data;
    if (!ok || acedGetInt(L"\nNumber: ", &number) != RTNORM || acedGetInt(L"\nBars: ", &data.total) != RTNORM)
        return;
    data.pieces = data.total;
    constexpr int kDiameter = 12;
    constexpr int kBarSegment = 2;
    const AcGePoint2d at(start.x, start.y);
    QZTRPosHeraus* shape = appendBarShape({at, at + AcGeVector2d(200.0, 0.0)}, kDiameter);
    if (shape == nullptr)
        return;
    shape->setNumber(number);
    const bool complete = completePosition(*shape);
    const AcDbObjectId shapeId = shape->objectId();
    const AcDbObjectIdArray segments = shape->getPosLaengeIds();
    shape->close();
    if (!complete || segments.length() <= kBarSegment)
        return;
    if (AcDbObjectPointer<QZTRPosLaenge> bar(segments[kBarSegment], AcDb::kForWrite); bar.openStatus() == Acad::eOk) {
        bar->setLenType(1);
        bar->setStartLength(1000.0);
        bar->setEndLength(2000.0);
    }
    auto* label = new QZTRBezVerlegt();
    label->setMarkType(QZTRBezVerlegt::kFree);
    label->addMarkId(shapeId);
    label->setBasePoint(start + AcGeVector3d(0.0, -50.0, 0.0));
    const AcDbObjectId labelId = appendToCurrentSpace(label);
    if (AcDbObjectPointer<QZTRBezVerlegt> added(labelId, AcDb::kForWrite);
        added.openStatus() != Acad::eOk || added->setFreeBezVerlegt(data) != Acad::eOk)
        return;
    addBezVerlegtToReact(labelId);
    printMade(L"Variable position", shapeId);
}

// A label of the picked label's counts at a point, with a multiplier of its own.
void makeLinkedLabel()
{
    const AcDbObjectId sourceId = pickEntity(L"\nSelect label: ");
    bool ok = false;
    const AcGePoint3d at = askPoint(L"\nLabel point: ", ok);
    FreeBezVerlegtData data;
    if (sourceId.isNull() || !ok || acedGetInt(L"\nMultiplier: ", &data.multi) != RTNORM)
        return;
    AcDbObjectId shapeId;
    {
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForRead);
        if (source.openStatus() != Acad::eOk) {
            acutPrintf(L"\nNot a label.");
            return;
        }
        shapeId = source->getPosHeraus();
    }
    auto* label = new QZTRBezVerlegt();
    label->setMarkType(QZTRBezVerlegt::kLinked);
    label->setDirectMode(QZTRBezVerlegt::kHorizontal);
    label->setBezVerlegt(sourceId);
    label->addMarkId(shapeId);
    label->setBasePoint(at);
    const AcDbObjectId labelId = appendToCurrentSpace(label);
    {
        AcDbObjectPointer<QZTRBezVerlegt> added(labelId, AcDb::kForWrite);
        if (added.openStatus() != Acad::eOk || added->setFreeBezVerlegt(data) != Acad::eOk)
            return;
        added->getDrawSpaceData();
    }
    if (AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForWrite); source.openStatus() == Acad::eOk)
        source->addBezLinkId(labelId);
    addBezVerlegtToReact(labelId);
    printMade(L"Linked label", labelId);
}

// New pieces and total of a free label, as its edit dialog writes them.
void editLabelCounts()
{
    AcDbObjectPointer<QZTRBezVerlegt> label(pickEntity(L"\nSelect label: "), AcDb::kForWrite);
    int pieces = 0;
    int total = 0;
    if (label.openStatus() != Acad::eOk || acedGetInt(L"\nPieces: ", &pieces) != RTNORM ||
        acedGetInt(L"\nTotal: ", &total) != RTNORM)
        return;
    const BezVerlegtInfo info = label->getBezVerlegtInfo();
    label->setBezVerlegtInfo(pieces, info.multi, total, info.grid.isEmpty() ? 0 : info.grid.first(), info.memo);
}

// Makes the second entity picked the first marker entry of the label, as a damaged drawing may.
void misdirectLabel()
{
    AcDbObjectPointer<QZTRBezVerlegt> label(pickEntity(L"\nSelect label: "), AcDb::kForWrite);
    const AcDbObjectId other = pickEntity(L"\nSelect entity: ");
    if (label.openStatus() == Acad::eOk && !other.isNull())
        label->setFirstMarkId(other);
}

// A dash marker on the picked placed bar at a point of it, with its label at another point: the
// placed bar states its pieces and spacing, as MARKDASH leaves them.
void makeDashLabel()
{
    const AcDbObjectId placedId = pickEntity(L"\nSelect placed bar: ");
    bool onBar = false;
    bool atLabel = false;
    const AcGePoint3d barPoint = askPoint(L"\nPoint on the bar: ", onBar);
    const AcGePoint3d labelPoint = askPoint(L"\nLabel point: ", atLabel);
    int pieces = 0;
    int spacing = 0;
    if (placedId.isNull() || !onBar || !atLabel || acedGetInt(L"\nPieces: ", &pieces) != RTNORM ||
        acedGetInt(L"\nSpacing: ", &spacing) != RTNORM)
        return;
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId, AcDb::kForWrite);
        if (placed.openStatus() != Acad::eOk) {
            acutPrintf(L"\nNot a placed bar.");
            return;
        }
        placed->setPieces(static_cast<Adesk::UInt32>(pieces));
        placed->setTotal(static_cast<Adesk::UInt32>(pieces));
        placed->setGrid(static_cast<Adesk::UInt16>(spacing));
    }
    auto* dash = new QZTRMarkStrich();
    dash->setPosAus(placedId);
    dash->setObjectPoint(barPoint);
    dash->setClosestPoint();
    dash->setBasePoint(labelPoint);
    const AcDbObjectId dashId = appendToCurrentSpace(dash);
    const AcDbObjectId labelId =
        appendMarkerLabel(dashId, QZTRBezVerlegt::kDash, QZTRBezVerlegt::kHorizontal, labelPoint);
    if (AcDbObjectPointer<QZTRPosVerlegt> placed(placedId, AcDb::kForWrite); placed.openStatus() == Acad::eOk)
        placed->setMark(dashId);
    printMade(L"Dash label", labelId);
}

// A label of the picked marker of the kind given (0 dash to 4 single spider), put down at a point
// and placed on its marker from there, as MARKCOMB and its kin leave it.
void makeMarkerLabel()
{
    const AcDbObjectId markId = pickEntity(L"\nSelect marker: ");
    int kind = 0;
    bool ok = false;
    if (markId.isNull() || acedGetInt(L"\nKind: ", &kind) != RTNORM)
        return;
    const AcGePoint3d at = askPoint(L"\nLabel point: ", ok);
    if (!ok)
        return;
    printMade(L"Marker label",
              appendMarkerLabel(markId, static_cast<QZTRBezVerlegt::MarkType>(kind), QZTRBezVerlegt::kAligned, at));
}

// Where the picked label's circle is, its radius, and whether it sits on its marker line.
void showLabelPlace()
{
    AcDbObjectPointer<QZTRBezVerlegt> label(pickEntity(L"\nSelect label: "), AcDb::kForRead);
    if (label.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a label.");
        return;
    }
    PrimitiveRecorder recorder;
    recorder.draw(label.object());
    double radius = 0.0;
    for (const RecordedPrimitive& primitive : recorder.primitives())
        if (primitive.kind == RecordedPrimitive::Kind::kCircle)
            radius = primitive.radius;
    bool onExtension = false;
    AcGePoint3d closest;
    const bool onLine = label->isOnLine(onExtension, closest);
    const AcGePoint3d at = label->basePoint();
    acutPrintf(L"\nlabel at %.2f,%.2f radius %.2f%s%s", at.x + 0.0, at.y + 0.0, radius, onLine ? L" on line" : L"",
               onExtension ? L" on extension" : L"");
}

// The texts the picked entity draws, as "texts a|b|c".
void showTexts()
{
    AcDbEntityPointer entity(pickEntity(L"\nSelect entity: "), AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNothing picked.");
        return;
    }
    PrimitiveRecorder recorder;
    recorder.draw(entity.object());
    std::wstring line = L"texts ";
    bool first = true;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        if (primitive.kind != RecordedPrimitive::Kind::kText)
            continue;
        line += (first ? L"" : L"|") + primitive.text;
        first = false;
    }
    acutPrintf(L"\n%s", line.c_str());
}

} // namespace

void addLabelTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTNUMBEREDPOSITION", L"TESTNUMBEREDPOSITION", ACRX_CMD_MODAL,
                            makeNumberedPosition);
    acedRegCmds->addCommand(group, L"TESTSHAPELABEL", L"TESTSHAPELABEL", ACRX_CMD_MODAL, labelShape);
    acedRegCmds->addCommand(group, L"TESTFREELABEL", L"TESTFREELABEL", ACRX_CMD_MODAL, makeFreeLabel);
    acedRegCmds->addCommand(group, L"TESTVARIABLEPOSITION", L"TESTVARIABLEPOSITION", ACRX_CMD_MODAL,
                            makeVariablePosition);
    acedRegCmds->addCommand(group, L"TESTLINKEDLABEL", L"TESTLINKEDLABEL", ACRX_CMD_MODAL, makeLinkedLabel);
    acedRegCmds->addCommand(group, L"TESTLABELCOUNTS", L"TESTLABELCOUNTS", ACRX_CMD_MODAL, editLabelCounts);
    acedRegCmds->addCommand(group, L"TESTMISDIRECTLABEL", L"TESTMISDIRECTLABEL", ACRX_CMD_MODAL, misdirectLabel);
    acedRegCmds->addCommand(group, L"TESTDASHLABEL", L"TESTDASHLABEL", ACRX_CMD_MODAL, makeDashLabel);
    acedRegCmds->addCommand(group, L"TESTMARKERLABEL", L"TESTMARKERLABEL", ACRX_CMD_MODAL, makeMarkerLabel);
    acedRegCmds->addCommand(group, L"TESTLABELPLACE", L"TESTLABELPLACE", ACRX_CMD_MODAL, showLabelPlace);
    acedRegCmds->addCommand(group, L"TESTTEXTS", L"TESTTEXTS", ACRX_CMD_MODAL, showTexts);
}
