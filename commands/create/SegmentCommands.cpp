// SEGMADD and SEGMREMOVE: a drawn line or arc becomes a new end segment of a position, or the
// first or last bar segment of a position goes.
#include "ChangeableEntities.h"
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "EntityColours.h"
#include "PositionCreation.h"
#include "ShapeChanges.h"

#include "LongestBar.h"
#include "PolylineSegments.h"
#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRDeltaListe.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kAddPositionPrompt = 37;
constexpr int kAddElementPrompt = 38;
constexpr int kRemovePrompt = 42;
constexpr int kNotAPosition = 16;
constexpr int kRunningMeter = 39;
constexpr int kNotLineOrArc = 40;
constexpr int kTouchesNoEnd = 41;
constexpr int kOneSegmentOnly = 43;
constexpr int kNotAnEndSegment = 44;
constexpr int kArcOnBundle = 45;
constexpr int kRingStirrup = 46;
constexpr int kHighlightColourRow = 1;
constexpr int kFirstBarVertex = 2;
constexpr unsigned int kOneSegmentVertices = 6;

AcGePoint3d flat(const AcGePoint3d& point)
{
    return AcGePoint3d(point.x, point.y, 0.0);
}

// Asks until a position is picked; a refusal that ends the command is printed and gives null.
AcDbObjectId pickPosition(KOBAR_ArxService& service, int promptNumber, AcGePoint3d& point)
{
    const CommandPrompt prompt = commandPrompt(service, promptNumber);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbObjectPointer<QZTRPosHeraus> position(pick.id, AcDb::kForRead);
        if (position.openStatus() == Acad::eNotThatKindOfClass) {
            printCommandText(service, kNotAPosition);
            continue;
        }
        if (position.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        // A running metre is one straight run; a ring stirrup has no ends to add to or take from.
        if (!position->laufMeter().isNull()) {
            printCommandText(service, kRunningMeter);
            return AcDbObjectId::kNull;
        }
        if (position->posType() == kPosTypeCircleBar) {
            printCommandText(service, kRingStirrup);
            return AcDbObjectId::kNull;
        }
        if (!canChangeEntities(service, AcDbObjectIdArray{pick.id}))
            return AcDbObjectId::kNull;
        point = pick.point;
        return pick.id;
    }
}

// The segment labels take the indices of their places in the list again.
void renumberSegmentLabels(const QZTRPosHeraus& position, bool& variableLeft)
{
    variableLeft = false;
    const AcDbObjectIdArray labels = position.getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i) {
        AcDbObjectPointer<QZTRPosLaenge> label(labels[i], AcDb::kForWrite);
        if (label.openStatus() != Acad::eOk)
            continue;
        label->setIndex(static_cast<Adesk::Int16>(i));
        label->calculatePosition(position);
        variableLeft = variableLeft || label->isDelta();
    }
}

// What the picked element adds: the new vertex, the bulge of the segment from the new vertex to
// the bar (first end) or from the bar to it (second end), and at which end.
struct AddedSegment {
    AcGePoint3d vertex;
    double bulge = 0.0;
    bool firstEnd = true;
};

std::optional<AddedSegment> addedSegment(KOBAR_ArxService& service, const AcDbEntity& element, const AcGePoint3d& first,
                                         const AcGePoint3d& last, bool hasBundle)
{
    AcGePoint3d start;
    AcGePoint3d end;
    // Counter-clockwise from start to end about the element's own normal.
    double sweepBulge = 0.0;
    if (const AcDbLine* line = AcDbLine::cast(&element)) {
        start = flat(line->startPoint());
        end = flat(line->endPoint());
    } else if (const AcDbArc* arc = AcDbArc::cast(&element)) {
        if (hasBundle) {
            printCommandText(service, kArcOnBundle);
            return std::nullopt;
        }
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        start = flat(start);
        end = flat(end);
        sweepBulge = std::tan(getAngleBetween(arc->startAngle(), arc->endAngle()) / 4.0);
        // An arc drawn about -Z turns clockwise seen from above.
        if (arc->normal().z < 0.0)
            sweepBulge = -sweepBulge;
    } else {
        printCommandText(service, kNotLineOrArc);
        return std::nullopt;
    }
    AddedSegment added;
    if (isEqualPoint(start, first) || isEqualPoint(end, first)) {
        added.firstEnd = true;
        const bool fromStart = isEqualPoint(start, first);
        added.vertex = fromStart ? end : start;
        // The new first segment runs from the new vertex to the bar.
        added.bulge = fromStart ? -sweepBulge : sweepBulge;
    } else if (isEqualPoint(start, last) || isEqualPoint(end, last)) {
        added.firstEnd = false;
        const bool fromStart = isEqualPoint(start, last);
        added.vertex = fromStart ? end : start;
        added.bulge = fromStart ? sweepBulge : -sweepBulge;
    } else {
        printCommandText(service, kTouchesNoEnd);
        return std::nullopt;
    }
    return added;
}

// Adds the segment's vertex to the bar's polyline (the position's, or a copy of it); the index of
// the new segment.
int addSegmentVertex(AcDbPolyline& bar, const AddedSegment& added)
{
    const AcGePoint2d vertex(added.vertex.x, added.vertex.y);
    if (added.firstEnd) {
        bar.addVertexAt(kFirstBarVertex, vertex, added.bulge);
        return kFirstBarVertex;
    }
    const unsigned int n = bar.numVerts();
    bar.addVertexAt(n - 2, vertex, 0.0);
    const int segment = static_cast<int>(n) - 3;
    bar.setBulgeAt(static_cast<unsigned int>(segment), added.bulge);
    return segment;
}

// True, and the user told, when the bar with the segment added would be longer than any built.
bool refusesAddedSegment(AcDbObjectId positionId, const AddedSegment& added)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return false;
    const std::unique_ptr<AcDbPolyline> bar = barGeometry(*position.object());
    addSegmentVertex(*bar, added);
    return refusesBarLength(barLengthAlong(*bar, position->shapeValues().unit), true);
}

void addSegment(KOBAR_ArxService& service)
{
    AcGePoint3d point;
    const AcDbObjectId positionId = pickPosition(service, kAddPositionPrompt, point);
    if (positionId.isNull())
        return;
    AcGePoint3d first;
    AcGePoint3d last;
    bool hasBundle = false;
    {
        AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return;
        first = flat(vertexAt(*position.object(), kFirstBarVertex));
        last = flat(vertexAt(*position.object(), vertexCount(*position.object()) - 3));
        hasBundle = position->hasBundle();
    }
    AcDbObjectId elementId;
    std::optional<AddedSegment> added;
    {
        HighlightedEntity highlighted(positionId, service.getColor(kHighlightColourRow));
        const CommandPrompt prompt = commandPrompt(service, kAddElementPrompt);
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return;
        // The picked element becomes part of the bar: it is erased.
        if (!canChangeEntities(service, AcDbObjectIdArray{pick.id}))
            return;
        elementId = pick.id;
        AcDbEntityPointer element(elementId, AcDb::kForRead);
        if (element.openStatus() != Acad::eOk)
            return;
        added = addedSegment(service, *element.object(), first, last, hasBundle);
        if (!added || refusesAddedSegment(positionId, *added))
            return;
    }
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite);
    AcDbEntityPointer element(elementId, AcDb::kForWrite);
    if (position.openStatus() != Acad::eOk || element.openStatus() != Acad::eOk)
        return;
    element->erase();
    element.close();
    if (added->firstEnd) {
        position->setFirstHook(kHookNone);
        position->setFirstLength(0);
    } else {
        position->setSecondHook(kHookNone);
        position->setSecondLength(0);
    }
    const int segment = addSegmentVertex(*position.object(), *added);
    const AcGePoint3d otherEnd = added->firstEnd ? last : first;
    if (isEqualPoint(added->vertex, otherEnd)) {
        position->setClosed(false);
        setStirrupHooks(service, *position.object());
    }
    position->updateFirstHook();
    position->updateSecondHook();
    if (const AcDbObjectId labelId = position->newPosLaenge(segment); !labelId.isNull())
        position->addPosLaengeAt(segment, labelId);
    bool variableLeft = false;
    renumberSegmentLabels(*position.object(), variableLeft);
    followShapeChange(*position.object());
}

// The edge and grid distributions that stood on the removed segment stand on its neighbour.
void relinkDistributions(KOBAR_ArxService& service, const QZTRPosHeraus& position, AcDbObjectId removed,
                         AcDbObjectId neighbour)
{
    AcDbObjectPointer<QZTRPosHerausReact> uses(service.getPosHerausReactor(&position), AcDb::kForRead);
    if (uses.openStatus() != Acad::eOk)
        return;
    for (Adesk::UInt32 i = 0; i < uses->countPosAus(); ++i) {
        AcDbEntityPointer distribution(uses->getPosAusAt(static_cast<int>(i)), AcDb::kForWrite);
        if (distribution.openStatus() != Acad::eOk)
            continue;
        if (QZTRAusRand* edge = QZTRAusRand::cast(distribution.object()); edge != nullptr && edge->posLaenge() == removed)
            edge->setPosLaenge(neighbour);
        else if (QZTRAusRaster* grid = QZTRAusRaster::cast(distribution.object());
                 grid != nullptr && grid->posLaenge() == removed)
            grid->setPosLaenge(neighbour);
    }
}

void removeSegment(KOBAR_ArxService& service)
{
    AcGePoint3d point;
    const AcDbObjectId positionId = pickPosition(service, kRemovePrompt, point);
    if (positionId.isNull())
        return;
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite);
    if (position.openStatus() != Acad::eOk)
        return;
    const int n = static_cast<int>(position->numVerts());
    if (position->numVerts() == kOneSegmentVertices) {
        printCommandText(service, kOneSegmentOnly);
        return;
    }
    AcGePoint3d closest;
    position->getClosestPointTo(point, closest, false);
    const int segment = segmentIndexAtPoint(*position.object(), closest);
    if (segment != kFirstBarVertex && segment != n - 4) {
        printCommandText(service, kNotAnEndSegment);
        return;
    }
    if (segment == kFirstBarVertex) {
        position->setFirstHook(kHookNone);
        position->setFirstLength(0);
        position->removeVertexAt(kFirstBarVertex);
    } else {
        position->setSecondHook(kHookNone);
        position->setSecondLength(0);
        position->setBulgeAt(static_cast<unsigned int>(segment), 0.0);
        position->removeVertexAt(static_cast<unsigned int>(n - 3));
    }
    position->updateFirstHook();
    position->updateSecondHook();
    bool removedVariable = false;
    const AcDbObjectId removedId = position->getPosLaengeIdAt(segment);
    const AcDbObjectId neighbourId = position->getPosLaengeIdAt(segment == kFirstBarVertex ? segment + 1 : segment - 1);
    {
        AcDbObjectPointer<QZTRPosLaenge> removed(removedId, AcDb::kForWrite);
        if (removed.openStatus() == Acad::eOk) {
            removedVariable = removed->isDelta();
            removed->erase();
        }
    }
    position->removePosLaenge(removedId);
    bool variableLeft = false;
    renumberSegmentLabels(*position.object(), variableLeft);
    if (removedVariable) {
        AcDbObjectPointer<QZTRDeltaListe> list(position->deltaListe(), AcDb::kForWrite);
        if (list.openStatus() == Acad::eOk) {
            if (variableLeft) {
                list->setBasePoint(list->basePoint());
            } else {
                list->erase();
                position->setDeltaListe(AcDbObjectId::kNull);
            }
        }
    }
    relinkDistributions(service, *position.object(), removedId, neighbourId);
    followShapeChange(*position.object());
}

} // namespace

void addSegmentCommand()
{
    withService<addSegment>();
}

void removeSegmentCommand()
{
    withService<removeSegment>();
}
