#include "DistributionMarkers.h"

#include "QZTRAus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"

#include "ModuleHelpers.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

namespace {

int markTypeOfMark(const QZTRMark& mark)
{
    if (mark.isKindOf(QZTRMarkStrich::desc()))
        return kMarkStrich;
    if (mark.isKindOf(QZTRMarkSpinne::desc()))
        return kMarkSpinne;
    if (mark.isKindOf(QZTRMarkKamm::desc()))
        return kMarkKamm;
    if (mark.isKindOf(QZTRMarkLinie::desc()))
        return kMarkLinie;
    if (mark.isKindOf(QZTRMarkSpinneSingle::desc()))
        return kMarkSpinneSingle;
    return kMarkNone;
}

// The marker works on the object given (a distribution or placed bar, which may be open for write
// or in no drawing) for the time of the call.
class MarkOnDistribution {
public:
    MarkOnDistribution(QZTRMark& mark, const AcDbEntity& marked) : mark_(mark) { mark_.setTempAus(&marked); }
    ~MarkOnDistribution() { mark_.setTempAus(nullptr); }
    MarkOnDistribution(const MarkOnDistribution&) = delete;
    MarkOnDistribution& operator=(const MarkOnDistribution&) = delete;

private:
    QZTRMark& mark_;
};

void recentre(QZTRMarkKamm& comb, const AcGeMatrix3d& matrix, double distance, bool moveLabel)
{
    comb.calculateBasePoint(distance);
    if (moveLabel)
        comb.transformBez(matrix, 0);
    comb.checkBezPosition(true);
}

} // namespace

int markTypeOf(AcDbObjectId markId)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? markTypeOfMark(*mark.object()) : kMarkNone;
}

AcDbObjectId labelOfMark(AcDbObjectId markId)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? AcDbObjectId(mark->bezVerlegt()) : AcDbObjectId::kNull;
}

bool markBasePoint(AcDbObjectId markId, AcGePoint3d& point)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    if (mark.openStatus() != Acad::eOk)
        return false;
    point = mark->basePoint();
    return true;
}

bool labelBasePoint(AcDbObjectId labelId, AcGePoint3d& point)
{
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return false;
    point = label->basePoint();
    return true;
}

AcDbObjectIdArray marksOfLabel(AcDbObjectId labelId)
{
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    // Free and linked labels list their shape, no markers.
    if (label.openStatus() != Acad::eOk || label->markType() >= QZTRBezVerlegt::kFree)
        return {};
    return label->getMarkIds();
}

AcDbObjectId markedObject(AcDbObjectId markId)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? AcDbObjectId(mark->posAus()) : AcDbObjectId::kNull;
}

std::unique_ptr<AcDbEntity> createTempMarkCopy(AcDbObjectId markId, const AcDbEntity* marked)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    if (mark.openStatus() != Acad::eOk)
        return nullptr;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(mark->isA()->create()));
    QZTRMark* copied = QZTRMark::cast(copy.get());
    if (copied == nullptr || copied->copyFrom(mark.object()) != Acad::eOk)
        return nullptr;
    copied->setTempAus(marked);
    return copy;
}

void transformMarkOf(AcDbObjectId markId, const AcDbEntity& marked, const AcGeMatrix3d& matrix, int mode)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (mark.openStatus() != Acad::eOk)
        return;
    const MarkOnDistribution on(*mark.object(), marked);
    mark->transformKobar(matrix, mode);
}

void transformTempMark(AcDbEntity& tempMark, const AcGeMatrix3d& matrix, int mode)
{
    if (QZTRMark* mark = QZTRMark::cast(&tempMark))
        mark->transformKobar(matrix, mode);
}

void setDashObjectPoint(AcDbObjectId markId, const AcGePoint3d& point)
{
    AcDbObjectPointer<QZTRMarkStrich> dash(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (dash.openStatus() == Acad::eOk)
        dash->setObjectPoint(point);
}

void findDashObjectPoint(AcDbObjectId markId, const AcDbEntity& marked)
{
    AcDbObjectPointer<QZTRMarkStrich> dash(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (dash.openStatus() != Acad::eOk)
        return;
    const MarkOnDistribution on(*dash.object(), marked);
    dash->findObjectPoint(AcGeMatrix3d::kIdentity);
}

int markSelectMode(AcDbObjectId selfId, AcDbObjectId markId)
{
    constexpr int kNothing = 0;
    constexpr int kMarkerUnselected = 1;
    constexpr int kMarkerSelected = 3;
    const AcDbObjectId label = labelOfMark(markId);
    if (label.isNull()) {
        if (markId.isNull())
            return kNothing;
        return isInSelectionSet(markId) ? kMarkerSelected : kMarkerUnselected;
    }
    return calculateSelectMode(selfId, markId, label);
}

void recentreCombMark(AcDbObjectId markId, const QZTRAus& distribution, const AcGeMatrix3d& matrix, double distance,
                      bool moveLabel)
{
    AcDbObjectPointer<QZTRMarkKamm> comb(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (comb.openStatus() != Acad::eOk)
        return;
    const MarkOnDistribution on(*comb.object(), distribution);
    recentre(*comb.object(), matrix, distance, moveLabel);
}

void recentreTempCombMark(AcDbEntity& tempMark, const AcGeMatrix3d& matrix, double distance, bool moveLabel)
{
    if (QZTRMarkKamm* comb = QZTRMarkKamm::cast(&tempMark))
        recentre(*comb, matrix, distance, moveLabel);
}

void moveMarkLabel(AcDbObjectId markId, const AcGeMatrix3d& matrix)
{
    AcDbObjectPointer<QZTRBezVerlegt> label(labelOfMark(markId), AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() == Acad::eOk)
        label->transformKobar(matrix, 2);
}

void moveTempMarkLabel(AcDbEntity& tempMark, const AcGeMatrix3d& matrix)
{
    QZTRMark* mark = QZTRMark::cast(&tempMark);
    if (mark == nullptr)
        return;
    mark->transformBez(matrix, 2);
    mark->setDrawTemp(false);
}

void refreshMarkAndLabel(AcDbObjectId markId, const QZTRAus& distribution)
{
    AcDbObjectId labelId;
    int kind = kMarkNone;
    {
        AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (mark.openStatus() != Acad::eOk)
            return;
        const MarkOnDistribution on(*mark.object(), distribution);
        // The same layer again: the marker is marked changed and redraws.
        mark->setLayer(mark->layerId());
        if (QZTRMarkKamm* comb = QZTRMarkKamm::cast(mark.object()))
            comb->centerBasePoint(0);
        labelId = mark->bezVerlegt();
        kind = markTypeOfMark(*mark.object());
    }
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() != Acad::eOk)
        return;
    label->setMarkType(static_cast<Adesk::UInt16>(kind));
    label->updateLinked();
    label->updateHeraus();
}
