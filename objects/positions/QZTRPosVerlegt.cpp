/*
 * Keeps one placed bar as a polyline and answers drawing, snapping, intersecting and exploding
 * from one of two outlines. Its own vertices are the schematic bar: 0 and 1 for the first hook, 2
 * to n-3 for the bar itself, n-2 and n-1 for the second hook. The outline with bending radii is
 * not stored but built from the shape on each request, and where it is not wanted or cannot be
 * built the own vertices serve instead. Hooks are likewise derived from the shape, while the data
 * fields are filed with the bar under a version number.
 */
#include "QZTRPosVerlegt.h"

#include "BarPolylineGeometry.h"
#include "BarShapeValues.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "HookGeometry.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "PolylineSegments.h"
#include "QZTRPosHeraus.h"
#include "SegmentProxyGraphics.h"
#include "ShownPosition.h"

#include "GeometryHelpers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "db/resbuf.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <cwchar>

ACRX_DXF_DEFINE_MEMBERS(QZTRPosVerlegt, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSVERLEGT, kObjectsDbAppText)

namespace {

// Written by dwgOutFields. A new field needs a higher number here and a constant of its own below,
// which dwgInFields tests before reading it.
constexpr Adesk::UInt16 kPosVerlegtVersion = 5;
// Versions that first filed a field: the spacing as a number, the layers, showBending, the
// drawing space with its rotation.
constexpr Adesk::UInt16 kVersionGridNumber = 2;
constexpr Adesk::UInt16 kVersionLayers = 3;
constexpr Adesk::UInt16 kVersionShowBending = 4;
constexpr Adesk::UInt16 kVersionDrawSpace = 5;

// Whole centimetres as an older record wrote the spacing; what is no number counts 0.
Adesk::UInt16 gridOfCentimetreText(const CString& text)
{
    // Turns centimetres into the millimetres that grid_ holds: "15" becomes 150.
    return static_cast<Adesk::UInt16>(std::wcstol(text.GetString(), nullptr, 10) * 10);
}

} // namespace

QZTRPosVerlegt::QZTRPosVerlegt() = default;
QZTRPosVerlegt::~QZTRPosVerlegt() = default;

AcDbObjectId QZTRPosVerlegt::posHeraus() const
{
    assertReadEnabled();
    return posHeraus_;
}

Acad::ErrorStatus QZTRPosVerlegt::setPosHeraus(AcDbObjectId shapeId)
{
    assertWriteEnabled();
    posHeraus_ = shapeId;
    return Acad::eOk;
}

Adesk::UInt16 QZTRPosVerlegt::showBending() const
{
    assertReadEnabled();
    return showBending_;
}

Acad::ErrorStatus QZTRPosVerlegt::setShowBending(Adesk::UInt16 showBending)
{
    assertWriteEnabled();
    showBending_ = showBending;
    // The bar's outline changes with it.
    testMarkPoint();
    return Acad::eOk;
}

int QZTRPosVerlegt::getNumber() const
{
    // Opened only for this call; the pointer closes the shape when it goes out of scope, so the
    // number is read fresh each time and follows a change in the shape.
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->number() : 0;
}

int QZTRPosVerlegt::getPosType() const
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->posType() : 0;
}

bool QZTRPosVerlegt::isPosClosed() const
{
    assertReadEnabled();
    // A circle bar is told apart by its position type and is not reported as closed, whatever its
    // vertices look like.
    return getPosType() != kPosTypeCircleBar && isBarClosed(*this);
}

AcGeMatrix3d QZTRPosVerlegt::getPosVerlegtMatrix(bool& mirrored) const
{
    const BarSystem system = barSystem();
    mirrored = system.mirrored;
    return system.matrix;
}

// Takes the shape's real outline out of the shape's coordinate system and sets it into this bar's.
// Both systems carry their mirrored flag, so an outline can be carried between a mirrored and an
// unmirrored one. The result belongs to the caller and is in no drawing.
std::unique_ptr<AcDbPolyline> QZTRPosVerlegt::getRealPolyline() const
{
    BarSystem shapeSystem;
    AcDbObjectId outlineId;
    {
        // The block closes the shape before its outline is opened; only the system and the
        // outline's id are kept from it.
        AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return nullptr;
        shapeSystem.matrix = shape->getPosHerausMatrix(shapeSystem.mirrored);
        outlineId = shape->realPolyId();
    }
    AcDbObjectPointer<AcDbPolyline> outline(outlineId, AcDb::kForRead);
    if (outline.openStatus() != Acad::eOk)
        return nullptr;
    auto real = std::make_unique<AcDbPolyline>(outline->numVerts());
    carryVertices(*outline.object(), shapeSystem, *real, barSystem());
    return real;
}

BarSystem QZTRPosVerlegt::barSystem() const
{
    assertReadEnabled();
    // Derived from the three stored values at each call, so a changed base point or axis takes
    // effect at once and there is no cached matrix to refresh.
    return barSystemOf(basePoint_, xAxis_, yAxis_);
}

std::unique_ptr<AcDbPolyline> QZTRPosVerlegt::getShemaPolyline() const
{
    assertReadEnabled();
    auto schema = std::make_unique<AcDbPolyline>(numVerts());
    appendVertices(*this, *schema);
    return schema;
}

// Null stands both for a schematic bar and for a real outline that cannot be built. Callers treat
// the two alike and go on with the bar's own vertices, so a missing shape does not make the bar
// vanish.
std::unique_ptr<AcDbPolyline> QZTRPosVerlegt::shownRealPolyline() const
{
    if (showBending() == 0)
        return nullptr;
    return getRealPolyline();
}

int QZTRPosVerlegt::getElementIndexAtPoint(const AcGePoint3d& point) const
{
    assertReadEnabled();
    return segmentIndexAtPoint(*this, point);
}

int QZTRPosVerlegt::getElementTypeAtIndex(int index) const
{
    assertReadEnabled();
    return segmentElementType(*this, index);
}

AcGeVector3d QZTRPosVerlegt::getTangentAt(int index, bool reversed) const
{
    assertReadEnabled();
    return barTangentAt(*this, index, reversed);
}

std::array<AcGePoint3d, 5> QZTRPosVerlegt::getCirclePoints() const
{
    assertReadEnabled();
    return circleBarPoints(*this);
}

void QZTRPosVerlegt::calculateFirstHook()
{
    calculateHook(true);
}

void QZTRPosVerlegt::calculateSecondHook()
{
    calculateHook(false);
}

// Vertices 0-1 for the first hook at the bar's start (vertex 2), n-1 and n-2 for the second at its
// end (vertex n-3). The shape's hook bends to the same side of the bar here unless one of the two
// is mirrored against the other.
void QZTRPosVerlegt::calculateHook(bool first)
{
    assertWriteEnabled();
    const int n = vertexCount(*this);
    // Two vertices for each hook and at least two for the bar itself; with fewer, the indices
    // below would run into each other.
    if (n < 6)
        return;
    int type = kHookNone;
    int direction = 1;
    int diameter = 0;
    int length = 0;
    int mode = 0;
    bool shapeMirrored = false;
    {
        // Everything needed is copied out in this block, so the shape is closed again before this
        // bar's vertices are changed.
        AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        type = first ? shape->firstHook() : shape->secondHook();
        direction = first ? shape->firstDir() : shape->secondDir();
        length = first ? shape->firstLength() : shape->secondLength();
        mode = first ? shape->firstMode() : shape->secondMode();
        diameter = shape->diameter();
        shape->getPosHerausMatrix(shapeMirrored);
    }
    // With 7 vertices the bar runs from 2 to 4, the second hook uses 5 next to the bar and 6 as
    // its free end, and the bar's last segment is number 3, which is n - 4 below.
    const int barEndIndex = first ? 2 : n - 3;
    const unsigned int nearIndex = first ? 1u : static_cast<unsigned int>(n - 2);
    const unsigned int freeIndex = first ? 0u : static_cast<unsigned int>(n - 1);
    AcGePoint2d barEnd;
    getPointAt(static_cast<unsigned int>(barEndIndex), barEnd);
    // No hook still keeps its two vertices: both collapse onto the bar's end, so the vertex count
    // and the index of every bar vertex stay the same.
    if (type == kHookNone) {
        setPointAt(nearIndex, barEnd);
        setPointAt(freeIndex, barEnd);
        return;
    }
    bool mirrored = false;
    getPosVerlegtMatrix(mirrored);
    // Only a difference in mirroring turns the side: direction 1 stays 1 when both or neither are
    // mirrored and becomes -1 when just one is.
    const int placedDirection = mirrored == shapeMirrored ? direction : -direction;
    // Both directions point out of the bar: the first segment's tangent is reversed, the last
    // one's is taken as it runs.
    const AcGeVector3d away = first ? barTangentAt(*this, 2, true) : barTangentAt(*this, n - 4, false);
    const HookSizes sizes = lookUpHookSizes(diameter, type, mode, length, validDrawingUnit(unit_));
    // The sign is turned for the first hook because its direction runs against the bar, where left
    // and right change places. When no hook vertices come back, the present ones stay as they are.
    const std::optional<HookVertices> hook =
        hookVertices(type, barEnd, AcGeVector2d(away.x, away.y), first ? -placedDirection : placedDirection, sizes);
    if (!hook)
        return;
    setPointAt(nearIndex, hook->nearBar);
    setPointAt(freeIndex, hook->freeEnd);
}

void QZTRPosVerlegt::checkIfNeedCalculate()
{
    // Does nothing for other position types or when the shape cannot be opened. dwgInFields puts
    // this off until the drawing is read, since the shape may come later in the file than the bar.
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
    if (shape.openStatus() == Acad::eOk && shape->posType() == kPosTypeCircleBar)
        shape->calculatePosVerlegt(this);
}

void QZTRPosVerlegt::copyData(QZTRPosVerlegt* target) const
{
    assertReadEnabled();
    // Empties the target first, because appendVertices adds to what is there and old vertices
    // would otherwise stay in front.
    target->reset(Adesk::kFalse, 0);
    appendVertices(*this, *target);
    target->setLayer(layerId());
    target->setColorIndex(colorIndex());
    target->setLinetype(linetypeId());
    target->setMemo(memo_);
    target->setBasePoint(basePoint_);
    target->setXAxis(xAxis_);
    target->setYAxis(yAxis_);
    target->setPosHeraus(posHeraus_);
    target->setMark(mark_);
    target->setScale(scale_);
    target->setUnit(unit_);
    target->setPieces(pieces_);
    target->setGrid(grid_);
    target->setRotation(rotation_);
    target->setDrawSpace(drawSpace_);
    target->setTotal(total_);
    // Comes last on purpose: setShowBending runs the target's testMarkPoint, which needs the
    // geometry, base point, shape and marker already in place.
    target->setShowBending(showBending_);
}

Acad::ErrorStatus QZTRPosVerlegt::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const
{
    // A bar not yet in a drawing answers from its own vertices, the same choice subWorldDraw
    // makes, so what is measured matches what is shown.
    if (!objectId().isNull())
        if (const std::unique_ptr<AcDbPolyline> real = shownRealPolyline())
            return real->getClosestPointTo(givenPoint, pointOnCurve, extend);
    return AcDbPolyline::getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus QZTRPosVerlegt::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const
{
    const std::unique_ptr<AcDbPolyline> real = shownRealPolyline();
    // The rotation is only applied when the first derivative was found. Its angle, 2 * atan(1), is
    // a quarter turn, so a bar running along (1, 0, 0) gives (0, 1, 0).
    const AcDbCurve& curve = real != nullptr ? static_cast<const AcDbCurve&>(*real) : *this;
    const Acad::ErrorStatus status = curve.getFirstDeriv(point, secondDeriv);
    if (status == Acad::eOk)
        secondDeriv.rotateBy(2.0 * std::atan(1.0), AcGeVector3d::kZAxis);
    return status;
}

Acad::ErrorStatus QZTRPosVerlegt::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus QZTRPosVerlegt::getSplitCurves(const AcGePoint3dArray&, AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

void QZTRPosVerlegt::saveAs(AcGiWorldDraw* mode, AcDb::SaveType)
{
    // Proxy graphics are what a host without this class can show, so they are drawn from plain
    // segments instead of through worldDraw.
    if (mode->regenType() == kAcGiSaveWorldDrawForProxy)
        drawSegmentBySegment(*this, mode);
    else
        worldDraw(mode);
}

Adesk::Boolean QZTRPosVerlegt::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (!beginDrawing(worldDraw, posHeraus_))
        return Adesk::kFalse;
    const bool inDatabase = !objectId().isNull();
    if (inDatabase)
        if (const std::unique_ptr<AcDbPolyline> real = shownRealPolyline()) {
            double width = 0.0;
            getConstantWidth(width);
            // The real outline is a fresh polyline, so the width set on this bar has to be passed
            // on before it draws.
            real->setConstantWidth(width);
            real->worldDraw(worldDraw);
            return Adesk::kTrue;
        }
    return AcDbPolyline::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRPosVerlegt::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    if (std::unique_ptr<AcDbPolyline> real = shownRealPolyline()) {
        // The array takes over the raw pointer, and the caller of the explode then owns the
        // polyline.
        entitySet.append(real.release());
        return Acad::eOk;
    }
    const int n = vertexCount(*this);
    auto* bar = new AcDbPolyline();
    bar->setPropertiesFrom(this);
    // Leaves out the two vertices at each end that belong to the hooks: of 7 vertices, 2, 3 and 4
    // become 0, 1 and 2 of the new polyline, with their bulges.
    for (int i = 2; i <= n - 3; ++i)
        bar->addVertexAt(static_cast<unsigned int>(i - 2), convertTo2d(vertexAt(*this, i)), bulgeAt(*this, i));
    entitySet.append(bar);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosVerlegt::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const
{
    // Intersections are sought on the outline that is drawn, so points found with bending radii
    // shown lie on the rounded bar and not on the schematic corners.
    if (const std::unique_ptr<AcDbPolyline> real = shownRealPolyline())
        return real->intersectWith(other, intType, points, thisGsMarker, otherGsMarker);
    return AcDbPolyline::subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus QZTRPosVerlegt::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosVerlegt::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const
{
    if (const std::unique_ptr<AcDbPolyline> real = shownRealPolyline())
        return real->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    return AcDbPolyline::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                           geomIds);
}

Acad::ErrorStatus QZTRPosVerlegt::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version goes first, directly after the polyline's own data, because dwgInFields decides
    // by it which fields follow. The order from here on must match the reading order exactly; a
    // swapped pair would shift every later value.
    filer->writeItem(kPosVerlegtVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(xAxis_);
    filer->writeItem(yAxis_);
    filer->writeItem(unit_);
    filer->writeItem(scale_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(posHeraus_);
    filer->writeItem(mark_);
    filer->writeItem(pieces_);
    filer->writeItem(total_);
    filer->writeItem(showBending_);
    filer->writeItem(grid_);
    filer->writeItem(memo_);
    filer->writeItem(layerMark_);
    filer->writeItem(layerDef_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosVerlegt::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    const Acad::ErrorStatus read = readRecordVersion(filer, kPosVerlegtVersion, version);
    // Queued before the version result is looked at, so it also happens for a record whose fields
    // are then not read. Only reading from a drawing file counts, not undo or cloning.
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead<QZTRPosVerlegt>(this, &QZTRPosVerlegt::dropOldReactor);
    if (read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&xAxis_);
    filer->readItem(&yAxis_);
    filer->readItem(&unit_);
    filer->readItem(&scale_);
    // An older record has nothing at this place, so reading here regardless would take the shape's
    // id for a rotation.
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    filer->readItem(&posHeraus_);
    filer->readItem(&mark_);
    filer->readItem(&pieces_);
    filer->readItem(&total_);
    if (version >= kVersionShowBending)
        filer->readItem(&showBending_);
    if (version >= kVersionGridNumber) {
        filer->readItem(&grid_);
    } else {
        // The older text stands at the same place as the number and must be read even if it is
        // empty, or the memo would be read from the wrong position.
        CString centimetres;
        filer->readItem(centimetres);
        grid_ = gridOfCentimetreText(centimetres);
    }
    filer->readItem(memo_);
    // A record from before the layers were filed gets them from the system settings, and its
    // circle bar is rebuilt. Neither is queued if the filer has already failed.
    if (version >= kVersionLayers) {
        filer->readItem(&layerMark_);
        filer->readItem(&layerDef_);
    } else if (filer->filerStatus() == Acad::eOk) {
        // The service answers for the working drawing, which is another one while a drawing is
        // read; the shape may not be read yet.
        afterDrawingRead<QZTRPosVerlegt>(this, &QZTRPosVerlegt::takeSystemLayers);
        afterDrawingRead(this, &QZTRPosVerlegt::checkIfNeedCalculate);
    }
    return filer->filerStatus();
}

