/*
 * Chooses which bars of a section or edge distribution get a ray, and supplies the geometry that
 * keeps the label in line with them. Bars and reference points are read from the linked
 * distribution on each call; only the type is stored here. The first, middle and last point of the
 * distribution define either a straight line or a circle, and the mark mode decides which one
 * placement and normals use. Without exactly three such points, each of these methods falls back
 * to a fixed value.
 */
#include "QZTRMarkSpinne.h"

#include "MarkLabel.h"
#include "MarkedObject.h"
#include "ObjectsModuleClasses.h"
#include "QZTRAusMulti.h"
#include "QZTRAusRand.h"
#include "QZTRAusSchnitt.h"
#include "QZTRMarkKamm.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <numbers>

ACRX_DXF_DEFINE_MEMBERS(QZTRMarkSpinne, QZTRMark, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKSPINNE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kSpinneVersion = 1;

// The first format counted its types differently.
Adesk::Int16 convertOldType(Adesk::Int16 type)
{
    switch (type) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return -1;
    case 4:
        return -2;
    default:
        return type;
    }
}

AcArray<int> edgeIndices(int count, const QZTRAusRand& edge, int type)
{
    // A visible count of 0 means that the edge sets no limit, so all bars count as shown.
    const int shown = edge.countVisible() != 0 ? edge.countVisible() : count;
    AcArray<int> indices;
    // Type 0 takes the shown bars at each end as long as the two groups do not overlap. Of 10 bars
    // with 3 shown, it picks indices 0 to 2 and 7 to 9; of 5 bars with 3 shown, it picks all five.
    const int each = type == 0 ? (2 * shown <= count ? shown : count) : std::min(type, shown);
    if (type == 0 && 2 * shown > count) {
        for (int i = 0; i < count; ++i)
            indices.append(i);
    } else {
        for (int i = 0; i < each; ++i)
            indices.append(i);
        // Starting no lower than each keeps a bar from being listed twice when the end groups
        // overlap: 6 bars with 5 at each end give 0 to 4, then only 5.
        for (int i = std::max(count - each, each); i < count; ++i)
            indices.append(i);
    }
    // The single bar is counted from 1. It is appended last, so the result need not be ascending,
    // and it is left out if already chosen.
    const int single = edge.singleIndex() - 1;
    if (edge.showSingle() != 0 && single >= 0 && single < count && !indices.contains(single))
        indices.append(single);
    return indices;
}

AcArray<int> sectionIndices(int count, int type)
{
    AcArray<int> indices;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // Each index is tested once, so overlapping ends add no duplicates. Type 2 of 7 bars gives
        // 0, 1, 5, 6; type -1 of 6 bars gives 0, 2, 4, 5; type -2 of 8 bars gives 0, 3, 6, 7.
        if (type == 0 || (type > 0 && (i < type || i > count - 1 - type)) || (type == -1 && (last || i % 2 == 0)) ||
            (type == -2 && (last || i % 3 == 0)))
            indices.append(i);
    }
    return indices;
}

} // namespace

QZTRMarkSpinne::QZTRMarkSpinne() = default;
QZTRMarkSpinne::~QZTRMarkSpinne() = default;

Adesk::Int16 QZTRMarkSpinne::type() const
{
    assertReadEnabled();
    return type_;
}

Acad::ErrorStatus QZTRMarkSpinne::setType(Adesk::Int16 type)
{
    assertWriteEnabled();
    type_ = type;
    return Acad::eOk;
}

AcGePoint3dArray QZTRMarkSpinne::getMarkPoints() const
{
    AcGePoint3dArray points;
    const int chosen = type();
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) {
        const AcGePoint3dArray bars = distribution.getSectionPoints();
        AcArray<int> indices;
        // The indices refer to the section points fetched just above. A distribution that is
        // neither edge nor section leaves them empty, and no ray is drawn.
        if (const QZTRAusRand* edge = QZTRAusRand::cast(&distribution))
            indices = edgeIndices(bars.length(), *edge, chosen);
        else if (distribution.isKindOf(QZTRAusSchnitt::desc()))
            indices = sectionIndices(bars.length(), chosen);
        for (const int i : indices)
            points.append(bars[i]);
    });
    return points;
}

int QZTRMarkSpinne::getMarkMode() const
{
    AcDbObjectPointer<QZTRAusMulti> distribution(posAus(), AcDb::kForRead);
    // A distribution that cannot be opened counts as no spider; the smart pointer closes an opened
    // one on every return.
    if (distribution.openStatus() != Acad::eOk)
        return kNoSpider;
    if (distribution->isKindOf(QZTRAusSchnitt::desc()))
        return distribution->isArc() ? kSectionArc : kSectionStraight;
    if (distribution->isKindOf(QZTRAusRand::desc()))
        return distribution->isArc() ? kEdgeArc : kEdgeStraight;
    return kNoSpider;
}

AcGeLineSeg3d QZTRMarkSpinne::getLineSeg3d() const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeLineSeg3d(AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0));
    return AcGeLineSeg3d(three[0], three[2]);
}

void QZTRMarkSpinne::getLine3d(AcGeLine3d& line) const
{
    const AcGeLineSeg3d segment = getLineSeg3d();
    line = AcGeLine3d(segment.startPoint(), segment.endPoint());
}

AcGeCircArc3d QZTRMarkSpinne::getArcSeg3d() const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    const AcGeCircArc3d arc(three[0], three[1], three[2]);
    // Rebuilt from centre and radius to get a full circle with its axis along +Z; the axis of a
    // three-point arc depends on the order of its points.
    return AcGeCircArc3d(arc.center(), AcGeVector3d::kZAxis, arc.radius());
}

AcGePoint3d QZTRMarkSpinne::getAusMidPoint() const
{
    return getAusMidpoint();
}

AcGePoint3d QZTRMarkSpinne::getJigPoint(const AcGePoint3d& cursor) const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGePoint3d::kOrigin;
    const bool ortho = labelOrthoMode(tempBez());
    const int markMode = getMarkMode();
    if (markMode == kSectionStraight || markMode == kEdgeStraight) {
        // Equal end points define no line, so the middle point is used as in ortho mode.
        if (ortho || three[0] == three[2])
            return three[1];
        // The line has no ends, so the label may leave the distribution: with ends (0, 0) and (10,
        // 0), a cursor at (14, 3) gives (14, 0).
        return AcGeLine3d(three[0], three[2]).closestPointTo(cursor);
    }
    const AcGeCircArc3d arc(three[0], three[1], three[2]);
    // Needs the arc as bounded by the three points, because only quarter turns lying on it
    // qualify; the free case below uses the full circle.
    if (ortho)
        return QZTRMarkKamm::getOrthoPoint(arc, cursor, three[1]);
    return AcGeCircArc3d(arc.center(), AcGeVector3d::kZAxis, arc.radius()).closestPointTo(cursor);
}

AcGeVector3d QZTRMarkSpinne::normalVector(const AcGePoint3d& point) const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeVector3d::kXAxis;
    const int markMode = getMarkMode();
    // Points from the line to the side the point is on: for a line along the x axis, (4, -3) gives
    // (0, -1). On arcs the direction is away from the centre, even for a point inside the circle.
    if (markMode == kSectionStraight || markMode == kEdgeStraight)
        return (point - AcGeLine3d(three[0], three[2]).closestPointTo(point)).normal();
    return (point - AcGeCircArc3d(three[0], three[1], three[2]).center()).normal();
}

AcGeVector3d QZTRMarkSpinne::normalVector() const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeVector3d::kXAxis;
    const int markMode = getMarkMode();
    if (markMode == kSectionStraight || markMode == kEdgeStraight) {
        // With no point to choose the side, the left of the way from first to last is taken: (0,
        // 0) to (10, 0) gives (0, 1).
        AcGeVector3d along = (three[2] - three[0]).normal();
        return along.rotateBy(std::numbers::pi / 2.0, AcGeVector3d::kZAxis);
    }
    return (three[1] - AcGeCircArc3d(three[0], three[1], three[2]).center()).normal();
}

Adesk::Boolean QZTRMarkSpinne::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    QZTRMark::subWorldDraw(worldDraw);
    if (!drawsHere())
        return Adesk::kFalse;
    drawRays(worldDraw, getMarkPoints());
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRMarkSpinne::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (const Acad::ErrorStatus status = writeKindBlockVersion(filer, kSpinneVersion); status != Acad::eOk)
        return status;
    filer->writeItem(type_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkSpinne::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    Acad::ErrorStatus status = Acad::eOk;
    if (!readKindBlockVersion(filer, kSpinneVersion, version, status))
        return status;
    filer->readItem(&type_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkSpinne::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    // The links precede the type in the old record, so they must be read first.
    readOldFormatLinks(filer);
    filer->readItem(&type_);
    type_ = convertOldType(type_);
    return filer->filerStatus();
}
