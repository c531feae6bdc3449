/*
 * Draws numbers and small circles at the two ends of a distribution and removes them again.
 * showSideHints reads the geometry, closes the distribution, then adds the entities and keeps
 * their ids in one shared array, which eraseSideHints empties. The array holds a single set:
 * showing hints again without erasing first forgets the earlier ids.
 */
#include "SideHints.h"

#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRAusSchnittRadial.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbCircle.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Sizes in paper millimetres, times the distribution's scale / unit.
constexpr double kTextHeight = 2.5;
constexpr double kTextOffsetAlong = 2.0;
constexpr double kTextOffsetAcross = 3.0;
constexpr double kCircleRadius = 0.25;
constexpr int kHintColourRow = 2;
constexpr int kHintTextStyle = 13;

// The texts "1" and "2" and the circles at the start and the end; null where none was drawn.
std::array<AcDbObjectId, 4> hints;

// Returns the new id once the drawing has taken the text over; after a failed append the
// unique_ptr frees the text.
AcDbObjectId appendText(KOBAR_ArxService& service, const wchar_t* text, const AcGePoint3d& at, double height)
{
    auto entity = std::make_unique<AcDbText>();
    entity->setTextString(text);
    entity->setHorizontalMode(AcDb::kTextCenter);
    entity->setVerticalMode(AcDb::kTextVertMid);
    entity->setPosition(at);
    // Text that is not left-aligned on its baseline is placed by its alignment point, so setting
    // the position alone would not centre it here.
    entity->setAlignmentPoint(at);
    entity->setRotation(service.getUCSRotation());
    entity->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kHintColourRow)));
    entity->setTextStyle(service.getStyleId(kHintTextStyle));
    entity->setHeight(height);
    AcDbObjectId id;
    if (appendToModelSpace(id, entity.get(), true))
        entity.release();
    return id;
}

AcDbObjectId appendCircle(KOBAR_ArxService& service, const AcGePoint3d& at, double radius)
{
    auto entity = std::make_unique<AcDbCircle>(at, AcGeVector3d::kZAxis, radius);
    entity->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kHintColourRow)));
    AcDbObjectId id;
    if (appendToModelSpace(id, entity.get(), true))
        entity.release();
    return id;
}

bool isStraightKind(const QZTRAusMulti& distribution)
{
    return distribution.isKindOf(QZTRAusSchnittLinear::desc()) || distribution.isKindOf(QZTRAusRasterFrei::desc()) ||
           distribution.isKindOf(QZTRAusRandLinear::desc());
}

bool isCurvedKind(const QZTRAusMulti& distribution)
{
    return distribution.isKindOf(QZTRAusSchnittRadial::desc()) || distribution.isKindOf(QZTRAusRandRadial::desc());
}

} // namespace

void showSideHints(KOBAR_ArxService& service, AcDbObjectId distributionId)
{
    AcGePoint3d start;
    AcGePoint3d end;
    AcGePoint3d labelStart;
    AcGePoint3d labelEnd;
    bool circle = false;
    double size = 1.0;
    {
        // Everything needed is copied into the locals above, so the distribution is closed before
        // new entities are added.
        AcDbObjectPointer<QZTRAusMulti> distribution(distributionId, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return;
        const bool straight = isStraightKind(*distribution);
        if (!straight && !isCurvedKind(*distribution))
            return;
        start = distribution->getStartPoint();
        end = distribution->getEndPoint();
        // Scale 50 with unit 1 gives 50, so the 2.5 mm text becomes 125 drawing units high. A unit
        // of 0 counts as 1 to avoid dividing by zero.
        size = double(distribution->scale()) / std::max<Adesk::UInt16>(distribution->unit(), 1);
        if (straight) {
            const AcGeVector3d along = (end - start).normal();
            // rotateBy changes the vector it is called on, hence the copy. For a path from (0,0)
            // to (1000,0) at size 50 the labels land at (-100,150) and (1100,150): beyond the ends
            // and on the left of the direction.
            const AcGeVector3d across = AcGeVector3d(along).rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
            labelStart = start - along * kTextOffsetAlong * size + across * kTextOffsetAcross * size;
            labelEnd = end + along * kTextOffsetAlong * size + across * kTextOffsetAcross * size;
        } else {
            const AcGePoint3d centre = distribution->getCenterPoint();
            circle = distribution->isCircle();
            // Moves the label outwards along the radius: with radius 1000 and size 50 it sits 1150
            // from the centre.
            labelStart = start + (start - centre).normal() * kTextOffsetAcross * size;
            labelEnd = end + (end - centre).normal() * kTextOffsetAcross * size;
        }
    }
    // A full circle starts where it ends: one text names both sides.
    hints = {appendText(service, circle ? L"1=2" : L"1", labelStart, kTextHeight * size), AcDbObjectId(),
             AcDbObjectId(), AcDbObjectId()};
    // The other three ids stay null, which eraseSideHints passes over.
    if (circle)
        return;
    hints[1] = appendText(service, L"2", labelEnd, kTextHeight * size);
    hints[2] = appendCircle(service, start, kCircleRadius * size);
    hints[3] = appendCircle(service, end, kCircleRadius * size);
}

void eraseSideHints()
{
    for (AcDbObjectId& id : hints) {
        AcDbEntityPointer hint(id, AcDb::kForWrite);
        if (hint.openStatus() == Acad::eOk)
            hint->erase();
        // Cleared even when the hint could not be opened, so a second call finds nothing to erase.
        id = AcDbObjectId();
    }
}
