/*
 * Shows one view of a special shape as a polyline whose vertices are derived from the shape. The
 * placement keeps a base point and two axes; updateGeometry fetches the outline from the shape,
 * carries it into that frame and replaces the vertices. Moves and transforms must therefore change
 * outline and frame together, or the next update would put the outline back. Copying and erasing
 * keep the shape's link reactor up to date, and the marker is moved, erased or detached along with
 * the placement. Repairs to old drawings wait until the whole drawing is read.
 */
#include "QZTRDivVerlegt.h"

#include "DependantErasure.h"
#include "DistributionMarkers.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "LinkReactors.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "PolylineSegments.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "SegmentProxyGraphics.h"
#include "ShownPosition.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "db/resbuf.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRDivVerlegt, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDIVVERLEGT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kDivVerlegtVersion = 4;
// Versions that first filed a field.
constexpr Adesk::UInt16 kVersionLayers = 2;
constexpr Adesk::UInt16 kVersionDrawSpace = 3;
// Before it the plan view of the chairs lay a quarter turn back.
constexpr Adesk::UInt16 kVersionTurnedChairPlan = 4;

// What the moved stretch points move.
enum StretchMode { kStretchBase = 1, kStretchMarker = 2, kStretchBoth = 3 };

} // namespace

QZTRDivVerlegt::QZTRDivVerlegt() = default;
QZTRDivVerlegt::~QZTRDivVerlegt() = default;

Adesk::UInt8 QZTRDivVerlegt::view() const
{
    assertReadEnabled();
    return view_;
}

Acad::ErrorStatus QZTRDivVerlegt::setView(Adesk::UInt8 view)
{
    assertWriteEnabled();
    view_ = view;
    return Acad::eOk;
}

AcDbObjectId QZTRDivVerlegt::divHeraus() const
{
    assertReadEnabled();
    return divHeraus_;
}

Acad::ErrorStatus QZTRDivVerlegt::setDivHeraus(AcDbObjectId shapeId)
{
    assertWriteEnabled();
    divHeraus_ = shapeId;
    return Acad::eOk;
}

// Maps the shape's local outline into the drawing. With the base point at (100, 50, 0) and axes
// (1, 0, 0) and (0, 1, 0), the local point (10, 0, 0) lands at (110, 50, 0). The third axis is
// derived, so it need not be filed.
AcGeMatrix3d QZTRDivVerlegt::getTransformMatrix() const
{
    assertReadEnabled();
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(basePoint_, xAxis_, yAxis_, xAxis_.crossProduct(yAxis_));
    return matrix;
}

// Needs the placement open for write. If the shape cannot be opened or gives no points, the
// present outline stays.
void QZTRDivVerlegt::updateGeometry()
{
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    {
        // The inner block closes the shape again before the placement is changed.
        AcDbObjectPointer<QZTRDivHeraus> shape(divHeraus(), AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        shape->getPolyData(view(), points, bulges);
    }
    if (points.isEmpty())
        return;
    const AcGeMatrix3d matrix = getTransformMatrix();
    assertWriteEnabled();
    // Drops the old vertices and keeps none for reuse, so the new ones can be added from index 0.
    reset(Adesk::kFalse, 0);
    for (int i = 0; i < points.length(); ++i) {
        const AcGePoint3d point = AcGePoint3d(points[i]).transformBy(matrix);
        addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(point.x, point.y), bulges[i]);
    }
    // Comes last because the marker's point is sought on the new outline.
    findDashObjectPoint(mark_, *this);
}

// Asked from the shape each time, so renumbering needs no change here; 0 when the shape cannot be
// opened.
int QZTRDivVerlegt::getNumber() const
{
    AcDbObjectPointer<QZTRDivHeraus> shape(divHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->number() : 0;
}

int QZTRDivVerlegt::getElementIndexAtPoint(const AcGePoint3d& point) const
{
    assertReadEnabled();
    return segmentIndexAtPoint(*this, point);
}

int QZTRDivVerlegt::getElementTypeAtIndex(int index) const
{
    assertReadEnabled();
    return segmentElementType(*this, index);
}

// The indices follow subGetStretchPoints, where the base point is 0 and the marker's point 1: {0}
// moves the placement, {1} the marker, and {0, 1} both.
int QZTRDivVerlegt::getStretchMode(const AcDbIntArray& indices)
{
    if (indices.length() == 2)
        return kStretchBoth;
    return indices.contains(0) ? kStretchBase : kStretchMarker;
}

AcDbObjectId QZTRDivVerlegt::shapeReactorId() const
{
    return getLinkReactorId(divHeraus(), QZTRDivHerausReact::desc());
}

// Calls the polyline's transform directly and so passes by the lock, rotation and marker handling
// of subTransformBy. The axes are directions, which a shift leaves unchanged.
void QZTRDivVerlegt::moveBy(const AcGeVector3d& offset)
{
    assertWriteEnabled();
    basePoint_ += offset;
    AcDbPolyline::subTransformBy(AcGeMatrix3d::translation(offset));
}

Adesk::Boolean QZTRDivVerlegt::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (!beginDrawing(worldDraw, divHeraus_))
        return Adesk::kFalse;
    return AcDbPolyline::subWorldDraw(worldDraw);
}

// Proxy graphics have to show the outline without this module, so they are drawn segment by
// segment; other saves keep the polyline's own way.
void QZTRDivVerlegt::saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType)
{
    if (mode->regenType() == kAcGiSaveWorldDrawForProxy)
        drawSegmentBySegment(*this, mode);
    else
        AcDbPolyline::saveAs(mode, saveType);
}

Acad::ErrorStatus QZTRDivVerlegt::subErase(Adesk::Boolean erasing)
{
    // Refusing with an error keeps the placement in place during this command.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // Undo restores marker and list by itself, so the links are left alone then. The reactor is
    // closed at the end of this block, before the polyline is erased.
    if (erasing && !isCommandUndo()) {
        eraseUnlessSelected(mark_);
        AcDbObjectPointer<QZTRDivHerausReact> reactor(shapeReactorId(), AcDb::kForWrite);
        if (reactor.openStatus() == Acad::eOk)
            reactor->removeDivVerlegt(objectId());
    }
    return AcDbPolyline::subErase(erasing);
}

Acad::ErrorStatus QZTRDivVerlegt::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // In other contexts success is reported without a clone, so the placement is left out of the
    // copy.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
    QZTRDivVerlegt* copy = QZTRDivVerlegt::cast(clone);
    // Copies made by explode or insert end here; just a plain copy is linked to the shape below.
    if (status != Acad::eOk || context != AcDb::kDcCopy || copy == nullptr)
        return status;
    // A marker that is not copied along still belongs to the original. Without this the two
    // placements would share it, and erasing one would take the other's marker.
    if (!isInSelectionSet(mark_))
        copy->setMark(AcDbObjectId::kNull);
    // The copy shows the same shape, so it joins that shape's list; otherwise it would be missing
    // from the piece count and would outlive the shape.
    AcDbObjectPointer<QZTRDivHerausReact> reactor(shapeReactorId(), AcDb::kForWrite);
    if (reactor.openStatus() == Acad::eOk)
        reactor->addDivVerlegt(copy->objectId());
    return status;
}

Acad::ErrorStatus QZTRDivVerlegt::subTransformBy(const AcGeMatrix3d& xform)
{
    // A refused move still reports success, so the command goes on with the other objects.
    if (!isMoveAllowed())
        return Acad::eOk;
    assertWriteEnabled();
    // The polyline goes first: if it rejects the transform, the frame is still unchanged and
    // matches the outline.
    const Acad::ErrorStatus status = AcDbPolyline::subTransformBy(xform);
    if (status != Acad::eOk)
        return status;
    basePoint_.transformBy(xform);
    xAxis_.transformBy(xform);
    yAxis_.transformBy(xform);
    // Clipboard commands turn just the stored rotation. Otherwise the further step is taken for a
    // placement that is not in a database yet or is itself selected; one that is moved along by
    // something else gets its outline and frame moved and no more.
    if (isCommandCopyClip() || isCommandPaste())
        rotation_ = getTransformedAngle(rotation_, xform);
    else if (objectId().isNull() || isInSelectionSet(objectId()))
        transformKobar(xform, -1);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivVerlegt::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                   Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivVerlegt::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivVerlegt::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const
{
    const Acad::ErrorStatus status = AcDbPolyline::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint,
                                                                     viewXform, snapPoints, geomIds);
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(basePoint());
    return status;
}

// One grip at the base point in place of the polyline's vertex grips, since vertices moved singly
// would be lost at the next updateGeometry.
Acad::ErrorStatus QZTRDivVerlegt::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    gripPoints.append(basePoint());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivVerlegt::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // With a single grip, a non-empty index list means the base point, so the indices need no
    // closer look.
    moveBy(offset);
    // The marker's point follows the placement once it has come off the moved outline.
    if (!mark_.isNull() && !PlacementMarker::markPointLiesOn(*this, mark_))
        transformMark(AcGeMatrix3d::translation(offset), kMarkFollowsBar);
    return Acad::eOk;
}

// The order counts: getStretchMode takes index 0 for the base point.
Acad::ErrorStatus QZTRDivVerlegt::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    stretchPoints.append(basePoint());
    PlacementMarker::appendMarkPoint(stretchPoints, mark_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivVerlegt::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    const int mode = getStretchMode(indices);
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    // With the marker's point alone the outline stays where it is, so this branch returns before
    // moveBy.
    if (mode == kStretchMarker) {
        unhighlightOrigin();
        transformMark(translation, kMarkBaseOnly);
        return Acad::eOk;
    }
    moveBy(offset);
    // If both points were stretched, the marker is shifted as a whole; if the base point alone
    // was, the marker's point follows the bar.
    transformMark(translation, mode == kStretchBoth ? kMarkMovesWhole : kMarkFollowsBar);
    return Acad::eOk;
}

// The outline is filed by the polyline, the frame and links after it. The order must match
// dwgInFields.
Acad::ErrorStatus QZTRDivVerlegt::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDivVerlegtVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(view_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(xAxis_);
    filer->writeItem(yAxis_);
    filer->writeItem(pieces_);
    filer->writeItem(total_);
    filer->writeItem(grid_);
    filer->writeItem(memo_);
    filer->writeItem(divHeraus_);
    filer->writeItem(mark_);
    filer->writeItem(layerMark_);
    filer->writeItem(layerDef_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRDivVerlegt::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    // Undo and copying read through other filers and skip this step. It has to wait because other
    // objects may not be there yet while the drawing is being read.
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead<QZTRDivVerlegt>(this, &QZTRDivVerlegt::dropOldReactor);
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDivVerlegtVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&view_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    // Older records lack these two fields, which then keep the values the object had before.
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    filer->readItem(&xAxis_);
    filer->readItem(&yAxis_);
    filer->readItem(&pieces_);
    filer->readItem(&total_);
    filer->readItem(&grid_);
    filer->readItem(memo_);
    filer->readItem(&divHeraus_);
    filer->readItem(&mark_);
    if (version >= kVersionLayers) {
        filer->readItem(&layerMark_);
        filer->readItem(&layerDef_);
    } else {
        // The service answers for the working drawing, which is another one while a drawing is read.
        afterDrawingRead<QZTRDivVerlegt>(this, &QZTRDivVerlegt::takeSystemLayers);
    }
    // Whether the shape is a chair cannot be told before the shape is read as well, so the view is
    // tested now and the shape's type later.
    if (filer->filerStatus() == Acad::eOk && version < kVersionTurnedChairPlan && view_ == kViewPlan)
        afterDrawingRead(this, &QZTRDivVerlegt::turnOldChairPlan);
    return filer->filerStatus();
}

// Turns both axes by the same quarter: (1, 0, 0) becomes (0, 1, 0) and (0, 1, 0) becomes (-1, 0,
// 0). The next save files the current version, so the turn is not repeated. A shape that cannot be
// opened counts as no chair.
void QZTRDivVerlegt::turnOldChairPlan()
{
    AcDbObjectPointer<QZTRDivHeraus> shape(divHeraus(), AcDb::kForRead);
    const bool chair = shape.openStatus() == Acad::eOk &&
                       (shape->type() == kSpecialChairVertical || shape->type() == kSpecialChairInclined);
    // Closed here because updateGeometry opens the shape again for itself.
    shape.close();
    if (!chair)
        return;
    assertWriteEnabled();
    xAxis_.rotateBy(kKobarPi / 2, AcGeVector3d::kZAxis);
    yAxis_.rotateBy(kKobarPi / 2, AcGeVector3d::kZAxis);
    // The vertices read from the drawing still lie in the old frame and are built anew from the
    // turned axes.
    updateGeometry();
}
