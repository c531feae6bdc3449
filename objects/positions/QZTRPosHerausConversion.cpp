// What a bar shape does once its drawing is read: records of the first two versions are brought to
// the present layout, a missing outline is made, and the hooks follow the hook table as it is now.
#include "QZTRPosHeraus.h"

#include "BarPolylineGeometry.h"
#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "PolylineSegments.h"
#include "QZTRPosLaenge.h"
#include "SegmentLengthTypes.h"

#include "GeometryHelpers.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

namespace {

// Which way a hook of an early drawing was bent: whether the bar, leaving the hook along its run
// (backwards at the bar's end), lies less than half a turn counter-clockwise from the hook.
bool turnsLessThanHalfFrom(const AcGeVector3d& hook, const AcGeVector3d& bar)
{
    return hook.angleTo(bar, AcGeVector3d::kZAxis) < kKobarPi;
}

// The hook leg as drawn (mm), for a record that kept no hook length.
int drawnHookLength(const AcDbPolyline& polyline, int freeEnd, int nearBar, int unit)
{
    return static_cast<int>(vertexAt(polyline, freeEnd).distanceTo(vertexAt(polyline, nearBar)) * unit);
}

} // namespace

void QZTRPosHeraus::repairAfterReading(bool earlyRecord)
{
    if (earlyRecord) {
        if (posType_ == kPosTypeCircleBar)
            convertCirclePos();
        convertHooks();
        calculatePosLaenge();
    }
    calculateFirstHook();
    calculatePosLaenge();
    calculateSecondHook();
    calculatePosLaenge();
    if (realPolyId_.isNull())
        createRealPoly();
}

void QZTRPosHeraus::repairOnceRead(bool earlyRecord)
{
    const bool deferred = deferToDrawingLoad(this, [earlyRecord](AcDbObjectId id) {
        AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (shape.openStatus() == Acad::eOk)
            shape->repairAfterReading(earlyRecord);
    });
    if (!deferred)
        repairAfterReading(earlyRecord);
}

void QZTRPosHeraus::convertHooks()
{
    assertWriteEnabled();
    const int n = vertexCount(*this);
    if (n < 6)
        return;
    const int unit = validDrawingUnit(unit_);
    int firstCandidate = 0;
    int secondCandidate = 0;
    if (firstHook_ > kHookNone) {
        if (firstLength_ == 0)
            firstCandidate = drawnHookLength(*this, 0, 1, unit);
        const AcGeVector3d hook = firstHook_ == kHook180 ? vertexAt(*this, 2) - vertexAt(*this, 1)
                                                         : vertexAt(*this, 1) - vertexAt(*this, 0);
        firstDir_ = turnsLessThanHalfFrom(hook, -barTangentAt(*this, 2, true)) ? 1 : -1;
    }
    if (secondHook_ > kHookNone) {
        if (secondLength_ == 0)
            secondCandidate = drawnHookLength(*this, n - 1, n - 2, unit);
        const AcGeVector3d hook = secondHook_ == kHook180 ? vertexAt(*this, n - 3) - vertexAt(*this, n - 2)
                                                          : vertexAt(*this, n - 2) - vertexAt(*this, n - 1);
        secondDir_ = turnsLessThanHalfFrom(hook, -barTangentAt(*this, n - 4, false)) ? -1 : 1;
    }
    if (firstCandidate > 0)
        firstLength_ = static_cast<Adesk::Int16>(firstCandidate);
    if (secondCandidate > 0)
        secondLength_ = static_cast<Adesk::Int16>(secondCandidate);
    calculateFirstHook();
    calculateSecondHook();
}

void QZTRPosHeraus::convertCirclePos()
{
    assertWriteEnabled();
    if (posLaengeIds_.length() <= kCircleEntrySegment || vertexCount(*this) != 7)
        return;
    // Early drawings listed the circle's entry before its overlap.
    posLaengeIds_.swap(kCircleOverlapSegment, kCircleEntrySegment);
    double overlap = 0.0;
    {
        AcDbObjectPointer<QZTRPosLaenge> label(posLaengeIds_[kCircleOverlapSegment], AcDb::kForWrite, false,
                                               kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk) {
            label->setIndex(kCircleOverlapSegment);
            overlap = label->startLength();
        }
    }
    {
        AcDbObjectPointer<QZTRPosLaenge> label(posLaengeIds_[kCircleEntrySegment], AcDb::kForWrite, false,
                                               kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk) {
            label->setLenType(kLenTypeCircleEntry);
            label->setIndex(kCircleEntrySegment);
        }
    }
    const AcGeCircArc3d arc = segmentArc(*this, kCircleOverlapSegment);
    const double radius = vertexAt(*this, 2).distanceTo(arc.center());
    if (!(radius > 0.0))
        return;
    layCircleBar(*this, arc.center(), radius, overlap / validDrawingUnit(unit_));
    // The hooks start where the circle does and end where it ends.
    for (const int i : {0, 1})
        setPointAt(static_cast<unsigned int>(i), convertTo2d(vertexAt(*this, 2)));
    for (const int i : {5, 6})
        setPointAt(static_cast<unsigned int>(i), convertTo2d(vertexAt(*this, 4)));
    for (const int i : {0, 1, 4, 5, 6})
        setBulgeAt(static_cast<unsigned int>(i), 0.0);
}
