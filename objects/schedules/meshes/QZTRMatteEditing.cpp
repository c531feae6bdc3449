// How a welded mesh is edited: grips and stretching cut the sheet within its catalogue size,
// transformations keep the corners' order, erasing and copying tell the mesh container.
#include "QZTRMatte.h"

#include "MatteIdLists.h"
#include "ModuleHelpers.h"
#include "ObjectsService.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "RealComparisons.h"

#include "db/AcDbIdMapping.h"
#include "db/AcDbPolyline.h"
#include "ge/AcGeLine3d.h"

#include <algorithm>
#include <memory>

namespace {

// No grip or stretch makes a sheet shorter or narrower (mm).
constexpr double kMinSize = 200.0;
// The corners take grip indices 0 to 3 and the label follows them in subGetGripPoints; a new grip
// put in before the label would shift this number.
constexpr int kLabelGrip = 4;

// The corners on the same length edge and on the same width edge as corner k.
int lengthPartner(int k)
{
    // Flipping the lowest bit pairs 0 with 1 and 2 with 3.
    return k ^ 1;
}

int widthPartner(int k)
{
    // Pairs 0 with 3 and 1 with 2.
    return 3 - k;
}

AcGeVector3d rotated(const AcGeVector3d& v, double angle)
{
    // rotateBy turns the vector it is called on, so a copy is turned and the caller's vector stays
    // as it is.
    AcGeVector3d turned = v;
    return turned.rotateBy(angle, AcGeVector3d::kZAxis);
}

// Picked corners may come in either order: 3, 0 and 0, 3 name the same edge. Any count other than
// two is no edge.
bool isEdge(const AcDbIntArray& indices, int a, int b)
{
    return indices.length() == 2 &&
           ((indices[0] == a && indices[1] == b) || (indices[0] == b && indices[1] == a));
}

} // namespace

// Called after the new values are in the members, by grip moves and edge stretches; moving the
// whole sheet by its four stretch points does without it.
void QZTRMatte::noteResized() const
{
    noteChangedMatte(objectId());
}

Acad::ErrorStatus QZTRMatte::subErase(Adesk::Boolean erasing)
{
    const bool blockErase = getCommandNames() == L"BLOCKERASE";
    // Only erasing is refused; a mesh can still be brought back while BLOCKERASE runs.
    if (erasing && blockErase)
        return Acad::eNotApplicable;
    // U and REDO give the container back with the meshes, in its order: working them in again
    // would sort equal sheets anew.
    if (isCommandUndo())
        return AcDbEntity::subErase(erasing);
    // The container is told before the base class changes the erased state. A mesh brought back is
    // reported in the same way as a resized one.
    if (erasing)
        noteErasedMatte(objectId());
    else
        noteChangedMatte(objectId());
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRMatte::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // In other contexts no clone is made and clone stays as it was passed in; eOk lets the cloning
    // of the other objects go on.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    // Pasted, exploded and inserted meshes are sheets of the drawing as much as copied ones; the
    // container takes those that come into a layout.
    if (status == Acad::eOk && QZTRMatte::cast(clone) != nullptr)
        noteChangedMatte(clone->objectId());
    return status;
}

Acad::ErrorStatus QZTRMatte::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    basePoint_.transformBy(xform);
    baseVec_.transformBy(xform);
    textVec_.transformBy(xform);
    // A mirrored sheet starts at its other end, so that its corners keep their order.
    if (isMirrorMatrix(xform)) {
        // Example with unit 1: a sheet at (0,0) with direction (1,0) and length 6000, mirrored
        // about the Y axis, comes here with direction (-1,0). The base point moves to (-6000,0)
        // and the direction turns back to (1,0). The width lies 90 degrees to the left of the
        // direction, so without this step the sheet would fall on the wrong side of its base line.
        basePoint_ += baseVec_ * length_ / validMatteUnit(unit_);
        baseVec_ = -baseVec_;
        textVec_ = -textVec_;
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatte::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker,
                                              Adesk::GsMarker otherGsMarker) const
{
    if (other == nullptr || other == this)
        return Acad::eOk;
    const std::unique_ptr<AcDbPolyline> outline(getOpenPolyline());
    // Two meshes meet outline against outline. Any other entity is intersected with its own
    // geometry and marker; this mesh's marker is replaced by 0, since the outline is a polyline of
    // its own.
    if (const QZTRMatte* mesh = QZTRMatte::cast(other)) {
        const std::unique_ptr<AcDbPolyline> otherOutline(mesh->getOpenPolyline());
        outline->intersectWith(otherOutline.get(), intType, points);
    } else {
        outline->intersectWith(other, intType, points, 0, otherGsMarker);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatte::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const
{
    // The projection plane is not used, so both overloads give the same points.
    return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus QZTRMatte::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                               const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                               const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray& geomIds) const
{
    const std::unique_ptr<AcDbPolyline> outline(getPolyline());
    outline->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatte::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    const MatteCorners corners = getMattePoints();
    for (const AcGePoint3d& corner : corners.p)
        gripPoints.append(corner);
    // The label grip lies at the frame's centre plus textVec_, the sum that moveLabelGrip starts
    // from and splits again.
    gripPoints.append(matteLabelFrame(corners, rotation_).centre() + textVec_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatte::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // Only the first index counts: with corners 1 and 2 picked together, corner 1 alone is moved.
    // A negative index changes nothing and notifies nobody.
    if (indices[0] >= kLabelGrip)
        moveLabelGrip(offset);
    else if (indices[0] >= 0)
        moveCornerGrip(indices[0], offset);
    else
        return Acad::eOk;
    noteResized();
    return Acad::eOk;
}

void QZTRMatte::moveLabelGrip(const AcGeVector3d& offset)
{
    assertWriteEnabled();
    const MatteLabelFrame frame = labelFrame();
    AcGePoint3d anchor = frame.centre() + textVec_ + offset;
    KOBAR_ArxService* service = objectsService();
    // With ortho on, the label is dropped square onto the frame's diagonal: for a diagonal from
    // (0,0) to (100,100), an anchor at (80,40) becomes (60,60).
    if (service != nullptr && service->getOrthoMode())
        anchor = AcGeLine3d(frame.diagonalStart, frame.diagonalEnd).closestPointTo(anchor);
    // Stored relative to the frame's centre, so the label goes along when the sheet is moved or
    // resized.
    textVec_ = anchor - frame.centre();
}

// Moves corner k with the corner opposite held fixed. The sheet stays a rectangle because each
// neighbour takes only the part of the move that shifts the edge it shares with k; sizes out of
// range are then pulled back. k must be 0 to 3.
void QZTRMatte::moveCornerGrip(int k, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    const double u = validMatteUnit(unit_);
    MatteCorners corners = getMattePoints();
    AcGePoint3d& pk = corners.p[k];
    AcGePoint3d& lk = corners.p[lengthPartner(k)];
    AcGePoint3d& wk = corners.p[widthPartner(k)];

    // The move split along the sheet's length and width.
    const double a = AcGeVector3d::kXAxis.angleTo(baseVec_, AcGeVector3d::kZAxis);
    // Turned back by the sheet's angle, x is the share along the length and y the one along the
    // width. For a sheet turned by 90 degrees, an offset of (10,200) becomes (200,-10).
    const AcGeVector3d local = rotated(offset, -a);
    const AcGeVector3d alongLength = rotated(AcGeVector3d(local.x, 0.0, 0.0), a);
    const AcGeVector3d alongWidth = rotated(AcGeVector3d(0.0, local.y, 0.0), a);
    // Both directions are taken before the corners move; the sign tests below compare against
    // them.
    const AcGeVector3d lengthSide = (lk - pk).normal();
    const AcGeVector3d widthSide = (wk - pk).normal();
    pk += alongLength + alongWidth;
    wk += alongLength;
    lk += alongWidth;

    // A corner dragged across the opposite edge gives a negative size.
    double newLength = (lk - pk).length() * u;
    // Example: corner 0 of a 5000 mm sheet dragged 5300 mm along the length lies 300 mm past its
    // partner, which gives -300. The lower limit then catches it like any size that is too small.
    if (!isSameDirection(lk - pk, lengthSide))
        newLength = -newLength;
    double newWidth = (wk - pk).length() * u;
    if (!isSameDirection(wk - pk, widthSide))
        newWidth = -newWidth;

    const AcGeVector3d dl = alongLength.normal();
    const AcGeVector3d dw = alongWidth.normal();
    // shift is in mm along the direction of the drag, so a negative one takes part of the drag
    // back. Corner k and its neighbour shift together, which leaves the other size as it was
    // measured.
    const auto keepWidth = [&](double limit, double shift) {
        pk += dw * shift / u;
        lk += dw * shift / u;
        newWidth = limit;
    };
    const auto keepLength = [&](double limit, double shift) {
        pk += dl * shift / u;
        wk += dl * shift / u;
        newLength = limit;
    };
    if (newWidth > maxWidth_)
        keepWidth(maxWidth_, maxWidth_ - newWidth);
    if (newLength > maxLength_)
        keepLength(maxLength_, maxLength_ - newLength);
    if (newWidth < kMinSize)
        keepWidth(kMinSize, newWidth - kMinSize);
    // Continuing with -300 mm: the shift is -500, the corner goes back from 5300 to 4800, and 200
    // mm remain to the partner at 5000.
    if (newLength < kMinSize)
        keepLength(kMinSize, newLength - kMinSize);

    // Only corner 0 and the two sizes are kept; the direction does not change. Corner 0 has moved
    // for k = 0, 1 or 3 and stays where it was for k = 2.
    basePoint_ = corners.p[0];
    width_ = newWidth;
    length_ = newLength;
}

Acad::ErrorStatus QZTRMatte::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    for (const AcGePoint3d& corner : getMattePoints().p)
        stretchPoints.append(corner);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatte::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // All four corners picked means a plain move: the sizes stay, so the base point is all that
    // changes.
    if (indices.length() == 4) {
        assertWriteEnabled();
        basePoint_ += offset;
        return Acad::eOk;
    }
    const MatteCorners corners = getMattePoints();
    const double u = validMatteUnit(unit_);
    // Made unit vectors, so that s / u is the true distance to shift the base point.
    const AcGeVector3d lengthAxis = baseVec_.normal();
    const AcGeVector3d widthAxis = rotated(baseVec_, kKobarPi / 2.0).normal();
    // The edge's move as far as it goes along the line named; s in mm.
    const auto projected = [&](const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& corner,
                               const AcGeVector3d& axis, double& s) {
        // Both points are dropped onto the line, so the part of the offset across it is lost:
        // (300,40) along a sheet lying in X gives s = 300 at unit 1. s has no sign; the return
        // value tells whether the move goes along the axis.
        const AcGeLine3d line(from, to);
        const AcGeVector3d move = line.closestPointTo(corner + offset) - line.closestPointTo(corner);
        s = move.length() * u;
        return isSameDirection(move, axis);
    };
    double s = 0.0;
    if (isEdge(indices, 3, 0)) {
        assertWriteEnabled();
        // The start edge carries the base point, so length and base point change by the same s and
        // the far edge stays. A 5000 mm sheet pushed in by 4900 gives s = 4800: 200 mm are left
        // and the base point moves on by 4800. Pulled outwards, s ends at maxLength_.
        if (projected(corners.p[3], corners.p[2], corners.p[3], lengthAxis, s)) {
            s = std::min(s, length_ - kMinSize);
            length_ -= s;
            basePoint_ += lengthAxis * s / u;
        } else {
            s = std::min(s, maxLength_ - length_);
            length_ += s;
            basePoint_ -= lengthAxis * s / u;
        }
    } else if (isEdge(indices, 0, 1)) {
        assertWriteEnabled();
        // Same scheme for the width: the edge through the base point moves and the edge 2-3 stays.
        if (projected(corners.p[3], corners.p[0], corners.p[0], widthAxis, s)) {
            s = std::min(s, width_ - kMinSize);
            width_ -= s;
            basePoint_ += widthAxis * s / u;
        } else {
            s = std::min(s, maxWidth_ - width_);
            width_ += s;
            basePoint_ -= widthAxis * s / u;
        }
    } else if (isEdge(indices, 1, 2)) {
        assertWriteEnabled();
        // The far edge does not touch the base point, so only the length changes, held between
        // kMinSize and maxLength_.
        if (projected(corners.p[0], corners.p[1], corners.p[1], lengthAxis, s))
            length_ += std::min(maxLength_ - length_, s);
        else
            length_ -= std::min(length_ - kMinSize, s);
    } else if (isEdge(indices, 2, 3)) {
        assertWriteEnabled();
        if (projected(corners.p[1], corners.p[2], corners.p[2], widthAxis, s))
            width_ += std::min(maxWidth_ - width_, s);
        else
            width_ -= std::min(width_ - kMinSize, s);
    } else {
        // A single corner, three corners or a diagonal pair leave the sheet as it is, without
        // opening it for write.
        return Acad::eOk;
    }
    noteResized();
    return Acad::eOk;
}
