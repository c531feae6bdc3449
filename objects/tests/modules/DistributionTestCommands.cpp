/*
 * Builds bar shapes with distributions laid out from them, and prints or counts what the drawing
 * then holds. The making commands append the shape first, because a distribution needs its id and
 * some kinds need its segment label; the distribution is appended next and entered in the shape's
 * link reactor last. The link therefore exists twice, as the shape id in the distribution and as
 * an entry in the reactor's list. The showing commands read both sides, and one command sets them
 * at odds on purpose.
 */
#include "DistributionTestCommands.h"

#include "QZTRAusLinie.h"
#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRAusSchnittRadial.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "SegmentLabelTestCommands.h"
#include "TestCommandInput.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Length of the straight paths, radius of the arcs and default length of the bar.
constexpr double kPathLength = 1000.0;
constexpr Adesk::UInt16 kSpacing = 150;
// The segment of a straight bar between its two hooks.
constexpr int kBarSegment = 2;

AcGePoint3d along(const AcGePoint3d& start, double x, double y = 0.0)
{
    return start + AcGeVector3d(x, y, 0.0);
}

// The label parameter is unnamed because this kind does not use it, but it must be there for the
// function to fit Kind::make. The same holds for the section and single makers.
QZTRAus* line(const AcGePoint3d& start, AcDbObjectId)
{
    auto* line = new QZTRAusLinie();
    line->setStartPoint(start);
    line->setEndPoint(along(start, kPathLength));
    // Half way along the path, 500 from the start.
    line->setBasePoint(along(start, kPathLength / 2.0));
    line->setLength(500);
    line->setMainDis(50);
    line->setGrid(kSpacing);
    // Seven bars at a spacing of 150 span 6 x 150 = 900 of the path's 1000. The count is given
    // here by hand; the other makers set none.
    line->setPieces(7);
    line->setTotal(7);
    return line;
}

// Besides its path and spacing this kind gets the segment label, so the shape has to be complete
// before it is made.
QZTRAus* edge(const AcGePoint3d& start, AcDbObjectId segmentLabel)
{
    auto* edge = new QZTRAusRandLinear();
    edge->setStartPoint(start);
    edge->setEndPoint(along(start, kPathLength));
    edge->setGrid(kSpacing);
    edge->setPosLaenge(segmentLabel);
    return edge;
}

// The point is the centre, not the start: with radius 1000 the quarter circle runs from 1000 to
// the right of it to 1000 above it.
QZTRAus* arcEdge(const AcGePoint3d& centre, AcDbObjectId segmentLabel)
{
    auto* arc = new QZTRAusRandRadial();
    arc->setCenterPoint(centre);
    arc->setRadius(kPathLength);
    arc->setStartAngle(0.0);
    arc->setEndAngle(kKobarPi / 2.0);
    arc->setGrid(kSpacing);
    arc->setPosLaenge(segmentLabel);
    return arc;
}

QZTRAus* grid(const AcGePoint3d& start, AcDbObjectId segmentLabel)
{
    auto* grid = new QZTRAusRasterFrei();
    grid->setStartPoint(start);
    grid->setEndPoint(along(start, kPathLength));
    grid->setGrid(kSpacing);
    grid->setPosLaenge(segmentLabel);
    return grid;
}

// Takes no segment label, but sets how the bars sit at both ends of the path.
QZTRAus* section(const AcGePoint3d& start, AcDbObjectId)
{
    auto* section = new QZTRAusSchnittLinear();
    section->setStartPoint(start);
    section->setEndPoint(along(start, kPathLength));
    section->setGrid(kSpacing);
    section->setTypeStart(QZTRAusSchnitt::kCentred);
    section->setTypeEnd(QZTRAusSchnitt::kCentred);
    return section;
}

// The same quarter circle as the arc edge, with the end types of the straight section.
QZTRAus* arcSection(const AcGePoint3d& centre, AcDbObjectId)
{
    auto* arc = new QZTRAusSchnittRadial();
    arc->setCenterPoint(centre);
    arc->setRadius(kPathLength);
    arc->setStartAngle(0.0);
    arc->setEndAngle(kKobarPi / 2.0);
    arc->setGrid(kSpacing);
    arc->setTypeStart(QZTRAusSchnitt::kCentred);
    arc->setTypeEnd(QZTRAusSchnitt::kCentred);
    return arc;
}

QZTRAus* single(const AcGePoint3d& at, AcDbObjectId)
{
    auto* single = new QZTRAusSchnittSingle();
    single->setBasePoint(at);
    return single;
}

// Pairs the word typed at the prompt with the function that makes the kind. The object returned is
// not in a database yet, so the caller has to append it.
struct Kind {
    const wchar_t* name;
    QZTRAus* (*make)(const AcGePoint3d& at, AcDbObjectId segmentLabel);
};

// The order counts as well as the names: distributePosition goes through the table by index.
constexpr Kind kKinds[] = {
    {L"Line", line},       {L"Edge", edge},          {L"ArcEdge", arcEdge}, {L"Grid", grid},
    {L"Section", section}, {L"ArcSection", arcSection}, {L"Single", single},
};

// The shape a distribution lays out: its number, diameter and bar length, and whether it is bent
// once (up at its end, by a tenth of its length).
struct PathShape {
    // makeCheckedDrawing fills these fields by position, so a changed order would silently swap
    // values there.
    int number = 1;
    int diameter = 10;
    double length = kPathLength;
    bool bent = false;
};

// A labelled bar of the shape, 3000 above the path, with its link reactor and in the position
// container.
AcDbObjectId appendPathShape(const AcGePoint3d& at, AcDbObjectId& segmentLabel, const PathShape& path = {})
{
    // From 0,0 with length 1000 the bar runs from 0,3000 to 1000,3000; a bent one goes on to
    // 1000,3100.
    std::vector<AcGePoint2d> bar{AcGePoint2d(at.x, at.y + 3000.0), AcGePoint2d(at.x + path.length, at.y + 3000.0)};
    if (path.bent)
        bar.emplace_back(at.x + path.length, at.y + 3000.0 + path.length / 10.0);
    // The shape comes back open, or null if it could not be made. It must stay open while it is
    // numbered, completed and asked for its label and id, and be closed before others open it.
    QZTRPosHeraus* shape = appendBarShape(bar, path.diameter);
    if (shape == nullptr)
        return AcDbObjectId::kNull;
    shape->setNumber(path.number);
    completePosition(*shape);
    segmentLabel = shape->getPosLaengeIdAt(kBarSegment);
    const AcDbObjectId id = shape->objectId();
    shape->close();
    return id;
}

// A distribution of a new bar shape, of the kind asked for, from the picked point (an arc's centre),
// entered in the shape's link reactor as the placing commands enter it.
void makeDistribution()
{
    ACHAR name[64] = L"";
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetString(0, L"\nKind [Line/Edge/ArcEdge/Grid/Section/ArcSection/Single]: ", name, 64) != RTNORM ||
        acedGetPoint(nullptr, L"\nStart point: ", picked) != RTNORM)
        return;
    const Kind* kind = nullptr;
    // The comparison is exact, including upper and lower case. The names in the table differ, so
    // at most one matches and the loop needs no early end.
    for (const Kind& candidate : kKinds)
        if (std::wcscmp(candidate.name, name) == 0)
            kind = &candidate;
    if (kind == nullptr) {
        acutPrintf(L"\nNo such kind.");
        return;
    }
    // The height of the picked point is dropped; shape and distribution lie at z = 0.
    const AcGePoint3d at(picked[0], picked[1], 0.0);
    AcDbObjectId segmentLabel;
    const AcDbObjectId shapeId = appendPathShape(at, segmentLabel);
    if (shapeId.isNull())
        return;
    QZTRAus* distribution = kind->make(at, segmentLabel);
    distribution->setPosHeraus(shapeId);
    const AcDbObjectId id = appendToCurrentSpace(distribution);
    // The distribution is entered in the list only now that it has an id for the list to hold. It
    // is opened again for write because appending handed back just the id.
    if (AcDbObjectPointer<QZTRAus> added(id, AcDb::kForWrite); added.openStatus() == Acad::eOk)
        added->addToHerausReact();
    printMade(L"Shape", shapeId);
    printMade(L"Distribution", id);
}

// A position with ten distributions of it, of every kind in turn, 200 apart upwards from the picked
// point: the drawing of the distribution benchmarks.
AcDbObjectId distributePosition(const AcGePoint3d& at, const PathShape& path)
{
    constexpr int kDistributions = 10;
    AcDbObjectId segmentLabel;
    // The offset of 2 x 10 x 200 = 4000 adds to the 3000 in appendPathShape, so the shape lies
    // 7000 above the point. The last distribution starts at 1800 and is an arc of radius 1000,
    // which reaches 2800 and stays below the shape.
    const AcDbObjectId shapeId = appendPathShape(along(at, 0.0, 2.0 * kDistributions * 200.0), segmentLabel, path);
    if (shapeId.isNull())
        return shapeId;
    for (int i = 0; i < kDistributions; ++i) {
        // Ten distributions over seven kinds: i = 7 starts again with Line, at 1400 above the
        // point, so Line, Edge and ArcEdge occur twice.
        QZTRAus* distribution = kKinds[i % std::size(kKinds)].make(along(at, 0.0, i * 200.0), segmentLabel);
        distribution->setPosHeraus(shapeId);
        // The pointer's scope closes each distribution before the next one is made.
        if (AcDbObjectPointer<QZTRAus> added(appendToCurrentSpace(distribution), AcDb::kForWrite);
            added.openStatus() == Acad::eOk)
            added->addToHerausReact();
    }
    return shapeId;
}

void makeDistributedPosition()
{
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, L"\nStart point: ", picked) != RTNORM)
        return;
    // The empty braces take the defaults: number 1, diameter 10, length 1000, straight.
    const AcDbObjectId shapeId = distributePosition(AcGePoint3d(picked[0], picked[1], 0.0), {});
    if (!shapeId.isNull())
        printMade(L"Shape", shapeId);
}

// A drawing the drawing check has work in: that many distributed positions numbered 1, 2, ...;
// every second one is a straight bar of one of five diameters, its length growing by 20 with each
// of its diameter, and the others are bent.
void makeCheckedDrawing()
{
    constexpr int kDiameters[] = {8, 10, 12, 14, 16};
    int count = 0;
    if (acedGetInt(L"\nPositions: ", &count) != RTNORM)
        return;
    for (int i = 0; i < count; ++i) {
        // Two neighbours share a kind, one straight and one bent. For i = 0 and 1 the diameter is
        // 8 and the length 1000; for i = 10 and 11 kind is 5, so the diameter is 8 again and the
        // length 1020.
        const int kind = i / 2;
        const PathShape path{i + 1, kDiameters[kind % std::size(kDiameters)],
                             kPathLength + 20.0 * static_cast<double>(kind / std::size(kDiameters)), i % 2 == 1};
        // Fifty positions make a row: i = 60 gives column 10 and row 1, which is the point
        // 30000,6000.
        distributePosition(AcGePoint3d((i % 50) * 3000.0, (i / 50) * 6000.0, 0.0), path);
    }
    acutPrintf(L"\nPositions made: %d", count);
}

// The bars of every distribution in model space, as the schedules count them.
void countBars()
{
    AcDbObjectPointer<AcDbBlockTableRecord> space(
        acdbHostApplicationServices()->workingDatabase()->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk)
        return;
    // newIterator hands over an iterator the caller must delete. It needs a raw pointer to write
    // to, and the unique_ptr takes over right after the check.
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (space->newIterator(raw) != Acad::eOk)
        return;
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(raw);
    long long bars = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        // Opening as a distribution fails for entities of other classes, which is how they are
        // left out of the sum.
        if (AcDbObjectPointer<QZTRAus> distribution(id, AcDb::kForRead); distribution.openStatus() == Acad::eOk)
            bars += distribution->getPieces();
    }
    acutPrintf(L"\nBars: %lld", bars);
}

std::wstring pointText(const AcGePoint3d& point)
{
    ACHAR text[64];
    // Rounding -0.001 to hundredths gives a negative zero, which %g would print as "-0"; adding
    // 0.0 makes it a plain 0. %g shows six significant digits, so 12345.67 comes out as 12345.7.
    swprintf(text, 64, L"%g,%g", std::round(point.x * 100.0) / 100.0 + 0.0, std::round(point.y * 100.0) / 100.0 + 0.0);
    return text;
}

// Follows the link from the distribution to its shape, on to the shape's reactor and into the
// reactor's list. A step that cannot be opened, such as an erased shape, counts as not listed.
bool listedByShape(const QZTRAus& distribution)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(distribution.posHeraus(), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForRead);
    return links.openStatus() == Acad::eOk && links->hasPosAus(distribution.objectId());
}

// What a distribution holds, as a user would check it: its class, whether it stands, its shape and
// whether that lists it, its marker, its bar count, its grip points and how much it draws.
void showDistribution()
{
    // The last argument true also opens erased objects; without it the open would fail and the
    // line could not say "erased".
    AcDbObjectPointer<QZTRAus> distribution(askHandle(), AcDb::kForRead, true);
    if (distribution.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a distribution.");
        return;
    }
    std::wstring line = std::wstring(distribution->isA()->name()) + L" " + handleOf(distribution->objectId()) + L": " +
                        (distribution->isErased() ? L"erased" : L"standing") + L", shape " +
                        handleOf(distribution->posHeraus()) +
                        (listedByShape(*distribution.object()) ? L" listed" : L" not listed") + L", mark " +
                        (distribution->mark().isNull() ? L"none" : handleOf(distribution->mark())) + L", pieces " +
                        std::to_wstring(distribution->getPieces()) + L", grips";
    AcGePoint3dArray grips;
    // getGripPoints needs these two arrays to fill, but only the points are printed.
    AcDbIntArray osnapModes, geomIds;
    distribution->getGripPoints(grips, osnapModes, geomIds);
    for (const AcGePoint3d& grip : grips)
        line += L" " + pointText(grip);
    // The distribution is drawn into a recorder rather than on screen, and the number of
    // primitives recorded tells how much it draws.
    PrimitiveRecorder recorder;
    recorder.draw(distribution.object());
    line += L", drawn " + std::to_wstring(recorder.primitives().size());
    acutPrintf(L"\n%s", line.c_str());
}

// The distributions the picked shape's link reactor lists, in its order.
void showListedDistributions()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar shape: "), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return;
    AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForRead);
    if (links.openStatus() != Acad::eOk)
        return;
    std::wstring line = L"Distributions of " + handleOf(shape->objectId()) + L":";
    // The ids are printed as the reactor holds them, without checking here that the distributions
    // still refer to this shape.
    for (const AcDbObjectId& id : links->getPosAus())
        line += L" " + handleOf(id);
    acutPrintf(L"\n%s", line.c_str());
}

// Moves the picked distribution from its shape's list to the list of another shape, as a damaged
// drawing may hold it.
void mislistDistribution()
{
    const AcDbObjectId distributionId = pickEntity(L"\nSelect distribution: ");
    const AcDbObjectId otherId = pickEntity(L"\nSelect other bar shape: ");
    AcDbObjectPointer<QZTRAus> distribution(distributionId, AcDb::kForRead);
    if (distribution.openStatus() != Acad::eOk)
        return;
    // The id is copied before the distribution is closed. The distribution itself is not changed
    // and goes on naming its own shape, which is what makes the two sides disagree.
    const AcDbObjectId ownId = distribution->posHeraus();
    distribution.close();
    // The own shape comes first: if the other one cannot be opened, the distribution has already
    // left its list and is in neither. Picking the own shape as the other one removes the entry
    // and adds none.
    for (const AcDbObjectId& shapeId : {ownId, otherId}) {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForWrite);
        if (links.openStatus() != Acad::eOk)
            return;
        if (shapeId == ownId)
            links->removePosAus(distributionId);
        else
            links->addPosAus(distributionId);
    }
}

// An edge distribution standing on the picked segment label's segment, entered in its position's
// link reactor.
void edgeDistributionOnLabel()
{
    AcDbObjectId positionId;
    const AcDbObjectId labelId = pickEntity(L"\nSelect segment label: ");
    // The label supplies the position's id, and the if closes it again before the distribution is
    // made. A pick that is no segment label ends the command with nothing created.
    if (AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk)
        positionId = label->posHeraus();
    else
        return;
    auto* distribution = new QZTRAusRandLinear();
    distribution->setPosHeraus(positionId);
    distribution->setPosLaenge(labelId);
    AcDbObjectId id;
    // On failure no database owns the object, so it is deleted here. On success it is still open,
    // so it can enter itself in the reactor directly, without the reopening makeDistribution
    // needs, and has to be closed afterwards.
    if (!appendToModelSpace(id, distribution, false)) {
        delete distribution;
        return;
    }
    distribution->addToHerausReact();
    distribution->close();
    printMade(L"Edge distribution", id);
}

} // namespace

// Registers the commands under the caller's group, with the same global and local name for each,
// so scripts do not depend on the language.
void addDistributionTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTDISTRIBUTION", L"TESTDISTRIBUTION", ACRX_CMD_MODAL, makeDistribution);
    acedRegCmds->addCommand(group, L"TESTSHOWDISTRIBUTION", L"TESTSHOWDISTRIBUTION", ACRX_CMD_MODAL,
                            showDistribution);
    acedRegCmds->addCommand(group, L"TESTLISTEDDISTRIBUTIONS", L"TESTLISTEDDISTRIBUTIONS", ACRX_CMD_MODAL,
                            showListedDistributions);
    acedRegCmds->addCommand(group, L"TESTDISTRIBUTEDPOSITION", L"TESTDISTRIBUTEDPOSITION", ACRX_CMD_MODAL,
                            makeDistributedPosition);
    acedRegCmds->addCommand(group, L"TESTCHECKEDDRAWING", L"TESTCHECKEDDRAWING", ACRX_CMD_MODAL, makeCheckedDrawing);
    acedRegCmds->addCommand(group, L"TESTCOUNTBARS", L"TESTCOUNTBARS", ACRX_CMD_MODAL, countBars);
    acedRegCmds->addCommand(group, L"TESTMISLIST", L"TESTMISLIST", ACRX_CMD_MODAL, mislistDistribution);
    acedRegCmds->addCommand(group, L"TESTEDGEDISTRIBUTION", L"TESTEDGEDISTRIBUTION", ACRX_CMD_MODAL,
                            edgeDistributionOnLabel);
}
